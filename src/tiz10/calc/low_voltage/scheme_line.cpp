/*
 * Calculates a 0.4 kV line from the rows of its sections: builds a tree of four-wire branches,
 * places the line's energy on its nodes as loads in W, solves the flow and turns it into losses,
 * row results and line parameters. The steps share the model, the regime and pointers to the
 * edited rows, so their order is fixed. The tree must exist before loads are placed, and the rows
 * must be written before voltage loss and current density are read back from them.
 */
#include "tiz10/calc/low_voltage/scheme_line.h"

#include "platform/base/text.h"
#include "shared/conductors.h"
#include "tiz10/calc/low_voltage/phase_columns.h"
#include "tiz10/calc/low_voltage/phase_results.h"
#include "tiz10/calc/message_log.h"
#include "tiz10/calc/sections.h"
#include "tiz10/core/context.h"
#include "tiz10/core/rows/widths.h"

#include <algorithm>

namespace tiz::tiz10 {
namespace {

constexpr double mega = 1e6;
constexpr double unknownCrossSection = 35; // mm²

bool givesEnergy(const LineSection& section) {
    return section.tip_nagr == PhaseLoadKind::Energy;
}

// Loads of 5, 0, 0 give true; 5, 5, 0 gives false, and so does a section without load, whose
// length therefore counts towards the main line.
bool isSinglePhase(const LineSection& section) {
    return std::ranges::count_if(phaseColumns,
                                 [&](const PhaseColumns& c) { return section.*c.givenLoad > 0; }) == 1;
}

/// The longest way from the bus through branches with more than one loaded phase, km.
double mainLineLength(const FourWireLine& model) {
    std::vector<double> lengths(model.tree.nodes().size());
    // Relies on a parent standing before its children in the tree's nodes. A single-phase branch
    // adds 0 instead of ending the way: 0.3 km with three loaded phases and 0.2 km with one give
    // 0.3.
    for (std::size_t i = model.tree.firstFed(); i < lengths.size(); ++i)
        lengths[i] = lengths[model.tree.nodes()[i].parent] +
                     (model.feeding(i).singlePhase ? 0 : model.feeding(i).length);
    return std::ranges::max(lengths);
}

bool isHead(const LineSection& section) {
    return section.nyzln == 0 || section.nyzlk == 0;
}

// Falls back to 35 mm² for an unknown mark, so that the current density still has a divisor; the
// impedance of such a wire is 0 instead.
double crossSectionOf(const Wire* wire) {
    return wire ? wire->s_prov : unknownCrossSection;
}

// Holds the state of one calculation. `calculate()` is to run once per object: `buildModel()` adds
// to `model_`, so a second run would merge each section with itself as a parallel one.
class SchemeLine {
public:
    // The power is that of one line, in W: 72 MWh for 2 lines over 720 h give 72 / 2 · 1e6 / 720 =
    // 50000. A `kol_vo` of 0 counts as one line.
    SchemeLine(Context& context, Line04& line, const LowVoltageTask& task, QStringList& log)
        : tables_(context.tables), options_(context.options), line_(line), task_(task), log_(log),
          name_(padded(line.nazv, nameWidth)), lineCount_(std::max(1, line.kol_vo)),
          hours_(task.kol_day * hoursPerDay), regime_{line.w_ras / lineCount_ * mega / hours_, line.tg,
                                                      equivalentVoltage(line.umx, line.umn)} {
        for (const RowId id : tables_.uch_04.under(line.lineKey()))
            sections_.push_back(&tables_.uch_04.edit(id));
    }

    LineLosses calculate() {
        takeCatalogueData();
        if (!hasSectionsAndVoltage() || !buildModel() || !distributeEnergy()) {
            line_.kod_ur = ResultCode::Failed;
            return {};
        }
        const FourWireFlow flow = solvePhaseFlow(model_, regime_);
        const PhaseResults results(line_, model_, flow, lossHours());
        // Written before the outcome is judged, so the rows of a collapsed line are renewed too;
        // `lossesOf()` takes its voltage drops and currents from these rows.
        for (LineSection* section : sections_)
            results.write(*section);
        if (flow.outcome == SweepOutcome::Collapsed) {
            logError("-Потери напряжения превышают 50%. Проверьте информацию о нагрузках");
            line_.kod_ur = ResultCode::Failed;
            return {};
        }

        const LineLosses losses = lossesOf(flow);
        if (flow.outcome == SweepOutcome::Converged && losses.voltageLoss > largestPlausibleDrop)
            logError("-Потери напряжения достигают " + formatFixed(losses.voltageLoss, 2) +
                     " %. Проверьте информацию о нагрузках");
        renewGeneralisedParameters();
        // The consumption and its losses are what the line is calculated with; the energy that the user
        // entered stays, so that the next run shares the feeder's supply as this one did.
        if (const double supply = regime_.power * hours_ / mega * lineCount_ + losses.energy;
            regime_.isConsumption && supply > line_.w_ras)
            line_.w_ras = supply;
        return losses;
    }

private:
    void takeCatalogueData() {
        for (LineSection* section : sections_) {
            const Wire* wire = task_.wires.find(section->kodel);
            section->s_pr = crossSectionOf(wire);
            section->tip_lin = wire && wire->tip_prov;
        }
    }

