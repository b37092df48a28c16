/*
 * Divides a feeder's 0.4 kV supply among its lines and estimates the losses of each, writing into
 * the table rows themselves. FeederLines takes two passes: the first repairs and checks the lines
 * and adds up their given energies and weights, the second shares the supply, since a share
 * depends on the totals of all lines. In the second pass a line gets its w_ras first, then its
 * losses by the scheme, the measured voltage drop or the generalised formula, and these are added
 * to the feeder's totals. Lines with refused inputs stay out of both totals and sharing.
 */
#include "tiz10/calc/low_voltage/line_losses.h"

#include "platform/base/text.h"
#include "tiz10/calc/calculation_period.h"
#include "tiz10/calc/low_voltage/line_totals.h"
#include "tiz10/calc/low_voltage/scheme_line.h"
#include "tiz10/calc/message_log.h"
#include "tiz10/calc/numerics/phasor.h"
#include "tiz10/calc/reports/line_report.h"
#include "tiz10/calc/scheme/line_check.h"
#include "tiz10/calc/sections.h"
#include "tiz10/core/catalogue_limits.h"
#include "tiz10/core/context.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

namespace tiz::tiz10 {
namespace {

// Stands in for an f_faz below 1, so that a line's weight and the divisions by f_faz have a usable
// value.
constexpr double defaultCrossSection = 35; // mm²
constexpr double largestTangent = 1.5;
constexpr double lossUncertainty = 0.263; // relative, for every method

// Zeroes w_ras too, though prepare has just set it, but leaves the given wp, the method and kod_ur
// alone.
void clearResults(Line04& line) {
    line.dw = line.dw1 = line.dw3 = line.i_s = line.w_ras = line.d_uf = line.d_um = line.d_u04 = 0;
}

/// A line without a given energy takes a share of what the others leave.
bool isOpen(const Line04& line) {
    // Only an exact 0 means that no energy was given. A negative wp is generation and keeps its
    // own figure.
    return line.wp == 0;
}

bool hasScheme(const Tables& tables, const Line04& line) {
    return tables.uch_04.find(line.lineKey()) != noRow;
}

// One calculation of one feeder. The sums start at zero and only grow, so an object serves for a
// single call of calculate.
class FeederLines {
public:
    // The days are those of the period less podkl, but not below 0: 30 days with podkl 4 leave 26,
    // and with podkl 31 leave 0.
    FeederLines(Context& context, Feeder& feeder, const LowVoltageTask& task, QStringList& log)
        : context_(context), feeder_(feeder), task_(task), log_(log), options_(context.options),
          days_(std::max(0.0, task.kol_day - feeder.podkl)), supply_(options_.corrected(feeder.ener04)) {
        // These pointers are also the keys of weights_ and leftOut_, so the rows must not move in
        // memory while the object lives.
        for (const RowId id : context.tables.fid04.under(feeder.feederKey()))
            lines_.push_back(&context.tables.fid04.edit(id));
    }

