/*
 * Builds a loss report for a range of months from archived monthly rows. Each month is fed to a
 * roll-up that treats it by the level of the reported object and merges its rows with those of the
 * earlier months under a sortable place in the report. When all months are in, averages are
 * divided, the total row is completed and the rows are handed over in order. Calling `finish`
 * earlier, or twice, would spoil the averages.
 */
#include "tiz10/calc/totals/archive_roll_up.h"

#include "platform/base/numbers.h"
#include "platform/base/text.h"
#include "shared/month_archive.h"
#include "tiz10/calc/totals/combining.h"
#include "tiz10/core/context.h"

#include <cmath>
#include <map>

namespace tiz::tiz10 {
namespace {

using Row = LossReportRow;
using Column = double Row::*;
using Month = std::vector<Row>; ///< the archived rows of one month

// A column belongs in one of these three lists. One in none of them would keep the value of the
// row's first month.
constexpr std::array<Column, 19> summedOverMonths{
    &Row::enerp,    &Row::enerps,    &Row::ener04,     &Row::ener_stor, &Row::w_stor,
    &Row::dwp_sumt, &Row::dwp_sumt1, &Row::dwp_suml,   &Row::dwp_suml1, &Row::dwp_sum,
    &Row::dwp_sum1, &Row::dwp_sumxx, &Row::dwp_sumxx1, &Row::dw_izol,   &Row::dwps,
    &Row::dwps1,    &Row::dwp04,     &Row::dwp041,     &Row::podkl};
constexpr std::array<Column, 8> averagedOverMonths{&Row::sum_tr,  &Row::sum_lin, &Row::p_sum,   &Row::p04,
                                                   &Row::dp_sumt, &Row::dp_suml, &Row::dp_sumx, &Row::dp04};
/// Ratios in a feeder's row, and so averaged there; energies in the others.
constexpr std::array<Column, 3> averagedForFeeders{&Row::tok_real, &Row::xx_real, &Row::d_u};

// The keys tell the rows apart: a feeder number marks a feeder, a centre number without one marks
// a centre, and neither marks a row of a higher level.
bool isFeeder(const Row& row) {
    return row.nfid > 0;
}
bool isCentre(const Row& row) {
    return row.nzp > 0 && row.nfid == 0;
}

Row ofKind(Row row, int kind) {
    row.kod = kind;
    return row;
}

/// Where a row stands in the report, and what joins it to the same row of the other months.
struct Place {
    // The order of the enumerators and of the fields below is the order of the report, since the
    // map sorts by them. Feeders 1 and 2 of centre 3 come first, then centre 3 itself, then the
    // feeders of centre 4; classes and the total follow all objects.
    enum Part { Objects, Classes, Total };

    Part part = Objects;
    int number = 0;            ///< of the district, the centre or the class
    bool closesCentre = false; ///< a centre's row follows its feeders
    int nfid = 0;

    auto operator<=>(const Place&) const = default;
};

class ArchiveRollUp {
public:
    // Keeps references, so the tables and the summary must outlive the roll-up.
    ArchiveRollUp(const Tables& tables, LossSummary& summary) : tables_(tables), summary_(summary) {}

    void addMonth(const Month& month) {
        // Counts a month even if it has no rows, so averages cover the whole period: a feeder with
        // 30 in one of three months gets 10.
        ++monthCount_;
        switch (summary_.object.purov()) {
        case Level::Enterprise:
            return addEnterpriseMonth(month);
        case Level::District:
            return addDistrictMonth(month);
        default:
            return addCentreMonth(month);
        }
    }

