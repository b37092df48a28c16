/*
 * Turns one sheet of an .xlsx file into an ImportedSheet. The constructor of SheetReader follows
 * the links from the package to the workbook and loads what cells refer to by index: the shared
 * strings and the kind of number behind each style. Then read goes through the rows and their
 * cells, working out positions that the file leaves out. Contradictory positions and unreadable
 * numbers end in XlsxPackage::reject, which throws, so a caller never receives half a sheet.
 */
#include "platform/workbook/xlsx_reader.h"

#include "platform/workbook/xlsx_package.h"

#include <QRegularExpression>
#include <QStringList>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <string_view>

namespace tiz {

namespace {

constexpr int lastSheetRow = 1'048'576;
constexpr int lastSheetColumn = 16'384;
constexpr int daysFrom1900To1904 = 1462; // between the two epochs that a workbook may count dates from

using Links = std::vector<XlsxPackage::Link>;

/// The row that a row's number or the digits of a cell's address give; nothing for what is no row of a sheet.
std::optional<int> sheetRowIn(std::string_view digits) {
    // Seven digits always fit an int, so from_chars below cannot overflow and its result needs no
    // check.
    constexpr std::size_t mostDigits = 7; // of the last row of a sheet
    // from_chars alone would stop at the first other character and take "12x" for row 12.
    if (digits.empty() || digits.size() > mostDigits ||
        !std::ranges::all_of(digits, [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    int number = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), number);
    return number >= 1 && number <= lastSheetRow ? std::optional(number) : std::nullopt;
}

struct CellPlace {
    int row = 0;
    int column = 0;
};

/// "AB12" is column 28 of row 12. Nothing for what names no cell of a sheet.
std::optional<CellPlace> placeIn(const char* address) {
    constexpr std::size_t mostLetters = 3; // of the last column of a sheet
    const std::string_view text = address;
    const std::size_t digitsAt = text.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    // Refuses "12" and "a1" (no capital letter in front), "ABCD1" (too many letters) and "ABC" (no
    // row).
    if (digitsAt == 0 || digitsAt > mostLetters || digitsAt == std::string_view::npos)
        return std::nullopt;
    const int column = ColumnRef(address).number;
    const std::optional<int> row = sheetRowIn(text.substr(digitsAt));
    // Three letters can still go too far: "XFD" is column 16384, the last, and "XFE" is 16385.
    if (!row || column > lastSheetColumn)
        return std::nullopt;
    return CellPlace{*row, column};
}

// The key chooses the field to search by, the type or the id. The first match counts, and no match
// gives an empty string.
QString targetOf(const Links& links, QString XlsxPackage::Link::*key, const QString& wanted) {
    const auto link = std::ranges::find(links, wanted, key);
    return link == links.end() ? QString() : link->target;
}

/// Characters that XML cannot carry are stored as _xHHHH_.
QString unescaped(const QString& text) {
    if (!text.contains("_x"))
        return text;
    static const QRegularExpression escape("_x([0-9A-Fa-f]{4})_");
    QString result;
    qsizetype copied = 0;
    // Decoded text is not searched again, so "_x005F_x000D_" becomes the literal text "_x000D_"
    // and not a carriage return.
    for (const QRegularExpressionMatch& match : escape.globalMatch(text)) {
        result +=
            text.mid(copied, match.capturedStart() - copied) + QChar(match.captured(1).toUShort(nullptr, 16));
        copied = match.capturedEnd();
    }
    return result + text.mid(copied);
}

/// A plain string, or the runs of a rich one joined.
QString stringOf(pugi::xml_node item) {
    QString text = childNamed(item, "t").child_value();
    // Only the runs are visited, so text in other children, such as phonetic hints, stays out of
    // the string.
    for (const pugi::xml_node run : childrenNamed(item, "r"))
        text += childNamed(run, "t").child_value();
    return unescaped(text);
}

NumberKind builtInKind(int formatId) {
    if (formatId >= 14 && formatId <= 17)
        return NumberKind::Date;
    if ((formatId >= 18 && formatId <= 21) || (formatId >= 45 && formatId <= 47))
        return NumberKind::Time;
    return formatId == 22 ? NumberKind::DateTime : NumberKind::Plain;
}

NumberKind customKind(const QString& formatCode) {
    // Quoted text, a character after a backslash, "_" or "*", and brackets such as "[red]" are
    // dropped, or the "d" of "[red]0.00" would make a date of a plain number. Brackets of hours or
    // seconds such as "[h]" stay, as they do mean a time.
    static const QRegularExpression literals(R"("[^"]*"|[\\_*].|\[(?![hs]+\])[^\]]*\])");
    const QString code = formatCode.left(255).toLower().remove(literals);
    // "m" decides nothing, since it may be months or minutes: "dd.mm" is known by its "d" and
    // "mm:ss" by its "s".
    const bool date = code.contains('d') || code.contains('y');
    const bool time = code.contains('h') || code.contains('s');
    if (date)
        return time ? NumberKind::DateTime : NumberKind::Date;
    return time ? NumberKind::Time : NumberKind::Plain;
}

/// Reads a sheet with the help of what the sheets of a workbook share: strings and number formats.
class SheetReader {
public:
    explicit SheetReader(const QString& path) : package_(path) {
        const QString bookName = targetOf(package_.linksOf({}), &XlsxPackage::Link::type, "officeDocument");
        book_ = package_.part(bookName);
        // Must be set before the two calls below, because optionalPart searches these links.
        links_ = package_.linksOf(bookName);
        countsFrom1904_ = childNamed(book_.document_element(), "workbookPr").attribute("date1904").as_bool();
        readStrings();
        readNumberKinds();
    }

