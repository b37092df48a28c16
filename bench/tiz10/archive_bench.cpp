// The monthly loss archive of a district of 1,000 feeders in 100 centres, over twelve months.

#include "platform/report/forms/report_pages.h"
#include "support/measure.h"
#include "tiz10/calc/reports/loss_reports.h"
#include "tiz10/calc/totals/archive_roll_up.h"
#include "tiz10/results/archive/month_archive.h"
#include "tiz10/support/forms/test_program.h"

#include <QApplication>

namespace tiz::tiz10 {
namespace {

// The centres are added under this fixed key, not under the one that addDistrict returns, so the
// district added must receive exactly {1, 1}.
const KeyChain district{1, 1};
constexpr int year = 2025;

void giveResults(LossResults& row) {
    row.enerp = 1234.5;
    row.ener04 = 987.6;
    // The parts are equal so that the sums agree with them: dwp_sum is 24.69, or dwp_suml plus
    // dwp_sumt, and dwps is 37.035, or three such parts.
    row.dwp_suml = row.dwp_sumt = row.dwp_sumxx = row.dwp04 = 12.345;
    row.dwp_sum = 2 * row.dwp_suml;
    row.dwps = 3 * row.dwp_suml;
}

void fillDistrict(Tables& tables) {
    addDistrict(tables, {1}, giveResults);
    for (int i = 0; i < 100; ++i) {
        const KeyChain centre = addCentre(tables, district, giveResults);
        for (int feeder = 0; feeder < 10; ++feeder)
            addFeeder(tables, centre, {}, giveResults);
    }
    // Each month gets its own value, from 1001 to 1012.
    for (int month = 1; month <= monthsOfYear; ++month)
        tables.comm_inf.edit(month).wm1 = 1000 + month;
    tables.comm_inf.edit(settingsRecord).mec_top = monthsOfYear;
}

/// From the archive to the first page of the preview.
void showFullForm(Context& context) {
    int firstMonth = 1;
    // value() throws if no summary could be formed. Only page 0 is drawn below, though the whole
    // report is composed for it.
    const LossSummary summary = ras_arx(context, district, firstMonth, monthTag(monthsOfYear, year)).value();
    context.folder.commit();
    ReportPages(lossReport(context, summary, LossLayout::poteri)).image(0);
}

void measure() {
    TestProgram program(FolderContent::Starter, fillDistrict);
    // The order matters: the last month is archived first, then the eleven before it are derived,
    // and the report and annual energies come after all twelve.
    printFigure("archiving a month", secondsOf([&] { archiveMonth(program.context(), district); }), 1);
    printFigure("deriving eleven earlier months",
                secondsOf([&] { deriveEarlierMonths(program.context(), district, monthsOfYear, year); }), 1);
    // The restart is left out of the timing, so the report is measured alone but in a freshly
    // started program. Each lambda asks for the context anew and keeps no reference across the
    // restart.
    program.restart();
    printFigure("twelve-month report, first after a start",
                secondsOf([&] { showFullForm(program.context()); }), 1);
    printFigure("annual energies", secondsOf([&] { formAnnualEnergies(program.context(), district, year); }),
                1);
}

} // namespace
} // namespace tiz::tiz10

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QApplication qt(argc, argv);
    tiz::tiz10::measure();
}
