#pragma once

#include <QString>
#include <QStringList>

#include <concepts>
#include <optional>
#include <utility>
#include <vector>

namespace tiz {

/// What a report shows in one cell: nothing, a number or a text.
struct ReportCell {
    ReportCell() = default;
    ReportCell(double value) : number(value) {}
    ReportCell(std::integral auto value) : number(static_cast<double>(value)) {}
    ReportCell(QString value) : text(std::move(value)) {}
    ReportCell(const char* value) : text(value) {}
    /// A number with decimals of its own, where the rows of a column hold different quantities.
    ReportCell(double value, int ownDecimals) : number(value), decimals(ownDecimals) {}

    std::optional<double> number;
    std::optional<int> decimals;
    QString text;
};

/// A column of a report. Widths follow from the contents; numbers stand right, texts left.
struct ReportColumn {
    QString heading = {}; ///< with its unit, as in "Длина, км"; wraps between words and after a hyphen
    int decimals = 0;
    QString group = {}; ///< upper heading, shared by the neighbouring columns that name the same

    /// The cell as it is printed.
    QString format(const ReportCell& cell) const;
};

enum class RowStyle {
    Plain,
    Minor,    ///< italic: bounds, shares, remarks
    Heading,  ///< bold on a tint; never the last row of a page
    Subtotal, ///< bold
    Total,    ///< bold on grey, between strong rules
};

/// One row of a table. Missing cells are empty, and a row of a single cell runs across the table.
struct ReportRow {
    std::vector<ReportCell> cells;
    RowStyle style = RowStyle::Plain;
};

/// A table whose headings are repeated on every page.
struct ReportTable {
    QString caption = {};
    std::vector<ReportColumn> columns = {}; ///< none: the rows are free lines of text, without rules
    std::vector<ReportRow> rows = {};
    bool fixedPitch = false; ///< for lines that are aligned with blanks

    void add(std::vector<ReportCell> cells, RowStyle style = RowStyle::Plain);
    /// Adds a text that runs across the table.
    void addLine(const QString& text, RowStyle style = RowStyle::Heading);
    /// The printed text of a cell; `row` and `column` count from 0.
    QString text(size_t row, size_t column) const;
};

/// A table without headings for rows of a label and its value: `add({"Длина, км", {length, 2}})`.
ReportTable labelledValues(const QString& caption = {});

/// Free lines of text.
ReportTable textLines(const QStringList& lines, const QString& caption = {});

enum class PageOrientation { Portrait, Landscape };

/// A printed report as plain data, a snapshot that refers to no table. Every page carries the title, the
/// object, the period, the date and its number. report_layout.h fills tables from typed rows.
struct Report {
    QString layout = {}; ///< name of the layout, such as "poteri"
    QString title = {};
    QString object = {}; ///< what the report is about
    QString period = {};
    PageOrientation orientation = PageOrientation::Portrait;
    std::vector<ReportTable> tables = {};
    QStringList footer = {}; ///< lines after the last table

    /// Everything that the report says: a line for each row, with " | " between the cells.
    QString plainText() const;
};

} // namespace tiz
