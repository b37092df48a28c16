/*
 * Tests each feeder of a district against a table of conditions and writes a heading and the
 * matching feeders for each entry. The lines go through `err_inf`, from which the message log
 * report is built and then given its own title. The feeders are read once, so all the lists
 * describe the same state.
 */
#include "tiz10/results/feeder_analysis.h"

#include "platform/base/text.h"
#include "tiz10/calc/calculation_period.h"
#include "tiz10/calc/message_log.h"
#include "tiz10/calc/reports/report_frame.h"
#include "tiz10/core/context.h"
#include "tiz10/core/rows/widths.h"

namespace tiz::tiz10 {
namespace {

constexpr double highVoltageDrop = 10;     // %
constexpr double highCurrentDensity = 1.5; // of the norm
constexpr double excessiveRating = 2;      // of the rating that the load needs
constexpr double leastKnownRating = 0.01;  // likewise
constexpr double leastSupply = 2;          // thousand kWh; a feeder with less counts as switched off

struct FeederList {
    const char* heading;
    bool (*holds)(const Feeder&);
    double (*percent)(const Feeder&) = nullptr; ///< the figure shown beside the feeder, if any
    int decimals = 0;
};

// The limits are strict where the other lists include theirs, so a feeder in normal mode is in no
// other list. One with `xx_real` of exactly 1 is neither overloaded nor normal and may appear
// nowhere.
bool worksNormally(const Feeder& f) {
    return f.xx_real > 1 && f.xx_real < excessiveRating && f.tok_real < highCurrentDensity &&
           f.d_u < highVoltageDrop && f.enerp >= leastSupply;
}

// The order here is the order of the lists in the report. Overload is the rating missing against
// the need: `xx_real` 0.8 gives 100 / 0.8 - 100 = 25%. The lower limit `leastKnownRating` also
// keeps zero out of that division. A supply of exactly 2 does not count as switched off.
constexpr FeederList feederLists[]{
    {"Список фидеров, потери напряжения в которых превышают 10% в режиме максимума",
     [](const Feeder& f) { return f.d_u >= highVoltageDrop; }, [](const Feeder& f) { return f.d_u; }, 1},
    {"Список фидеров c повышенной плотностью тока (в % от нормативного значения)",
     [](const Feeder& f) { return f.tok_real >= highCurrentDensity; },
     [](const Feeder& f) { return 100 * f.tok_real; }},
    {"Список фидеров c повышенными потерями холостого хода (в % от номинального значения)",
     [](const Feeder& f) { return f.xx_real >= excessiveRating && f.enerp > leastSupply; },
     [](const Feeder& f) { return 100 * f.xx_real; }},
    {"Список фидеров, работающих с перегрузкой ТП (в % от номинального значения)",
     [](const Feeder& f) { return f.xx_real > leastKnownRating && f.xx_real < 1; },
     [](const Feeder& f) { return 100 / f.xx_real - 100; }},
    {"Список отключенных фидеров", [](const Feeder& f) { return f.enerp < leastSupply; }},
    {"Список фидеров, работающих в нормальном режиме", worksNormally},
};

QString lineOf(const Tables& tables, const Feeder& feeder, const FeederList& list) {
    QString line;
    // A feeder whose centre is not found is still listed, without the centre's name.
    if (const RowId centre = tables.zentr.find(feeder.centreKey()); centre != noRow)
        line = "  ЦП " + padded(tables.zentr[centre].name, nameWidth);
    line += " Фидер " + padded(feeder.name, nameWidth);
    if (list.percent)
        line += "-" + formatFixed(list.percent(feeder), 5, list.decimals) + "%";
    return line;
}

} // namespace

void analyseFeeders(Context& context, const KeyChain& district) {
    Tables& tables = context.tables;
    const std::vector<Feeder> feeders = tables.fider.rows(tables.fider.under(district));
    QStringList lines;
    for (const FeederList& list : feederLists) {
        // The heading is written even when no feeder follows it.
        lines << "" << list.heading << "";
        for (const Feeder& feeder : feeders) {
            if (list.holds(feeder))
                lines << lineOf(tables, feeder, list);
        }
    }
    // The old messages must go before the lists are added, and the report must be built after
    // that, because it is made from this table.
    tables.err_inf.clear();
    appendMessages(tables, lines);

    Report report = messageLogReport(tables);
    report.title = "Анализ состояния фидеров";
    context.user.preview(
        headed(report, context, pathOf(tables, district), settingsPeriod(context).pname_mec));
}

} // namespace tiz::tiz10