    ImportedSheet read(int sheetNumber) const {
        const pugi::xml_document document = package_.part(sheetPartName(sheetNumber));
        const pugi::xml_node data = childNamed(document.document_element(), "sheetData");
        if (!data)
            package_.reject();
        ImportedSheet sheet;
        // One place more than there are rows, so that row numbers, which begin at 1, serve as
        // indexes. The columns are marked in the same way.
        std::vector<bool> given(lastSheetRow + 1);
        std::vector<bool> columnsGiven(lastSheetColumn + 1);
        int number = 0;
        for (const pugi::xml_node row : childrenNamed(data, "row")) {
            // Holds the number of the previous row until it is replaced: after row 5, a row
            // without a number becomes 6. Rows may come in any order, but not twice.
            number = rowNumberOf(row, number);
            if (given[number])
                package_.reject(QString("строка %1 записана дважды").arg(number));
            given[number] = true;
            readRow(row, number, sheet, columnsGiven);
        }
        return sheet;
    }

private:
    // A workbook may do without such a part. The empty document then has no children to visit, and
    // the list read from it stays empty.
    pugi::xml_document optionalPart(const QString& type) const {
        const QString name = targetOf(links_, &XlsxPackage::Link::type, type);
        return name.isEmpty() ? pugi::xml_document() : package_.part(name);
    }

    void readStrings() {
        const pugi::xml_document document = optionalPart("sharedStrings");
        // Empty strings are kept too, since cells name a string by its position.
        for (const pugi::xml_node item : childrenNamed(document.document_element(), "si"))
            strings_ << stringOf(item);
    }

    void readNumberKinds() {
        const pugi::xml_document document = optionalPart("styles");
        const pugi::xml_node styles = document.document_element();
        std::map<int, NumberKind> custom;
        for (const pugi::xml_node format : childrenNamed(childNamed(styles, "numFmts"), "numFmt"))
            custom[format.attribute("numFmtId").as_int()] =
                customKind(format.attribute("formatCode").value());
        for (const pugi::xml_node style : childrenNamed(childNamed(styles, "cellXfs"), "xf")) {
            const int id = style.attribute("numFmtId").as_int();
            // The position in this list is the style number that cells carry. A format defined in
            // the file takes precedence over the built-in one of the same id.
            kindsByStyle_ << (custom.contains(id) ? custom[id] : builtInKind(id));
        }
    }

    QString sheetPartName(int number) const {
        const auto sheets = childrenNamed(childNamed(book_.document_element(), "sheets"), "sheet");
        if (number < 1 || number > std::ssize(sheets))
            package_.reject();
        // Matches "r:id" under whatever prefix, but not "sheetId", whose local name is longer.
        const pugi::xml_attribute id = sheets[number - 1].find_attribute(
            [](pugi::xml_attribute attribute) { return localName(attribute.name()) == "id"; });
        return targetOf(links_, &XlsxPackage::Link::id, id.value());
    }

    /// A row without a number follows the previous one.
    int rowNumberOf(pugi::xml_node row, int previous) const {
        const pugi::xml_attribute given = row.attribute("r");
        if (!given) {
            // The next number would lie outside the sheet and past the end of the marks in read.
            if (previous == lastSheetRow)
                package_.reject();
            return previous + 1;
        }
        const std::optional<int> number = sheetRowIn(given.value());
        if (!number) {
            const QString after = previous == 0 ? QString() : QString(" после строки %1").arg(previous);
            // Both values go into one call of arg, so a "%2" inside the file's own text is not
            // taken for a placeholder.
            package_.reject(QString("неверный номер строки \"%1\"%2").arg(QString(given.value()), after));
        }
        return *number;
    }