    void calculate() {
        feeder_.dwp04 = feeder_.dp041 = feeder_.gen04 = 0;
        // All lines are prepared even when there is no supply to share: the verdicts, the remarks
        // and gen04 come from here.
        for (Line04* line : lines_)
            prepare(*line);
        if (lines_.empty() || supply_ <= 0)
            leaveUncalculated();
        else
            shareSupply();

        if (feeder_.dwp04 <= 0)
            feeder_.dwp04 = feeder_.dp041 = 0;
        // Mean power over the hours switched on: 7.2 thousand kWh in 30 days is 7200 / 720 = 10
        // kW.
        feeder_.dp04 = shareOf(feeder_.dwp04 * kilo, days_ * hoursPerDay);
        constexpr double leastSharedPart = 0.9;
        // Open lines take up whatever is left, so a shortfall comes from given energies that are
        // too small or from lines left out. With a supply of 100, a sum of 89 is reported and 90
        // is not. A feeder with a supply but no lines gets this remark as well, since its sum
        // stays 0.
        if (shared_ < leastSharedPart * supply_ && feeder_.enerp > 0)
            log_ << "...** Энергия по линиям 0,4 кВ составляет менее 90% отпуска в сеть 0,4 кВ";
    }

private:
    /// Why the inputs of the line allow no calculation, if they do not, after the line's name: the checks of
    /// its form, which other roads to the tables pass by. A fill factor of 0 is reported and calculated with,
    /// as it always was.
    std::optional<QString> refusalOf(const Line04& line) const {
        const QString holder = "линия 0,4кВ - " + line.nazv.trimmed() + ":";
        if (const std::optional<NegativeValue> negative = negativeInput(line))
            return negativeValueMessage(*negative, holder);
        const Table<LineSection>& sections = context_.tables.uch_04;
        // Sections and their wires matter only to a line calculated by its scheme. For the other
        // methods the list is empty and the next two checks have nothing to look at.
        const RowIds scheme = line.n_sx == LineMethod::Scheme ? sections.under(line.lineKey()) : RowIds{};
        for (const RowId id : scheme) {
            if (const std::optional<NegativeValue> negative = negativeInput(sections[id]))
                return holder + " " +
                       negativeValueMessage(*negative, "участок " + sectionText(endsOfSection(sections[id])));
        }
        if (const QStringList catalogue =
                negativeCatalogueValues(sections.rows(scheme), task_.wires, "в справочнике для");
            !catalogue.isEmpty())
            return holder + " " + catalogue.front();
        if (const QString fault = graphFaults(line).factor; !fault.isEmpty() && line.k_zap != 0)
            return holder + " " + withValue(fault, line.k_zap);
        return std::nullopt;
    }

    /// Leaves the line out of the sharing, with nothing calculated for it.
    void leaveOut(Line04& line, const QString& refusal) {
        // The line gets no entry in weights_, so the later loops must skip it through leftOut_;
        // looking up its weight with at() would throw.
        log_ << "...**** " + refusal + ". Линия не рассчитана";
        line.kod_ur = ResultCode::Failed;
        clearResults(line);
        leftOut_.insert(&line);
    }

    /// Repairs and checks the line's data, and counts its given energy. The verdict `kod_ur` is this run's: a
    /// faulty scheme that an earlier run or check found is checked anew.
    void prepare(Line04& line) {
        // Precedes the repairs, so a refused line keeps its inputs as entered and adds nothing to
        // the energies or weights.
        if (const std::optional<QString> refusal = refusalOf(line))
            return leaveOut(line, *refusal);
        // Read before the reset on the next line, which would lose the earlier verdict.
        const bool markedFaulty = line.kod_ur == ResultCode::FaultyData;
        line.kod_ur = ResultCode::Ok;
        line.v_fid = feeder_.v_fid;
        line.kol_vo = std::max(line.kol_vo, 1);
        if (line.f_faz < 1)
            line.f_faz = defaultCrossSection;
        line.k_min = std::min(line.k_min, line.k_zap);

        // Generation goes to gen04 and not to givenEnergy_, so it is not held against the supply.
        // An open line gets 0 here and its share later.
        line.w_ras = options_.corrected(std::abs(line.wp));
        (line.wp < 0 ? feeder_.gen04 : givenEnergy_) += line.w_ras;

        const QString name = line.nazv.trimmed();
        if (line.tg > largestTangent)
            reject(line, "....** линия 0,4кВ - " + name + " Заданный тангенс превышает 1.5");
        if (line.k_zap == 0)
            reject(line,
                   "...**** линия 0,4кВ - " + name + "  *** Коэффициент заполнения не может быть равен нулю");
        // Only a scheme already marked faulty is inspected again here, and the mark returns only
        // if errors are still found.
        if (markedFaulty && isSchemeLine(line) &&
            !inspectLineScheme(context_.tables, line.lineKey(), task_.wires).errors.isEmpty())
            line.kod_ur = ResultCode::FaultyData;

        // Has to follow the checks above, because weightOf uses the scheme's cross-section only
        // while kod_ur is Ok.
        const double weight = weightOf(line);
        weights_[&line] = weight;
        totalWeight_ += weight;
        openWeight_ += isOpen(line) ? weight : 0;
    }