    bool hasSectionsAndVoltage() {
        if (sections_.empty())
            logError(" *** задано нулевое количество ветвей ");
        else if (regime_.busVoltage < 1)
            log("...** линия 0,4кВ - " + name_ +
                "-cлишком низкое напряжение на шинах. Проверьте, включен ли тр-р 6/0.4 кВ");
        else
            return true;
        return false;
    }

    bool buildModel() {
        for (const LineSection* section : sections_) {
            if (!section->podkt)
                addBranch(*section);
        }
        model_.tree = RadialTree(endsOf(model_.branches));
        if (model_.branches.size() > model_.tree.nodes().size() + model_.tree.detached().size()) {
            logError(" - количество узлов меньше количества ветвей ");
            return false;
        }
        for (const int node : model_.tree.detached())
            logError(" Узел " + nodeText(node) + " не связан с питающим узлом");
        if (!model_.tree.isSound())
            log("...**** линия 0,4кВ - " + name_ + "Ошибка формирования связей");
        return model_.tree.isSound();
    }

    /// Parallel sections share the phase wires' load; the first one's neutral stands for all.
    void addBranch(const LineSection& section) {
        const double length = section.dl / kilo;
        const Impedance neutral = length * impedanceOf(section.kodel0, "-неверная марка нулевого провода ");
        const Impedance phase = length * impedanceOf(section.kodel, "-неверная марка ");
        const Ends ends = endsOfSection(section);
        const auto twin =
            std::ranges::find_if(model_.branches, [&](const auto& b) { return b.ends.parallelTo(ends); });
        if (twin == model_.branches.end()) {
            model_.branches.push_back({.ends = ends,
                                       .phase = phase,
                                       .neutral = neutral,
                                       .length = length,
                                       .singlePhase = isSinglePhase(section)});
        } else {
            // Only the phase impedance and the count change; ends, neutral, length and the
            // single-phase mark stay those of the first section.
            twin->phase = inParallel(twin->phase, phase);
            ++twin->parallel;
        }
    }

    /// Per km; 0, with the complaint logged, for an unknown mark.
    Impedance impedanceOf(const QString& mark, const char* complaint) {
        if (const Wire* wire = task_.wires.find(mark))
            return {wire->zr * resistanceFactor(options_.pt_sr), wire->zx};
        logError(complaint + mark);
        return {};
    }

    /// Loads given as energy stand as they are; the others share by their weights what is left of the line's.
    bool distributeEnergy() {
        constexpr double consumptionMargin = 1.05;
        constexpr double tokenRest = 0.01; // W
        const double wattsPerKwh = options_.corrected(kilo) / hours_;
        double metered = 0;
        double weights = 0;
        for (const LineSection* section : sections_) {
            const double load = section->podkt ? 0 : section->nagra + section->nagrb + section->nagrc;
            metered += givesEnergy(*section) ? load * wattsPerKwh : 0;
            weights += givesEnergy(*section) ? 0 : load;
        }

        double rest = regime_.power - metered;
        // Metered loads that exceed the supply once 5 % is added are taken as the whole
        // consumption: 48000 W against 50000 W gives 50400 > 50000, so the power becomes 48000 W
        // and the losses come on top.
        if (task_.pras_doli == LowVoltageSupply::LineConsumption &&
            consumptionMargin * metered > regime_.power) {
            regime_.power = metered;
            regime_.isConsumption = true;
            // Must stay above 0: a rest of 0 would lead to `acceptsExcess()` and make
            // `placeLoads()` give each unit of weight 1 W.
            rest = tokenRest;
        }
        if (rest <= 0 && !acceptsExcess(metered))
            return false;
        placeLoads(wattsPerKwh, rest > 0 && weights > 0 ? rest / weights : 1);
        return true;
    }

    // Logs a warning in both cases and refuses only more than double the power: against 50000 W,
    // 60000 W passes and 110000 W stops the calculation.
    bool acceptsExcess(double metered) {
        const bool acceptable = metered <= 2 * regime_.power;
        log("...** линия 0,4кВ - " + name_ + "Заданная энергия по линии превышает суммарный отпуск в линию");
        log(acceptable ? " Расчет выполнен, но его результаты требуют проверки"
                       : " Слишком большое превышение по энергии - расчет невозможен");
        return acceptable;
    }

