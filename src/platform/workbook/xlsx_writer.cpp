#include "platform/workbook/xlsx_writer.h"

#include "platform/base/disk.h"
#include "platform/base/fault.h"
#include "platform/base/files.h"
#include "platform/workbook/column_widths.h"
#include "platform/workbook/exact_numbers.h"
#include "platform/workbook/sheet.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <xlsxwriter.h>

#include <algorithm>
#include <clocale>
#include <cmath>
#include <numeric>
#include <unordered_map>

namespace tiz {

namespace {

constexpr int longestSheetName = 31;
constexpr int longestText = 32'767;
constexpr double uprightPageWidth = 100; // characters that fit an upright page
constexpr double lineSpacing = 1.3;      // font sizes
constexpr uint8_t paperA4 = 9;

lxw_color_t colourOf(Rgb colour) {
    const auto code = static_cast<lxw_color_t>(colour.red << 16 | colour.green << 8 | colour.blue);
    return code == 0 ? lxw_color_t{LXW_COLOR_BLACK} : code; // the library takes 0 for "not set"
}

void setFont(lxw_format* format, const CellStyle& style) {
    format_set_font_name(format, "Arial");
    format_set_font_size(format, style.fontSize);
    if (style.bold)
        format_set_bold(format);
    if (style.italic)
        format_set_italic(format);
    if (style.colour)
        format_set_font_color(format, colourOf(*style.colour));
}

void setAlignment(lxw_format* format, const CellStyle& style) {
    constexpr uint8_t alignments[] = {LXW_ALIGN_NONE, LXW_ALIGN_LEFT, LXW_ALIGN_CENTER, LXW_ALIGN_RIGHT};
    format_set_align(format, alignments[static_cast<int>(style.alignment)]);
    if (style.middle)
        format_set_align(format, LXW_ALIGN_VERTICAL_CENTER);
    if (style.wrap)
        format_set_text_wrap(format);
}

void setLines(lxw_format* format, const CellStyle& style) {
    const auto line = [](bool drawn) { return drawn ? LXW_BORDER_THIN : LXW_BORDER_NONE; };
    format_set_top(format, line(style.lineAbove));
    format_set_bottom(format, style.heavyLineBelow ? LXW_BORDER_MEDIUM : line(style.lineBelow));
    format_set_left(format, line(style.lineLeft));
    format_set_right(format, line(style.lineRight));
}

/// Hands one sheet, row by row, to libxlsxwriter, which counts rows and columns from 0.
class SheetWriter {
public:
    SheetWriter(lxw_workbook* book, lxw_worksheet* target, const Sheet& sheet)
        : book_(book), target_(target), sheet_(sheet), setup_(sheet.setup()) {}

    /// Tells whether every cell found its place.
    bool write() {
        const std::vector<double> widths = columnWidths(sheet_);
        for (lxw_col_t column = 0; column < widths.size(); ++column)
            worksheet_set_column(target_, column, column, widths[column], formatOf(sheet_.rowStyle(0)));
        setUpView();
        setUpPrinting(std::accumulate(widths.begin(), widths.end(), 0.0));
        const int lastSized = setup_.heights.empty() ? 0 : setup_.heights.rbegin()->first;
        for (int row = 1; row <= std::max(sheet_.lastRow(), lastSized); ++row) {
            if (!writeRow(row))
                return false;
        }
        return true;
    }

private:
    void setUpView() {
        if (setup_.frozenRows > 0 || setup_.frozenColumns > 0)
            worksheet_freeze_panes(target_, setup_.frozenRows, setup_.frozenColumns);
        worksheet_set_selection(target_, setup_.selectedRow - 1, 0, setup_.selectedRow - 1, 0);
    }

    void setUpPrinting(double width) {
        worksheet_set_paper(target_, paperA4);
        worksheet_set_margins(target_, 0.5, 0.4, 0.6, 0.6);
        worksheet_fit_to_pages(target_, 1, 0);
        if (width > uprightPageWidth)
            worksheet_set_landscape(target_);
        if (setup_.frozenRows > 0)
            worksheet_repeat_rows(target_, 0, setup_.frozenRows - 1);
    }

