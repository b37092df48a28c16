#include "tiz10/entry/input_checks.h"

#include <algorithm>

namespace tiz::tiz10 {
namespace {

constexpr double leastVoltage = 3;    ///< kV; anything lower has not been entered
constexpr double defaultVoltage = 10; ///< kV
constexpr double defaultLineFillFactor = 0.3;
constexpr double leastUsualTangent = -1;

constexpr auto badCentreFillFactor = "Коэффициент заполнения не может быть равен 0 или больше 1";
constexpr auto badFillFactor = "Коэффициент заполнения графика не может быть равен 0 или больше 1";
constexpr auto badFormFactor = "Коэффициент формы не может быть меньше 1";
constexpr auto badMinimum =
    "Коэффициент минимума нагрузки не может быть больше коэффициента заполнения графика";

bool isFillFactor(double value) {
    return value > 0 && value <= 1;
}

GraphFaults fillFactorFaults(double fill, double minimum, const char* complaint) {
    return {isFillFactor(fill) ? "" : complaint, minimum > fill ? badMinimum : ""};
}

GraphFaults formFactorFaults(double form) {
    return {form < 1 ? badFormFactor : "", ""};
}

} // namespace

QStringList GraphFaults::messages() const {
    QStringList all{factor, minimum};
    all.removeAll(QString());
    return all;
}

GraphFaults graphFaults(const Centre& centre) {
    if (centre.tip_graph == GraphMode::HourlyGraphs)
        return {};
    if (centre.tip_graph == GraphMode::FillFactor)
        return fillFactorFaults(centre.k_zapol, centre.k_min, badCentreFillFactor);
    return formFactorFaults(centre.k_zapol);
}

GraphFaults graphFaults(const Feeder& feeder, int centreMode) {
    const int mode = feederGraphMode(centreMode);
    if (!feeder.ind_graf || mode == GraphMode::HourlyGraphs)
        return {};
    if (mode == GraphMode::FillFactor)
        return fillFactorFaults(feeder.k_zapol, feeder.k_min, badFillFactor);
    return formFactorFaults(feeder.k_zapr);
}

int feederGraphMode(int centreMode) {
    return std::clamp<int>(centreMode, GraphMode::FillFactor, GraphMode::FormFactor);
}

void fillInVoltages(Centre& centre) {
    if (centre.unom < leastVoltage)
        centre.unom = defaultVoltage;
    if (centre.umax < leastVoltage)
        centre.umax = centre.unom;
    if (centre.umin < leastVoltage)
        centre.umin = centre.unom;
}

bool hasOddTangent(const Line04& line) {
    return line.tg > greatestUsualTangent || line.tg < leastUsualTangent;
}

bool hasOddHouseholdShare(const Line04& line) {
    return line.d_rasp > 1;
}

QStringList correctFactors(Line04& line) {
    QStringList messages;
    if (!isFillFactor(line.k_zap)) {
        line.k_zap = defaultLineFillFactor;
        messages << badFillFactor;
    }
    if (line.k_min > line.k_zap) {
        line.k_min = line.k_zap;
        messages << badMinimum;
    }
    return messages;
}

} // namespace tiz::tiz10
