#include "tiz10/calc/feeder/feeder_run.h"

#include "platform/base/text.h"
#include "tiz10/calc/centre_run.h"
#include "tiz10/calc/feeder/model_builder.h"
#include "tiz10/calc/feeder/section_results.h"
#include "tiz10/calc/low_voltage/line_losses.h"
#include "tiz10/calc/message_log.h"
#include "tiz10/calc/sections.h"
#include "tiz10/core/catalogue_limits.h"

#include <cmath>

namespace tiz::tiz10 {
namespace {

/// Keeps of the results only what is an input too, and the verdict on the scheme.
void clearResults(FeederCase& c) {
    Feeder& feeder = c.feeder;
    static_cast<LossResults&>(feeder) = {
        .enerp = feeder.kol_uch ? 0 : feeder.enerp, .ener04 = feeder.ener04, .kod_ur = feeder.kod_ur};
    feeder.dp041 = feeder.gen04 = feeder.d_u = feeder.i_gol = feeder.pogr_wp = 0;
    feeder.unom = c.run.centre.unom;
}

/// Keeps nothing of an earlier calculation in the feeder's sections and 0.4 kV lines.
void leaveUncalculated(FeederCase& c) {
    clearSectionResults(c);
    clearLineResults(c.run.context.tables.fid04, c.feeder.feederKey());
}

void switchOff(FeederCase& c) {
    c.log << "* Фидер отключен";
    c.feeder.enerp = c.feeder.ener04 = 0;
    if (c.feeder.kod_ur != ResultCode::FaultyData)
        c.feeder.kod_ur = ResultCode::Ok;
    fid04(c.run.context, c.feeder, {c.run.wires, c.run.kol_day}, c.log);
}

void markFaulty(Feeder& feeder) {
    feeder.kod_ur = ResultCode::FaultyData;
    feeder.ener04 = 0;
}

/// Warns of a supply that does not suit the scheme.
void checkSupply(FeederCase& c) {
    constexpr double largestLossShare = 0.3;
    if (const double losses = c.lossEstimate() * c.hours(); losses > largestLossShare * c.supply)
        c.log << "*** Потери энергии превышают " + formatFixed(percent(losses, c.supply), 4) +
                     " % от отпуска."
              << "     Проверьте данные о схеме, энергии и расчетном периоде";
    if (c.supply / c.hours() * kilo > c.feeder.st_sum && c.feeder.st_sum > 0 && !c.feeder.tr0)
        c.log << " ** При заданной энергии средняя загрузка тр-ров фидера более 100%."
              << "     Проверьте данные о мощности трансформаторов и расчетном периоде";
}

/// The factors of the feeder's graph as the user entered them, which its form checks, before the run writes
/// one of them and takes the minimum load from the centre. A centre without a mode runs as one with a form
/// factor, a missing one taken as usual, and writes over the fill factor that the form checks: there the run
/// finds nothing of the user's to check.
std::optional<Feeder> enteredGraphOf(const FeederCase& c) {
    if (c.run.centre.tip_graph < GraphMode::FillFactor)
        return std::nullopt;
    return enteredGraph(c.run.context.tables.fider[c.id], c.run.centre);
}

/// Why the feeder's form refuses the factor of its graph as entered, if it does.
std::optional<QString> graphRefusalOf(const FeederCase& c) {
    const std::optional<Feeder> entered = enteredGraphOf(c);
    if (!entered)
        return std::nullopt;
    const int mode = feederGraphMode(c.run.centre.tip_graph);
    if (const QString fault = graphFaults(*entered, mode).factor; !fault.isEmpty())
        return withValue(fault, mode == GraphMode::FillFactor ? entered->k_zapol : entered->k_zapr);
    return std::nullopt;
}

/// A minimum-load factor above the fill factor, which the feeder's form refuses, shapes only the voltages at
/// minimum load: the run calculates with it, and warns.
void warnOfMinimumLoad(FeederCase& c) {
    const std::optional<Feeder> entered = enteredGraphOf(c);
    if (entered && !graphFaults(*entered, feederGraphMode(c.run.centre.tip_graph)).minimum.isEmpty())
        c.log << "** " + minimumAboveFillFactor(entered->k_min, entered->k_zapol);
}

/// Why the inputs of the feeder allow no calculation, if they do not: the checks of its form but that of the
/// minimum load, which other roads to the tables pass by. The factors of the graph as entered, the sections
/// as they are stored. Negative values are looked for in the feeder as the run has read it, where an
/// unmetered supply and the factor that the centre's mode does not read, both the run's own to write, are no
/// inputs.
std::optional<QString> refusalOf(const FeederCase& c) {
    const Tables& tables = c.run.context.tables;
    if (std::optional<QString> graph = graphRefusalOf(c))
        return graph;
    if (const std::optional<NegativeValue> negative = negativeInput(c.feeder))
        return negativeValueMessage(*negative);
    for (const RowId id : c.sectionIds) {
        const FeederSection& section = tables.uch_fid[id];
        if (const std::optional<NegativeValue> negative = negativeInput(section))
            return negativeValueMessage(*negative, "Участок " + sectionText(endsOfSection(section)));
    }
    if (const QStringList catalogue = negativeCatalogueValues(c.sections, c.run.wires, c.run.transformers);
        !catalogue.isEmpty())
        return catalogue.front();
    return std::nullopt;
}

/// A transformer loaded by its load factor takes its energy from a graph's fill factor, which must be there.
/// Its own is not shown on its form, and when it has none it takes the feeder's: that is the one missing.
std::optional<QString> missingFillFactorOf(const FeederCase& c, const FeederMethod& method) {
    for (const FeederSection& section : c.sections) {
        if (section.isTransformer() && !section.podkt && !section.podkn &&
            section.tip_nagr == LoadKind::LoadFactor && fillFactorOf(section, method) <= 0) {
            QStringList named{"Трансформатор", section.kodel.trimmed(), section.name.trimmed()};
            named.removeAll(QString());
            return named.join(' ') + " (участок " + sectionText(endsOfSection(section)) +
                   "): не задан коэффициент заполнения графика фидера";
        }
    }
    return std::nullopt;
}

/// Whether the data allow a calculation; if not, the log says why.
bool admit(FeederCase& c, FeederMethod& method) {
    if (c.days <= 0) {
        switchOff(c);
        return false;
    }
    method.checkTangent();
    if (c.feeder.kod_ur == ResultCode::FaultyData) {
        c.log << "**** Дана неверная информация об участках фидера";
        markFaulty(c.feeder);
        return false;
    }
    std::optional<QString> refusal = refusalOf(c);
    if (!refusal)
        refusal = missingFillFactorOf(c, method);
    if (refusal) {
        c.log << "**** " + *refusal + ". Фидер не рассчитан";
        c.feeder.kod_ur = ResultCode::Failed;
        return false;
    }
    warnOfMinimumLoad(c);
    if (c.run.centre.unom <= 0 || c.run.busVoltage <= 0) {
        c.log << "**** Не задано напряжение центра питания. Расчет невозможен";
        return false;
    }
    checkSupply(c);
    method.checkReactiveSupply();
    return method.isReady();
}

/// False when the feeder has been left out.
bool calculate(FeederCase& c, FeederMethod& method) {
    refreshStructure(c, method);
    clearResults(c);
    if (!admit(c, method))
        return false;
    const std::optional<PreparedFeeder> prepared = buildModel(c, method);
    c.run.context.user.status(c.run.context.lcname);
    if (!prepared)
        return false;

    const RadialTree& tree = prepared->model.tree();
    if (!tree.isSound()) {
        for (const int node : tree.detached())
            c.log << "*** Узел " + nodeText(node) + " не связан с питающим узлом ";
        markFaulty(c.feeder);
        return false;
    }
    method.calculate(*prepared);
    return true;
}

} // namespace

QStringList calculateFeeder(const CentreCase& run, RowId feeder) {
    FeederCase feederCase(run, feeder);
    const QString name = feederCase.feeder.name.trimmed();
    run.context.lcname = run.centre.name.trimmed() + ": " + name + " ";

    const auto method =
        run.centre.tip_graph == GraphMode::HourlyGraphs ? balgraf(feederCase) : balans(feederCase);
    const bool calculated = calculate(feederCase, *method);
    if (!calculated)
        leaveUncalculated(feederCase);
    feederCase.store();
    if (!calculated || !feederCase.log.isEmpty())
        feederCase.log.prepend("--------------------- Фидер - " + name + " --------------------- ");
    return feederCase.log;
}

Feeder enteredGraph(Feeder stored, const Centre& centre) {
    // The stored value may have come back through a workbook or a spreadsheet, which keep 15 or 16 digits.
    constexpr double sameValue = 1e-9;
    if (std::abs(stored.k_min - minimumLoadOf(centre)) <= sameValue)
        stored.k_min = 0;
    return stored;
}

void leaveFeederOut(const CentreCase& run, RowId feeder) {
    FeederCase feederCase(run, feeder);
    clearResults(feederCase);
    if (feederCase.feeder.kod_ur != ResultCode::FaultyData)
        feederCase.feeder.kod_ur = ResultCode::Failed;
    leaveUncalculated(feederCase);
    feederCase.store();
}

} // namespace tiz::tiz10
