/*
 * Checks how a report is laid out, split into pages, printed and previewed. One generated report
 * with twenty columns serves nearly all the tests; only its number of rows changes, which decides
 * where pages end and how large the numbers in the total row are. Layout is checked by measuring
 * text with the fonts it chose, printing by counting pages in a PDF, and the preview by clicking
 * its buttons.
 */
#include "platform/base/files.h"
#include "platform/report/forms/pages_view.h"
#include "platform/report/forms/report_preview.h"
#include "platform/report/forms/report_printing.h"
#include "platform/report/report_layout.h"
#include "support/printers.h"
#include "support/temp_folder.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QMessageBox>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTest>
#include <QTimer>
#include <QToolButton>

namespace tiz {
namespace {

/// Twenty columns: a name and large numbers under two-level headings.
Report wideReport(int rows) {
    ReportLayout<int> layout{
        {"Фидер", [](int row) { return QString("Фидер %1 на деревню Дальнюю").arg(row); }}};
    // Columns 0 to 8 share the first upper heading and 9 to 18 the second.
    for (int column = 0; column < 19; ++column) {
        layout.add(
            column < 9 ? "Потери электроэнергии, тыс.кВтч" : "Отпуск, тыс.кВтч",
            {{column % 2 ? "в трансфор-маторах" : "в линиях", [](int row) { return row * 98.7654; }, 3}});
    }
    ReportTable table = layout.table(std::views::iota(0, rows));
    // The total row uses the same functions with the row number after the last: for 100 rows its
    // numbers are 100 × 98.7654 = 9876.540, the largest in the table.
    table.add(layout.cells(rows), RowStyle::Total);
    return {"poteri", "Потери электроэнергии", "ПС Северная", "за март", PageOrientation::Landscape, {table}};
}

TEST(ReportPages, AWideTableFitsThePageWithNoNumberBroken) {
    const Report report = wideReport(100);
    const ReportTable& table = report.tables[0];
    const TableLayout layout(table, 2770);

    EXPECT_EQ(table.text(100, 19), "9876.540");
    EXPECT_NEAR(layout.edges().back(), 2770, 0.01);
    // Column 0 holds the name, which may wrap; a number has to fit on one line.
    for (size_t column = 1; column < 20; ++column) {
        EXPECT_LE(QFontMetricsF(layout.font(RowStyle::Total)).horizontalAdvance(table.text(100, column)),
                  layout.cellWidth(table.rows[100], column) - 2 * cellPaddingX);
    }
    // Twenty headings of single columns and the two upper ones, each merged over its neighbours.
    EXPECT_EQ(layout.headings().size(), 20 + 2);
}

TEST(ReportPages, WrappingLosesNoLetter) {
    const QString text = "Неверная марка трансфор-матора " + QString(40, u'Ж') + "\nконец";
    const QFont font = reportFont(32);
    const QStringList lines = wrapText(text, font, 300);

    // A break may swallow a blank or stand for the line feed, so both sides are compared without
    // blanks.
    EXPECT_EQ(lines.join("").remove(' '), text.simplified().remove(' '));
    for (const QString& line : lines)
        EXPECT_LE(QFontMetricsF(font).horizontalAdvance(line.trimmed()), 301) << line;
}

TEST(ReportPages, NeitherTheLastRowNorTheClosingLinesStandAloneOnAPage) {
    for (int rows = 1; rows < 120; ++rows) {
        // With rows = 1 the table is the total row alone, hence the min below.
        Report report = wideReport(rows - 1); // and the total row
        report.footer = {"Первая строка после таблицы", "Вторая строка после таблицы"};
        const ReportPages pages(report);
        const int last = pages.count() - 1;
        EXPECT_EQ(pages.rowsOn(last, 1), 2) << rows << " rows";
        EXPECT_GE(pages.rowsOn(last, 0), std::min(rows, 2)) << rows << " rows";
    }
}

TEST(ReportPages, PrintsTheChosenPages) {
    const TempFolder folder;
    const ReportPages pages(wideReport(200));
    QPrinter printer;
    printer.setOutputFileName(folder.filePath("report.pdf"));
    preparePrinter(printer, pages);
    printer.setFromTo(2, 3);

    ASSERT_GT(pages.count(), 3);
    ASSERT_TRUE(printReport(printer, pages));
    // The line feed keeps the PDF's "/Type /Pages" node out of the count.
    EXPECT_EQ(readFile(printer.outputFileName()).count("/Type /Page\n"), 2);
    // Even an empty report has one page.
    EXPECT_EQ(ReportPages({}).count(), 1);
}

TEST(ReportPreview, TurnsPagesZoomsAndClosesOnEscape) {
    ReportPreview preview(wideReport(200));
    preview.show();
    // The cast is unchecked: it relies on the pages view being the scroll area that findChild
    // meets first.
    auto* view = static_cast<PagesView*>(preview.findChild<QAbstractScrollArea*>());
    const auto press = [&](const QString& tip) {
        for (QToolButton* button : preview.findChildren<QToolButton*>()) {
            if (button->toolTip() == tip)
                button->click();
        }
    };

    press("Последняя страница");
    press("Предыдущая страница");
    // Pages count from 0: the last is count - 1, and one step back gives count - 2.
    EXPECT_EQ(view->currentPage(), preview.pages().count() - 2);
    const int zoom = view->zoom();
    press("Увеличить");
    EXPECT_GT(view->zoom(), zoom);
    EXPECT_EQ(view->currentPage(), preview.pages().count() - 2);
    QTest::keyClick(view, Qt::Key_Escape);
    EXPECT_FALSE(preview.isVisible());
}

TEST(ReportPreview, SaysWhatToDoWhenTheSystemHasNoPrinter) {
    if (!QPrinterInfo::availablePrinters().isEmpty())
        GTEST_SKIP() << "this system has a printer";
    ReportPreview preview(wideReport(2));
    preview.show();
    QString told;
    // Must be set before the click, which does not return while the modal box is open; the timer
    // fires in the box's own event loop and closes it. If no box appears, told stays empty and the
    // comparison fails.
    QTimer::singleShot(0, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            told = box->text();
            box->accept();
        }
    });
    for (QToolButton* button : preview.findChildren<QToolButton*>())
        if (button->text() == "Печать...")
            button->click();
    EXPECT_EQ(told,
              "В системе нет ни одного принтера.\nУстановите или подключите принтер в настройках системы.");
}

} // namespace
} // namespace tiz
