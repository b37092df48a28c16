// How long the user waits for a long report and for a large workbook.

#include "platform/report/forms/report_preview.h"
#include "platform/workbook/sheet_table.h"
#include "platform/workbook/xlsx_writer.h"
#include "support/measure.h"
#include "support/temp_folder.h"

#include <QApplication>

using namespace tiz;

namespace {

QString nameOf(int row) {
    return QString("Фидер %1").arg(row);
}

// Gives neighbouring cells different figures without random numbers, so each run formats the same
// text: row 2, column 3 gives 1.462 + 3 = 4.462.
double figureOf(int row, int column) {
    return row * 0.731 + column;
}

void previewReport(int rows, int columns) {
    ReportTable table{.columns = std::vector<ReportColumn>(columns, {"в линиях", 3, "Потери, тыс.кВтч"})};
    for (int row = 0; row < rows; ++row) {
        // The name fills column 0 and the figures start at column 1, so 16 columns mean one name
        // and 15 figures.
        std::vector<ReportCell> cells{nameOf(row)};
        for (int column = 1; column < columns; ++column)
            cells.emplace_back(figureOf(row, column));
        table.add(std::move(cells));
    }
    ReportPreview preview({.title = "Потери", .orientation = PageOrientation::Landscape, .tables = {table}});
    preview.show();
    // show() by itself leaves the painting to an event loop, which does not run here. grab()
    // renders the widget at once, inside the timed call.
    preview.grab();
}

void writeSheet(const QString& path, int rows, int columns) {
    std::vector<SheetColumn<int>> described{{{{1, "Фидер"}}, nameOf}};
    // The column is captured by value, because the function is called after this loop has ended.
    for (int column = 1; column < columns; ++column)
        described.push_back({{{1, "Потери"}}, [column](int row) { return figureOf(row, column); }, "0.000"});
    Workbook workbook;
    SheetTable<int> table(workbook.addSheet("Потери"), 2, described);
    for (int row = 0; row < rows; ++row)
        table.add(row);
    writeWorkbook(workbook, path);
}

} // namespace

int main(int argc, char** argv) {
    // Qt reads the platform when the application object is constructed, so this must come first.
    // Offscreen needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QApplication application(argc, argv);
    const TempFolder folder;
    const QString path = folder.filePath("large.xlsx");

    printFigure("preview a report of 3,000 x 16", secondsOf([] { previewReport(3000, 16); }), 1);
    printFigure("write a sheet of 100,000 x 20", secondsOf([&] { writeSheet(path, 100'000, 20); }), 5);
}
