/*
 * Puts together the result workbooks from sheets whose writers live elsewhere. A public function
 * begins a book, obtains the summary or statistics that its sheets share, hands each new sheet to
 * its writer and finally saves and opens the file. Sheets are appended, so the order of calls is
 * the order of the tabs. The totals are obtained once per book and passed on, which keeps its
 * sheets consistent with each other.
 */
#include "tiz10/results/sheets/workbooks.h"

#include "platform/workbook/openers.h"
#include "tiz10/calc/totals/roll_up.h"
#include "tiz10/core/catalogues.h"
#include "tiz10/core/context.h"
#include "tiz10/results/sheets/listings/equipment_sheets.h"
#include "tiz10/results/sheets/listings/section_loss_sheets.h"
#include "tiz10/results/sheets/loss_sheets.h"
#include "tiz10/results/sheets/low_voltage_sheets.h"
#include "tiz10/results/sheets/parameter_sheet.h"
#include "tiz10/results/sheets/regulation_sheet.h"
#include "tiz10/results/sheets/scheme_sheets.h"
#include "tiz10/results/sheets/structure_sheets.h"

namespace tiz::tiz10 {
namespace {

/// Tells the workbooks of a centre's non-standard periods from the centre's own ones of the same prefix,
/// which they would otherwise replace.
constexpr char periodEnding[] = " за период";

/// Begins the workbook named after the object and its parent.
OutputWorkbook beginWorkbook(Context& context, const QString& prefix, const ObjectPath& object,
                             const QString& ending = {}) {
    // Takes the last two names of the path: "A", "B", "C" give "B-C", and a path of one name gives
    // just that name. Without the lower bound of 0 a single name would ask for position -1.
    const QStringList names = object.names.mid(std::max<qsizetype>(0, object.names.size() - 2));
    return xzag(context.user, context.folder.path(), prefix + names.join('-') + ending);
}

/// Tells the user how much is done, and appends the sheet to be written next.
Sheet& next(OutputWorkbook& book, int percentDone, const QString& name) {
    // As this runs while the arguments of a sheet's writer are evaluated, the user sees the
    // percentage before the sheet is filled, not after.
    book.showProgress(percentDone);
    return book.addSheet(name);
}

void finish(const OutputWorkbook& book) {
    book.showProgress(100);
    book.saveAndOpen();
}

// Takes the base `Workbook` and reports no progress; the books that use it are short. The names
// and order of the three forms are thereby the same in the archive and period workbooks.
void addLossForms(Workbook& book, const Context& context, const LossSummary& summary) {
    xpot(book.addSheet("Полная форма"), context, summary);
    xpots(book.addSheet("Сокращенная форма"), context, summary);
    xpotp(book.addSheet("Потери мощности"), context, summary);
}

/// The loss forms, followed by spare sheets for the user.
void writeTenSheets(Context& context, const QString& prefix, const LossSummary& summary) {
    constexpr std::size_t sheetCount = 10;
    OutputWorkbook book = beginWorkbook(context, prefix, summary.object, periodEnding);
    addLossForms(book, context, summary);
    // Numbering goes on from the sheets already there: after the three forms come "Лист4" to
    // "Лист10". Another form added above would reduce the spare sheets, not increase the total.
    while (book.sheets().size() < sheetCount)
        book.addSheet(QString("Лист%1").arg(book.sheets().size() + 1));
    book.saveAndOpen();
}

} // namespace

void pesxls(Context& context, const ObjectPath& enterprise) {
    // Without a summary the function ends before a workbook is begun, so no file is named or
    // opened.
    const std::optional<LossSummary> summary = ras_pes(context, enterprise.key);
    if (!summary)
        return;
    OutputWorkbook book = beginWorkbook(context, "Потери ", enterprise);
    xpot(next(book, 20, "Суммарные потери"), context, *summary);
    xpots(next(book, 30, "Потери энергии"), context, *summary);
    xpotp(next(book, 40, "Потери мощности"), context, *summary);
    pot04(next(book, 50, "Потери 0,4кВ"), context, enterprise);
    strucxls(next(book, 60, "Структура ПЭС"), context, enterprise);
    // Progress is shown here by itself because the statistics are gathered before the next sheet
    // is added.
    book.showProgress(70);
    const NetworkStatistics statistics = sum_res(context, enterprise.key);
    oi_xls(next(book, 90, "Обобщенная информация"), context, enterprise, statistics);
    finish(book);
}

// One summary of the district feeds the first three sheets; the others take the district's path
// and gather their own rows. Lines and transformers get a sheet for each of the classes 6, 10 and
// 20 kV, so a further class needs an entry in both groups.
void respxls(Context& context, const ObjectPath& district) {
    OutputWorkbook book = beginWorkbook(context, "Потери ", district);
    const LossSummary summary = ras_res(context, district.key);
    xpot(book.addSheet("Суммарные потери"), context, summary);
    xpots(next(book, 10, "Потери энергии"), context, summary);
    xpotp(next(book, 20, "Потери мощности"), context, summary);
    xpot04(next(book, 30, "Потери 0,4кВ"), context, district);
    potl6(next(book, 40, "ВЛ-6кВ"), context, district, class6);
    potl6(next(book, 50, "ВЛ-10кВ"), context, district, class10);
    potl6(next(book, 60, "ВЛ-20кВ"), context, district, class20);
    pott6(next(book, 70, "ТП-6кВ"), context, district, class6);
    pott6(next(book, 80, "ТП-10кВ"), context, district, class10);
    pott6(next(book, 90, "ТП-20кВ"), context, district, class20);
    finish(book);
}

void resxls(Context& context, const ObjectPath& district) {
    OutputWorkbook book = beginWorkbook(context, "Сети ", district);
    // One set of statistics serves the general sheet; the remaining sheets list equipment straight
    // from the district's path, again class by class.
    const NetworkStatistics statistics = sum_res(context, district.key);
    oi_xls(next(book, 10, "Обобщенная информация"), context, district, statistics);
    pl04(next(book, 20, "ВЛ-0,4 кВ"), context, district);
    plin6(next(book, 40, "ВЛ-6 кВ"), context, district, class6);
    plin6(next(book, 50, "ВЛ-10 кВ"), context, district, class10);
    plin6(next(book, 60, "ВЛ-20 кВ"), context, district, class20);
    ptr6(next(book, 75, "ТП-6 кВ"), context, district, class6);
    ptr6(next(book, 80, "ТП-10 кВ"), context, district, class10);
    ptr6(next(book, 90, "ТП-20 кВ"), context, district, class20);
    finish(book);
}

void xcentre(Context& context, const ObjectPath& centre) {
    OutputWorkbook book = beginWorkbook(context, "Потери ", centre);
    // The period comes from the settings, unlike in the period workbooks, whose callers bring a
    // finished summary.
    const LossSummary summary = ras_god(context, centre.key, settingsPeriod(context));
    xpot(next(book, 10, "Потери энергии"), context, summary);
    xpots(next(book, 30, "Потери по фидерам"), context, summary);
    xpotp(next(book, 40, "Потери мощности"), context, summary);
    xpot04(next(book, 50, "Потери 0,4кВ"), context, centre);
    xfid(next(book, 60, "Информация о фидерах"), context, centre);
    // Regulation may yield no result. The sheet is written all the same, with the values for an
    // unregulated centre, so the set of tabs does not depend on it.
    const std::optional<VoltageRegulation> regulation = u_reg(context, centre.key);
    x_ru(next(book, 80, "Регулирование напряжения"), centre,
         regulation ? *regulation : unregulated(context, centre.key));
    book.saveAndOpen();
}

void writeMonthArchiveWorkbook(Context& context, const LossSummary& summary) {
    OutputWorkbook book = beginWorkbook(context, "Архив ", summary.object);
    addLossForms(book, context, summary);
    book.saveAndOpen();
}

// Differs from the archive variant in the prefix alone; both share the sheets and the ending, so
// the prefix is what keeps their files apart.
void writePeriodWorkbook(Context& context, const LossSummary& summary) {
    writeTenSheets(context, "Потери ", summary);
}

void writePeriodArchiveWorkbook(Context& context, const LossSummary& summary) {
    writeTenSheets(context, "Архив ", summary);
}

void xuchf(Context& context, const ObjectPath& feeder, const std::vector<FeederSection>& sections) {
    const Table<Centre>& centres = context.tables.zentr;
    // The voltage class is not part of the feeder's path and is derived from the nominal voltage
    // of its supply centre, whose row must be in `zentr`.
    const int puzp = voltageClass(centres[centres.find(feeder.centreKey())].unom);
    // Named after the object itself rather than by the last two names of its path, hence the
    // direct call.
    OutputWorkbook book = xzag(context.user, context.folder.path(), "Участки фидера " + feeder.pcfd());
    writeFeederSections(book.addSheet("Информация по участкам фидера"), feeder, puzp, sections);
    book.saveAndOpen();
}

// Needs no voltage class, and so no lookup, since these lines are all of 0.4 kV.
void xuchl(Context& context, const ObjectPath& line, const std::vector<LineSection>& sections) {
    OutputWorkbook book = xzag(context.user, context.folder.path(), "Участки линии " + line.pcfd04());
    writeLineSections(book.addSheet("Информация по участкам линии"), line, sections);
    book.saveAndOpen();
}

} // namespace tiz::tiz10
