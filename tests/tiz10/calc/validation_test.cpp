// Every folder of validation/ is a case: the rows of one centre as <table>.csv, and beside them, row for row,
// <table>.expected.csv with the results that a separate program gave for them, to seven digits. Marks and
// graphs are those of the starter catalogues. A new case needs no code.

#include "platform/tables/csv.h"
#include "tiz10/calc/centre_run.h"
#include "tiz10/support/test_folder.h"

#include <QDir>
#include <gtest/gtest.h>

namespace tiz::tiz10 {
namespace {

constexpr double tolerance = 1e-6; // relative

void expectResults(const TableBase& table, const QString& path) {
    const std::vector<QStringList> lines = readCsv(path);
    ASSERT_EQ(std::ssize(lines) - 1, table.count());
    for (const RowId id : table.ids()) {
        for (qsizetype i = 0; i < lines[0].size(); ++i) {
            const double expected = lines[id][i].toDouble();
            EXPECT_NEAR(table.value(id, table.columns().named(lines[0][i])).toDouble(), expected,
                        tolerance * std::max(1e-3, std::abs(expected)))
                << path.toStdString() << ", row " << id << ", " << lines[0][i].toStdString();
        }
    }
}

TEST(Validation, ResultsAgreeWithASeparateCalculation) {
    const QFileInfoList cases = QDir(":/validation").entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot);
    ASSERT_FALSE(cases.isEmpty());
    for (const QFileInfo& entry : cases) {
        const QDir files(entry.filePath());
        TestFolder place;
        place.context.period = {.pm_top = 3, .pnom_god = 2024};
        place.context.options = {
            .pk_free = 0.8, .pt_sr = 5, .pigr = GraphKind::Current, .pk_pn = 1.05, .pk_px = 0.95};
        for (TableBase* table : place.folder.tables()) {
            if (files.exists(table->name() + ".csv"))
                appendCsv(*table, files.filePath(table->name() + ".csv"));
        }

        calculateCentre(place.context, place.tables.zentr[1].centreKey(), settingsPeriod(place.context));
        for (const TableBase* table : place.folder.tables()) {
            if (files.exists(table->name() + ".expected.csv"))
                expectResults(*table, files.filePath(table->name() + ".expected.csv"));
        }
    }
}

} // namespace
} // namespace tiz::tiz10