    /// A line that its scheme will calculate; one without sections gets the load flow's own complaint.
    bool isSchemeLine(const Line04& line) const {
        return line.n_sx == LineMethod::Scheme && hasScheme(context_.tables, line);
    }

    /// A line calculated by its scheme shares by the cross-section that the scheme gives it, the same in
    /// every run, and not by one that an earlier run has renewed.
    double weightOf(const Line04& line) const {
        const bool byScheme = isSchemeLine(line) && line.kod_ur == ResultCode::Ok;
        const std::optional<double> head =
            byScheme ? headCrossSection(context_.tables, line, task_.wires) : std::nullopt;
        // Two lines of 35 mm² weigh 70. After the repairs in prepare both factors are at least 1,
        // so each weight is positive and the divisions by openWeight_ and totalWeight_ hold.
        return line.kol_vo * (head && *head >= 1 ? *head : line.f_faz);
    }

    // Unlike leaveOut, keeps the line in the sharing: it has its weight and energy, and only a
    // scheme line loses its losses by the verdict.
    void reject(Line04& line, const QString& message) {
        line.kod_ur = ResultCode::FaultyData;
        log_ << message;
    }

    void leaveUncalculated() {
        // With a positive supply this method is reached only when the feeder has no lines.
        if (supply_ > 0)
            log_ << missingLinesMessage()
                 << "...*** Суммарное сечение линий 0,4 кВ равно 0. Расчет невозможен";
        if (supply_ == 0 && feeder_.enerp - feeder_.dwp_sum - feeder_.dwp_sumxx > 0)
            log_
                << "....** Энергия, отпущенная в линии 0.4 кВ равна 0. Проверьте отпуск в сеть 0,4 кВ у фидера";
        for (Line04* line : lines_)
            clearResults(*line);
    }

    void shareSupply() {
        // Needs the complete sums of prepare, and must run before any w_ras is used, as it may
        // scale them.
        const double rest = fitGivenEnergies();
        for (Line04* line : lines_) {
            if (leftOut_.contains(line))
                continue;
            // With 25 left and open lines weighing 70 and 30, they get 17.5 and 7.5.
            if (isOpen(*line))
                line->w_ras = rest * weights_.at(line) / openWeight_;
            shared_ += line->w_ras;
            context_.lcname = line->nazv;
            // The losses are worked out from w_ras, so it has to be final by now.
            store(*line, lossesOf(*line));
        }
    }

    /// Given energies well above the supply are cut to their lines' part of it. Returns what the open lines
    /// share.
    double fitGivenEnergies() {
        constexpr double toleratedExcess = 1; // %
        const double excess = givenEnergy_ * 100 / supply_ - 100;
        if (excess <= toleratedExcess)
            return std::max(0.0, supply_ - givenEnergy_);

        log_ << "...*** Заданная энергия по всем линиям 0.4кВ превышает отпуск в фидер на" +
                    formatFixed(excess, 4) + "%";
        const double openPart = openWeight_ / totalWeight_;
        // Supply 100, given 150, and open lines with a quarter of the weight: the factor is 100 /
        // 150 · 0.75 = 0.5, so the given energies fall to 75 and the open lines share the other
        // 25.
        const double factor = supply_ / givenEnergy_ * (1 - openPart);
        for (Line04* line : lines_) {
            if (leftOut_.contains(line))
                continue;
            // The entered energy is changed in the row as well, so the next run starts from the
            // reduced figure.
            line->wp *= factor;
            line->w_ras *= factor;
        }
        return supply_ * openPart;
    }