    void finish() {
        for (auto& [place, row] : rows_) {
            for (const Column column : averagedOverMonths)
                row.*column /= monthCount_;
            // Depends on `kod`, which has to be set before a row is added. Feeders get the mean of
            // these columns; other rows are divided by 1 and keep the sum.
            for (const Column column : averagedForFeeders)
                row.*column /= row.kod == ReportRowKind::Feeder ? monthCount_ : 1;
            // Runs after the divisions, so the potentials written here stay sums over the months.
            if (place.part == Place::Total)
                finishTotal(row);
            summary_.rows.push_back(row);
        }
    }

private:
    void addEnterpriseMonth(const Month& month) {
        LossTotals centres;
        const ClassTotals byClass = addClasses(month, centres);
        for (const Row& row : month) {
            // Takes the rows that belong to no centre and joins them over the months by district
            // number.
            if (row.nzp == 0 && !isFeeder(row))
                add({.number = row.nres}, ofKind(row, ReportRowKind::Total));
        }

        LossTotals total;
        double variance = 0;
        for (const LossTotals& totals : byClass.classes()) {
            addMember(total, totals);
            // The deviations of the classes combine as the root of the sum of squares: 3 and 4
            // give 5, not 7. The result replaces whatever `addMember` left in `dwps1`.
            variance += square(totals.dwps1);
        }
        total.dwps1 = std::sqrt(variance);
        // Supply and `w_stor` come from the sum over the centres in place of the sum over the
        // classes.
        total.enerp = centres.enerp;
        total.w_stor = centres.w_stor;
        add({Place::Total}, totalRow("Всего: " + summary_.object.pcpes(), ReportRowKind::Total, total));
    }

    /// Centres that have since been deleted count in the classes only.
    void addDistrictMonth(const Month& month) {
        LossTotals centres;
        addClasses(month, centres);
        for (Row row : month) {
            if (row.nzp == 0) {
                row.name = "Всего: " + summary_.object.pcres();
                // The archived row serves as the total, so a centre deleted later still counts in
                // it.
                add({Place::Total}, ofKind(row, ReportRowKind::Total));
            } else if (tables_.zentr.find(row.centreKey()) != noRow) {
                add({Place::Objects, row.nzp, isCentre(row), row.nfid},
                    ofKind(row, isCentre(row) ? ReportRowKind::Centre : ReportRowKind::Feeder));
            }
        }
    }

    void addCentreMonth(const Month& month) {
        for (const Row& row : month) {
            if (isFeeder(row)) {
                // The feeder number is enough as a place, because a report at this level covers a
                // single centre.
                add({.nfid = row.nfid}, row);
                continue;
            }
            // The centre's own row becomes the total of the report.
            add({Place::Total}, ofKind(row, ReportRowKind::Class6));
            // Overwritten by every such row, so the caption shows the voltage of the last one.
            centreVoltage_ = row.unom;
            summary_.ss_enerp += row.enerps - row.enerp;
            summary_.ss_wstor += row.w_stor;
            addPotentials(row);
        }
    }

    /// Adds the month's rows of the voltage classes, and sums its centres into `centres`.
    ClassTotals addClasses(const Month& month, LossTotals& centres) {
        ClassTotals byClass;
        for (const Row& row : month) {
            // Feeders are passed over, since their centre's row already stands for them.
            if (isCentre(row)) {
                byClass.add(row);
                addMember(centres, row);
            }
        }
        constexpr std::array captions{"Всего по 6кВ", "Всего по 10кВ", "Всего по 20кВ"};
        for (int i = 0; i < std::ssize(captions); ++i) {
            const LossTotals& totals = byClass.classes()[i];
            // A district gets a separate kind for each of the three classes, counted up from
            // `Class6`; otherwise they share that one kind.
            const int kind = ReportRowKind::Class6 + (summary_.object.purov() == Level::District ? i : 0);
            // A class without energy in this month adds no row, yet its potentials are still
            // counted below.
            if (totals.enerp + totals.ener_stor + totals.ener04 > 0)
                add({Place::Classes, i}, totalRow(captions[i], kind, totals));
            addPotentials(totals);
        }
        // The part of the classes' supply that exceeds the plain sum over the centres, gathered
        // month by month.
        summary_.ss_enerp += byClass.supply() - centres.enerp;
        summary_.ss_wstor += centres.w_stor;
        return byClass;
    }