    /// Spreadsheet programs do not make room for a text of several lines by themselves.
    double fittedHeight(int row) const {
        double height = LXW_DEF_ROW_HEIGHT;
        for (int column = 1; column <= sheet_.lastColumn(row); ++column) {
            if (const auto breaks = static_cast<int>(sheet_.value(row, column).text().count('\n'));
                breaks > 0)
                height = std::max(height, (breaks + 1) * sheet_.style(row, column).fontSize * lineSpacing);
        }
        return height;
    }

    bool writeRow(int row) {
        const double height = setup_.heights.contains(row) ? setup_.heights.at(row) : fittedHeight(row);
        if (height != LXW_DEF_ROW_HEIGHT || sheet_.rowStyle(row) != CellStyle{})
            worksheet_set_row(target_, row - 1, height, formatOf(sheet_.rowStyle(row)));
        for (int column = 1; column <= sheet_.lastColumn(row); ++column) {
            if (writeCell(row, column) != LXW_NO_ERROR)
                return false;
        }
        return true;
    }

    lxw_error writeCell(int row, int column) {
        const CellValue& value = sheet_.value(row, column);
        lxw_format* format = formatOf(sheet_.style(row, column));
        if (value.isEmpty())
            return worksheet_write_blank(target_, row - 1, column - 1, format);
        if (value.isNumber() && std::isfinite(value.number()))
            return worksheet_write_number(target_, row - 1, column - 1, value.number(), format);
        const QString text = value.isNumber() ? "#ЧИСЛО!" : value.text().left(longestText);
        return worksheet_write_string(target_, row - 1, column - 1, text.toUtf8().constData(), format);
    }

    lxw_format* formatOf(const CellStyle& style) {
        lxw_format*& format = formats_[&style];
        if (!format) {
            format = workbook_add_format(book_);
            setFont(format, style);
            setAlignment(format, style);
            setLines(format, style);
            if (style.fill)
                format_set_bg_color(format, colourOf(*style.fill));
            if (!style.format.empty())
                format_set_num_format(format, style.format.c_str());
        }
        return format;
    }

    lxw_workbook* book_;
    lxw_worksheet* target_;
    const Sheet& sheet_;
    const SheetSetup& setup_;
    std::unordered_map<const CellStyle*, lxw_format*> formats_;
};

/// The library can pass each row on to the disk instead of keeping a second copy of all cells, which saves a
/// third of the time. Texts are then not shared between cells, so short sheets keep the usual form.
bool isWorthStreaming(const Workbook& workbook) {
    constexpr int longSheet = 5000; // rows
    return std::ranges::any_of(workbook.sheets(),
                               [](const Sheet& sheet) { return sheet.lastRow() >= longSheet; });
}

/// Writes the workbook as `path`, keeping the library's own temporary files in `scratch`. The library opens
/// files with the C library, which takes names in the system's 8-bit encoding: on Windows that is not UTF-8.
bool writeFile(const Workbook& workbook, const QString& path, const QString& scratch) {
    // The library prints numbers with printf, and Qt has given that the user's decimal comma.
    std::setlocale(LC_NUMERIC, "C");
    QByteArray scratchName = QFile::encodeName(QDir::toNativeSeparators(scratch));
    lxw_workbook_options options{.constant_memory = isWorthStreaming(workbook), .tmpdir = scratchName.data()};
    lxw_workbook* book =
        workbook_new_opt(QFile::encodeName(QDir::toNativeSeparators(path)).constData(), &options);
    if (!book)
        return false;
    bool complete = true;
    for (const Sheet& sheet : workbook.sheets()) {
        const QByteArray name = sheet.name().left(longestSheetName).toUtf8();
        lxw_worksheet* target = workbook_add_worksheet(book, name.isEmpty() ? nullptr : name.constData());
        complete = complete && target && SheetWriter(book, target, sheet).write();
    }
    if (workbook_close(book) != LXW_NO_ERROR || !complete)
        return false;
    writeExactNumbers(path, workbook);
    return true;
}

} // namespace

void writeWorkbook(const Workbook& workbook, const QString& path) {
    const QTemporaryDir scratch;
    const QString draft = scratch.filePath("draft.xlsx");
    forgetLastFailure();
    if (!scratch.isValid() || !writeFile(workbook, draft, scratch.path()))
        throw lastLibraryRefusal(
            QDir::tempPath()); // the draft is ours, but the folder of drafts is the user's
    replaceFile(path, readFile(draft));
}

} // namespace tiz