    /// A node takes the load of the first section that ends at it.
    void placeLoads(double wattsPerKwh, double wattsPerWeight) {
        model_.loads.resize(model_.tree.nodes().size());
        // Goes through the rows backwards, so that the first section ending at a node writes last
        // and its load remains. Rows with `podkt` set or without a fed node place nothing.
        for (auto section = sections_.rbegin(); section != sections_.rend(); ++section) {
            const LineSection& row = **section;
            const auto node = model_.tree.fedNode(endsOfSection(row));
            if (row.podkt || !node)
                continue;
            const double watts = givesEnergy(row) ? wattsPerKwh : wattsPerWeight;
            model_.loads[*node] = {row.nagra * watts, row.nagrb * watts, row.nagrc * watts};
        }
    }

    // Hours by which a loss at average load is multiplied to get that of the period; the squared
    // form factor makes up for the uneven load. They are for one line.
    double lossHours() const {
        return hours_ * squaredFormFactor(line_.k_zap) * options_.pk_pn *
               graphKindFactor(options_.pigr == GraphKind::ActivePower);
    }

    /// Of the whole group; the current density and the voltage loss are those of each of its lines.
    LineLosses lossesOf(const FourWireFlow& flow) const {
        // A loss of 500 W with 800 loss hours and 2 lines gives 500 · 1600 / 1e6 = 0.8 MWh.
        const double groupHours = lossHours() * lineCount_;
        LineLosses losses{.energy = flow.losses.real() * groupHours / mega};
        for (std::size_t node = model_.tree.firstFed(); node < flow.nodes.size(); ++node) {
            if (!model_.feeding(node).singlePhase)
                losses.threePhaseEnergy += flow.nodes[node].phaseLosses() * groupHours / mega;
        }
        for (const LineSection* section : sections_) {
            losses.voltageLoss = std::max(losses.voltageLoss,
                                          percent(PhaseResults::largestDrop(*section), nominalPhaseVoltage));
            // With several heads the last one sets the density. Currents of 60, 50 and 40 A on 50
            // mm² have a mean of 50 A, which gives 1 A/mm² times `k_zap`.
            if (isHead(*section) && section->s_pr > 0)
                losses.density =
                    (section->i_raba + section->i_rabb + section->i_rabc) / 3 / section->s_pr * line_.k_zap;
        }
        return losses;
    }

    /// The lengths are totals over the lines of the group, as the generalised parameters hold them.
    void renewGeneralisedParameters() {
        // The total counts each row, the other two lengths count merged branches once, so the
        // second of two parallel sections falls into the remainder `dlina3f`. With 1 km in all,
        // 0.2 single-phase, 0.5 main and 2 lines, that remainder is 0.6 km.
        double total = 0;
        double singlePhase = 0;
        for (const LineSection* section : sections_)
            total += section->dl / kilo;
        for (std::size_t node = model_.tree.firstFed(); node < model_.tree.nodes().size(); ++node)
            singlePhase += model_.feeding(node).singlePhase ? model_.feeding(node).length : 0;
        const double mainLine = mainLineLength(model_);
        line_.dlina_sum = total * lineCount_;
        line_.dlina1f = singlePhase * lineCount_;
        line_.dlina = mainLine * lineCount_;
        line_.dlina3f =
            roundTo((total - singlePhase - mainLine) * lineCount_, 9); // drops the noise of subtracting
        line_.f_faz = headCrossSection(tables_, line_, task_.wires).value_or(line_.f_faz);
    }

    void log(const QString& message) { log_ << message; }
    void logError(const QString& text) { log("...*** линия 0,4кВ - " + name_ + text); }

    Tables& tables_;
    const Options& options_;
    Line04& line_;
    const LowVoltageTask& task_;
    QStringList& log_;
    QString name_;  ///< padded to its column's width, as the messages show it
    int lineCount_; ///< of the group, for each of which the scheme stands
    double hours_;  ///< of the whole period, whatever the feeder's days off
    // For one line, with the power in W, which `distributeEnergy()` may replace. Its initializer
    // reads `lineCount_` and `hours_`, so they must stay declared above it.
    PhaseFlowTask regime_;
    std::vector<LineSection*> sections_;
    FourWireLine model_;
};

} // namespace

LineLosses bal04(Context& context, Line04& line, const LowVoltageTask& task, QStringList& log) {
    return SchemeLine(context, line, task, log).calculate();
}

// An unknown mark still gives 35 mm². The wire is looked up anew rather than taken from `s_pr`, so
// no calculation has to come first.
std::optional<double> headCrossSection(const Tables& tables, const Line04& line,
                                       const Catalogue<Wire>& wires) {
    std::optional<double> crossSection;
    for (const RowId id : tables.uch_04.under(line.lineKey())) {
        if (const LineSection& section = tables.uch_04[id]; isHead(section))
            crossSection = crossSectionOf(wires.find(section.kodel));
    }
    return crossSection;
}

} // namespace tiz::tiz10