    /// Two cells of one column would leave only the second, so a file with them is refused. `given` marks the
    /// columns of the row's cells while it is read, and none before or after.
    void readRow(pugi::xml_node row, int number, ImportedSheet& sheet, std::vector<bool>& given) const {
        std::vector<int> columns; // of the cells so far
        for (const pugi::xml_node node : childrenNamed(row, "c")) {
            const int column = columnOf(node, number, columns.empty() ? 0 : columns.back());
            if (given[column]) {
                const pugi::xml_attribute address = node.attribute("r");
                package_.reject(QString("в строке %1, столбце %2 записаны две ячейки%3")
                                    .arg(number)
                                    .arg(column)
                                    .arg(address ? QString(": \"%1\"").arg(address.value()) : QString()));
            }
            given[column] = true;
            columns.push_back(column);
            // A blank cell is not stored, but it has been marked and counted above, so it still
            // takes part in the check for duplicates and sets the place of a following cell
            // without an address.
            if (ImportedCell cell = cellOf(node); !cell.value.isEmpty())
                sheet.set(number, column, std::move(cell));
        }
        // Takes back only the marks of this row, which spares clearing all 16384 columns for every
        // row.
        for (const int column : columns)
            given[column] = false;
    }

    /// A cell without an address follows the previous one. An address must name a cell of its own row.
    int columnOf(pugi::xml_node cell, int row, int previous) const {
        const pugi::xml_attribute address = cell.attribute("r");
        if (!address) {
            if (previous == lastSheetColumn)
                package_.reject();
            return previous + 1;
        }
        const std::optional<CellPlace> place = placeIn(address.value());
        if (!place) {
            // The address is unusable as a whole, but its letters may still tell the column for
            // the message; otherwise the place after the previous cell is named.
            const int column = ColumnRef(address.value()).number;
            package_.reject(QString("в строке %1, столбце %2 неверный адрес ячейки \"%3\"")
                                .arg(row)
                                .arg(column >= 1 && column <= lastSheetColumn ? column : previous + 1)
                                .arg(address.value()));
        }
        // "B7" inside row 8 is refused, as it is unclear which of the two rows is meant.
        if (place->row != row)
            package_.reject(QString("в строке %1, столбце %2 адрес ячейки \"%3\" указывает на строку %4")
                                .arg(row)
                                .arg(place->column)
                                .arg(address.value())
                                .arg(place->row));
        return place->column;
    }

    ImportedCell cellOf(pugi::xml_node cell) const {
        const std::string_view type = cell.attribute("t").as_string("n");
        const QByteArray stored = childNamed(cell, "v").child_value();
        if (type == "inlineStr")
            return {stringOf(childNamed(cell, "is"))};
        // Formula text, error codes and dates written out as text are passed on as strings,
        // without conversion to a number.
        if (type == "str" || type == "e" || type == "d")
            return {unescaped(stored)};
        if (stored.isEmpty()) { // a formula that was never computed must not pass for a blank, which is 0
            const pugi::xml_node formula = childNamed(cell, "f");
            return {formula ? "=" + QString(formula.child_value()) : QString()};
        }
        // From here on the stored text must be a number, for a shared string as well, where it is
        // the index.
        const double number = numberOf(stored);
        if (type == "s")
            return {sharedString(number)};
        // A style number outside the list gives a plain number and does not refuse the file.
        const NumberKind kind = kindsByStyle_.value(cell.attribute("s").as_int(), NumberKind::Plain);
        const bool hasDate = kind == NumberKind::Date || kind == NumberKind::DateTime;
        // A time alone has no day to shift. In a workbook that counts from 1904, a date stored as
        // 0 becomes 1462, which is 1 January 1904 counted from 1900.
        return {hasDate && countsFrom1904_ ? number + daysFrom1900To1904 : number, kind};
    }

    double numberOf(const QByteArray& stored) const {
        bool sound = false;
        const double number = stored.toDouble(&sound);
        if (!sound || !std::isfinite(number))
            package_.reject();
        return number;
    }

    QString sharedString(double index) const {
        // Compared as a double, because converting one that does not fit an integer is undefined.
        // This also refuses any index when the workbook has no shared strings.
        if (index < 0 || index >= static_cast<double>(strings_.size()))
            package_.reject();
        return strings_[static_cast<qsizetype>(index)];
    }

    XlsxPackage package_;
    pugi::xml_document book_;
    // The links of the workbook part, not of the package: sheets, strings and styles are found
    // through them.
    Links links_;
    bool countsFrom1904_ = false;
    QStringList strings_;
    QList<NumberKind> kindsByStyle_;
};

} // namespace

// Each call opens the file and loads its strings and styles anew; nothing is kept between calls.
ImportedSheet readSheet(const QString& path, int sheetNumber) {
    return SheetReader(path).read(sheetNumber);
}

} // namespace tiz