    LineLosses lossesOf(Line04& line) {
        if (line.n_sx == LineMethod::Scheme) {
            if (line.kod_ur != ResultCode::FaultyData)
                return bal04(context_, line, task_, log_);
            // The empty result makes store write zeros, while the energy stays assigned to the
            // line. The change of method remains in the row, so a later run uses the generalised
            // formula.
            log_ << "...**** Дана неверная информация об участках в линии 0,4кВ - " + line.nazv.trimmed();
            line.n_sx = LineMethod::Generalised;
            return {};
        }
        line.dlina_sum = totalLength(line);
        if (line.n_sx == LineMethod::VoltageDrop)
            return voltageDropLosses(line);
        // Any other value of the method is also turned into this one.
        line.n_sx = LineMethod::Generalised;
        // The formula carries w_ras · (1 − d_n) along the line, which is 0 here, so the losses
        // come out as zero.
        if (line.d_n == 1)
            log_ << "....* линия 0,4кВ - " + line.nazv.trimmed() +
                        " Доля потребления энергии в начале линии составляет 100%";
        return generalisedLosses(line, days_, context_.options.pt_sr);
    }

    // The feeder's totals take the unrounded losses, so rounding does not build up over many
    // lines. Uncertainties combine by squares: two lines losing 10 each have 2.63 apiece and 3.72
    // together, not 5.26.
    void store(Line04& line, const LineLosses& losses) {
        const double uncertainty = lossUncertainty * losses.energy;
        line.dw = roundTo(losses.energy, 3);
        line.dw1 = roundTo(uncertainty, 2);
        line.dw3 = roundTo(losses.threePhaseEnergy, 3);
        line.i_s = roundTo(losses.density, 1);
        line.d_u04 = roundTo(losses.voltageLoss, 1);
        feeder_.dwp04 += losses.energy;
        feeder_.dp041 = std::hypot(feeder_.dp041, uncertainty);
    }

    Context& context_;
    Feeder& feeder_;
    // A reference, so the task must outlive the object; fid04 creates, runs and drops the object
    // within one statement.
    const LowVoltageTask& task_;
    QStringList& log_;
    const Options& options_;
    double days_;   ///< in which the feeder was switched on
    double supply_; ///< thousand kWh, like the next two
    double givenEnergy_ = 0;
    // The w_ras of the lines that took part in the sharing.
    double shared_ = 0;
    double totalWeight_ = 0;
    double openWeight_ = 0;
    std::vector<Line04*> lines_;
    std::map<const Line04*, double> weights_; ///< by which the open lines share
    std::set<const Line04*> leftOut_;
};

} // namespace

void fid04(Context& context, Feeder& feeder, const LowVoltageTask& task, QStringList& log) {
    FeederLines(context, feeder, task, log).calculate();
}

void calculateAndReportLines(Context& context, const KeyChain& feeder, int pras_doli) {
    Tables& tables = context.tables;
    tables.err_inf.clear();
    const CalculationPeriod period = settingsPeriod(context);
    // The task refers to this catalogue and does not copy it, so it must live until fid04 returns.
    const Catalogue<Wire> wires = wireCatalogue(tables.kat_lin);
    // The key has to be that of a feeder in the table, as the row found goes straight to edit.
    Feeder& row = tables.fider.edit(tables.fider.find(feeder));
    QStringList log;
    fid04(context, row, {wires, period.kol_day, pras_doli}, log);
    appendMessages(tables, log);

    context.user.preview(lineReport(context, feeder, period.pname_mec));
    previewMessages(context, feeder, period.pname_mec);
}

void clearLineResults(Table<Line04>& lines, const KeyChain& feeder) {
    for (const RowId id : lines.under(feeder))
        clearResults(lines.edit(id));
}

QString missingLinesMessage() {
    return "...*** Не заданы параметры сети 0,4 кВ для расчета потерь. Отпуск электроэнергии в эту сеть задан";
}

} // namespace tiz::tiz10
