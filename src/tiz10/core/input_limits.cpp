/*
 * Checks what the user has entered for objects, sections and catalogue items, in two independent
 * ways. graphFaults judges the factors of a load graph by the mode in force, since the mode
 * decides which factor counts and what range it has. negativeInput looks for values below zero and
 * pairs each with the name to show the user, without regard to the graph mode. Neither replaces
 * the other: a negative minimum factor, for example, passes graphFaults, as it is not above the
 * fill factor.
 */
#include "tiz10/core/input_limits.h"

#include <algorithm>

namespace tiz::tiz10 {
namespace {

constexpr auto badCentreFillFactor = "Коэффициент заполнения не может быть равен 0 или больше 1";
constexpr auto badFillFactor = "Коэффициент заполнения графика не может быть равен 0 или больше 1";
constexpr auto badFormFactor = "Коэффициент формы не может быть меньше 1";
constexpr auto badMinimum =
    "Коэффициент минимума нагрузки не может быть больше коэффициента заполнения графика";

// Zero is excluded and 1 included. Not-a-number fails both comparisons and is therefore refused.
bool isFillFactor(double value) {
    return value > 0 && value <= 1;
}

// The two faults are independent: a fill factor of 0 with a minimum of 0.2 gives both, 0.5 with
// 0.6 only the second. Equal values are accepted.
GraphFaults fillFactorFaults(double fill, double minimum, const char* complaint) {
    return {isFillFactor(fill) ? "" : complaint, minimum > fill ? badMinimum : ""};
}

// A form factor of exactly 1 is accepted. The minimum is not compared here, because it is measured
// against a fill factor.
GraphFaults formFactorFaults(double form) {
    return {form < 1 ? badFormFactor : "", ""};
}

} // namespace

QStringList GraphFaults::messages() const {
    QStringList all{factor, minimum};
    // Qt treats a null and an empty string as equal, so this removes both the default members and
    // the "" of a passed check.
    all.removeAll(QString());
    return all;
}

QString minimumAboveFillFactor(double minimum, double fill) {
    // Twelve digits keep close values apart. With the usual six, 0.5000001 and 0.5 would both be
    // shown as 0.5, and the message would contradict itself.
    const auto shown = [](double value) { return QString::number(value, 'g', 12); };
    return QString("Коэффициент минимума нагрузки (%1) больше коэффициента заполнения графика (%2)")
        .arg(shown(minimum), shown(fill));
}

GraphFaults graphFaults(const Centre& centre) {
    if (centre.tip_graph == GraphMode::HourlyGraphs)
        return {};
    if (centre.tip_graph == GraphMode::FillFactor)
        return fillFactorFaults(centre.k_zapol, centre.k_min, badCentreFillFactor);
    // In this mode `k_zapol` holds the form factor. The same 1.1 that is refused as a fill factor
    // is right here, and 0.5 is the other way round.
    return formFactorFaults(centre.k_zapol);
}

GraphFaults graphFaults(const Feeder& feeder, int centreMode) {
    // The feeder has no mode of its own and follows its centre. Unlike the centre, it keeps the
    // two factors in separate fields, `k_zapol` and `k_zapr`, so a change of mode also changes the
    // field that is checked.
    const int mode = feederGraphMode(centreMode);
    if (!feeder.ind_graf || mode == GraphMode::HourlyGraphs)
        return {};
    if (mode == GraphMode::FillFactor)
        return fillFactorFaults(feeder.k_zapol, feeder.k_min, badFillFactor);
    return formFactorFaults(feeder.k_zapr);
}

GraphFaults graphFaults(const Line04& line) {
    return fillFactorFaults(line.k_zap, line.k_min, badFillFactor);
}

int feederGraphMode(int centreMode) {
    // A mode outside the range counts as the nearer end, so the callers always get a value between
    // the two bounds.
    return std::clamp<int>(centreMode, GraphMode::FillFactor, GraphMode::FormFactor);
}

std::optional<NegativeValue> negativeInput(const Centre& centre) {
    return firstNegative<Centre>(centre, {{&Centre::ener_stor, "отпуск в абонентские фидеры"},
                                          {&Centre::k_zapol, "коэффициент заполнения или формы графика"},
                                          {&Centre::k_min, "коэффициент минимальной нагрузки"},
                                          {&Centre::dlgen, "удаленность от источника"}});
}

// Both factors are listed whatever the mode and `ind_graf` say, so a negative value is reported
// even in a field that graphFaults would pass over.
std::optional<NegativeValue> negativeInput(const Feeder& feeder) {
    return firstNegative<Feeder>(feeder, {{&Feeder::enerp, "энергия, отпущенная в фидер"},
                                          {&Feeder::ener04, "энергия, отпущенная в сеть 0,4 кВ"},
                                          {&Feeder::podkl, "отключен, дней"},
                                          {&Feeder::dola04, "доля энергии, отпускаемой в сеть 0,4 кВ"},
                                          {&Feeder::k_zapol, "коэффициент заполнения графика"},
                                          {&Feeder::k_zapr, "коэффициент формы графика"},
                                          {&Feeder::k_min, "коэффициент минимальной нагрузки"}});
}

std::optional<NegativeValue> negativeInput(const Line04& line) {
    // The count is tested apart from the list and before it, so a line with a negative count and a
    // negative length reports the count. The explicit conversion is needed because braces do not
    // allow an integer variable to narrow to double.
    if (line.kol_vo < 0)
        return NegativeValue{"количество линий", double(line.kol_vo)};
    return firstNegative<Line04>(line, {{&Line04::dlina, "длина магистрали"},
                                        {&Line04::dlina3f, "длина трехфазных ответвлений"},
                                        {&Line04::dlina1f, "длина однофазных ответвлений"},
                                        {&Line04::f_faz, "сечение магистрали"},
                                        {&Line04::k_zap, "коэффициент заполнения графика"},
                                        {&Line04::k_min, "коэффициент минимальной нагрузки"},
                                        {&Line04::d_rasp, "доля населения"},
                                        {&Line04::d_n, "доля потребления у 1-2 пролета"},
                                        {&Line04::ia, "ток фазы А"},
                                        {&Line04::ib, "ток фазы В"},
                                        {&Line04::ic, "ток фазы С"},
                                        {&Line04::rnf, "отношение сопротивлений нулевого провода к фазному"},
                                        {&Line04::d_u, "величина падения напряжения"}});
}

std::optional<NegativeValue> negativeInput(const FeederSection& section) {
    // A section is either a piece of line, where the length matters, or a transformer, where the
    // load comes first and then, if it has its own graph, the fill factor. A transformer's length
    // is not looked at.
    if (!section.isTransformer())
        return firstNegative<FeederSection>(section, {{&FeederSection::dl, "длина"}});
    if (const auto negative = firstNegative<FeederSection>(section, {{&FeederSection::nagr, "нагрузка"}}))
        return negative;
    if (!section.ind_graf) // the calculation gives it the fill factor of its feeder
        return std::nullopt;
    return firstNegative<FeederSection>(section,
                                        {{&FeederSection::k_zapol, "коэффициент заполнения графика"}});
}

std::optional<NegativeValue> negativeInput(const LineSection& section) {
    return firstNegative<LineSection>(section, {{&LineSection::dl, "длина"},
                                                {&LineSection::nagra, "нагрузка фазы А"},
                                                {&LineSection::nagrb, "нагрузка фазы В"},
                                                {&LineSection::nagrc, "нагрузка фазы С"}});
}

std::optional<NegativeValue> negativeInput(const LoadGraph& graph) {
    return negativeStep(graph);
}

std::optional<NegativeValue> negativeInput(const Wire& wire) {
    return firstNegative<Wire>(wire, {{&Wire::zr, "активное сопротивление"},
                                      {&Wire::s_prov, "сечение провода"},
                                      {&Wire::idop, "допустимый ток"}});
}

std::optional<NegativeValue> negativeInput(const Transformer& transformer) {
    return firstNegative<Transformer>(transformer, {{&Transformer::s_tr, "мощность"},
                                                    {&Transformer::r_t, "активное сопротивление"},
                                                    {&Transformer::px, "активные потери холостого хода"},
                                                    {&Transformer::qx, "реактивные потери холостого хода"}});
}

} // namespace tiz::tiz10