    void addPotentials(const LossTotals& totals) {
        loadPotential_ += totals.tok_real;
        noLoadPotential_ += totals.xx_real;
    }

    /// Texts and flags stay those of the row's first month.
    void add(const Place& place, const Row& row) {
        // An existing row is left untouched by `try_emplace`; a new one already holds this month's
        // values, so adding them again would double them.
        const auto [entry, isFirst] = rows_.try_emplace(place, row);
        Row& sum = entry->second;
        if (isFirst)
            return;
        const auto addColumns = [&](const auto& columns) {
            for (const Column column : columns)
                sum.*column += row.*column;
        };
        addColumns(summedOverMonths);
        addColumns(averagedOverMonths);
        addColumns(averagedForFeeders);
        // Codes add up too: two months with code 1 leave 2.
        sum.kod_ur += row.kod_ur;
    }

    void finishTotal(Row& total) const {
        total.garp = total.tok_real = loadPotential_;
        total.garxx = total.xx_real = noLoadPotential_;
        if (summary_.object.purov() != Level::Centre)
            return;
        total.name = "Всего по " + formatFixed(centreVoltage_, 4) + " кВ";
        total.kod_ur = ResultCode::Ok;
        // Comes after the assignments above, so `garp` and `garxx` keep the potentials while
        // `tok_real` and `xx_real` get fixed values for a centre.
        total.podkl = total.tok_real = 0;
        total.xx_real = 1;
    }

    const Tables& tables_;
    LossSummary& summary_;
    std::map<Place, Row> rows_;
    int monthCount_ = 0;
    double loadPotential_ = 0, noLoadPotential_ = 0;
    double centreVoltage_ = 0;
};

QString rangeTitle(int firstMonth, int lastMonth, int year) {
    if (firstMonth == lastMonth)
        return monthTitle(lastMonth, year);
    // Tested after the case of equal months, so a range that starts earlier and ends at
    // `wholeYear` is titled by its year.
    if (lastMonth == wholeYear)
        return QString::number(year) + " год";
    return n_mec(firstMonth) + "-" + monthTitle(lastMonth, year);
}

// A month that was never archived gives an empty list, not an error.
Month archivedRows(const Table<MonthArchiveRow>& archive, const RowIds& ids, const QString& tag) {
    Month rows;
    for (const RowId id : ids) {
        if (archive[id].mec_god == tag)
            rows.push_back(Row{archive[id]});
    }
    return rows;
}

} // namespace

std::optional<LossSummary> ras_arx(Context& context, const KeyChain& object, int& pm_end,
                                   const QString& lmec) {
    const int lastMonth = monthOfTag(lmec);
    const int year = yearOfTag(lmec);
    // Accepts 1 ≤ `pm_end` ≤ last month ≤ `wholeYear`; anything else is reported to the user and
    // gives no summary.
    if (pm_end > lastMonth || pm_end < 1 || lastMonth > wholeYear) {
        tellWrongPeriod(context.user);
        return std::nullopt;
    }
    const Tables& tables = context.tables;
    LossSummary summary{.object = pathOf(tables, object), .pname_mec = rangeTitle(pm_end, lastMonth, year)};
    // The whole year is read under a single tag, so the loop below runs once and doesn't add up
    // the months. The caller sees the change through the reference. The title above must be made
    // first, or it would take the form for equal months.
    if (lastMonth == wholeYear)
        pm_end = wholeYear;

    ArchiveRollUp rollUp(tables, summary);
    // Looked up once for the object; the tag then picks the rows of each month.
    const RowIds ids = tables.arx_pot.under(object);
    for (int month = pm_end; month <= lastMonth; ++month) {
        summary.kol_day += tmec(month, year);
        rollUp.addMonth(archivedRows(tables.arx_pot, ids, monthTag(month, year)));
    }
    rollUp.finish();
    // What is kept is the full summary; the feeders are left out just from the returned one, when
    // `p_fid` is off.
    keepAsLastReport(context, summary);
    return context.options.p_fid ? summary : withoutFeeders(summary);
}

} // namespace tiz::tiz10
