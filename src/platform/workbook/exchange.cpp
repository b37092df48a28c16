/*
 * Finishes the look of exchange sheets on the way out and checks them on the way back in. For an
 * import, `exchangeRecords` cuts the records out of the sheet, `fitsColumns` compares the headings
 * and hands over to `fitsData` for the cells, and `holdsNoRepeatedKey` counts the keys. The checks
 * change no data: they answer yes or no, and a refusal goes through `refuseImport`, which tells
 * the user. They share the layout of headings in row 1 and records from row 2 without gaps, from
 * which the row numbers in the messages are worked out.
 */
#include "platform/workbook/exchange.h"

#include "platform/base/dates.h"
#include "platform/base/text.h"
#include "platform/base/user.h"

#include <cmath>
#include <limits>
#include <map>

namespace tiz {

QString exchangeFooter() {
    return "Данные, отмеченные розовым цветом не должны меняться! В числовых полях должны задаваться нули вместо пробелов. Дата вывода: " +
           todayText();
}

void finishExchangeSheet(Sheet& sheet, int columns, int lastRow, const ExchangeLook& look) {
    sheet.cells(1, 1, 1, columns).fontSize(9).wrapCentred();
    sheet.setHeight(1, 60);
    sheet.freeze(1);
    sheet.selectRow(2);
    sheet.keepNumbersExact(); // an unchanged round trip changes nothing

    sheet.cells(2, 1, 2, columns).lineAbove();
    sheet.cells(1, 1, lastRow, look.keyColumns).lineRight();
    sheet.cells(1, 1, lastRow, columns).lineRight().lineBelow();

    // The last footer line stands two rows under the data. With data down to row 10, one line goes
    // to row 12 and leaves row 11 empty, and two lines take rows 11 and 12. A third would
    // overwrite row 10.
    const int lastFooterRow = look.footer.isEmpty() ? lastRow : lastRow + 2;
    for (int row = lastFooterRow - static_cast<int>(look.footer.size()); const QString& line : look.footer)
        sheet.cell(++row, "A").set(line);
    // The key colour is laid last and runs from the heading down through the footer rows.
    sheet.cells(1, 1, lastFooterRow, look.keyColumns).colour(palette::magenta);
}

void writeNothingToExport(Sheet& sheet) {
    sheet.cell("A1").set(" Нет информации для вывода").bold();
}

bool ValueLimits::allows(double value) const {
    // With limits 0 to 1 and `aboveLowest`, 0 is refused and 1 allowed. With `whole`, 2.5 is
    // refused because it differs from its truncation, 2. NaN fails the comparisons and is refused.
    return (aboveLowest ? value > lowest : value >= lowest) && value <= highest &&
           (!whole || value == std::trunc(value));
}

QString ValueLimits::text() const {
    if (whole)
        return QString("целое число от %1 до %2").arg(lowest).arg(highest);
    return QString(aboveLowest ? "больше %1 и не больше %2" : "от %1 до %2").arg(lowest).arg(highest);
}

QString cellPlace(int row, int column) {
    return QString("В строке %1, столбце %2").arg(row).arg(column);
}

bool refuseImport(User& user, const QString& reason) {
    user.tell(reason + "\nДанные не изменены.");
    return false;
}

namespace {

/// Checks each cell of the rows from 2 down to `lastRow` with `fault`, which tells what is wrong with it, if
/// anything.
template <class Check>
bool holdsNoFault(User& user, const ImportedSheet& sheet, int lastRow,
                  const std::vector<ExpectedColumn>& columns, const Check& fault) {
    // Goes row by row and stops at the first fault, so the user hears of one cell only.
    for (int row = 2; row <= lastRow; ++row) {
        for (int column = 1; column <= std::ssize(columns); ++column) {
            // Sheet columns count from 1 and the vector from 0: the cell in column 3 is checked
            // against `columns[2]`.
            if (const std::optional<QString> found = fault(sheet.row(row)[column], columns[column - 1]))
                return refuseImport(user, cellPlace(row, column) + *found);
        }
    }
    return true;
}

std::optional<QString> textForNumber(const ImportedCell& cell, const ExpectedColumn& column) {
    // A blank passes, since `readsAsNumber` accepts it; whether it may stand is decided by
    // `missingNumber` and `blankForNumber`.
    if (column.numeric && !cell.readsAsNumber())
        return QString(" вместо числа задан текст \"%1\".").arg(cell.text());
    return std::nullopt;
}

/// The sheet's footer asks for zeros in place of blanks.
std::optional<QString> blankForNumber(const ImportedCell& cell, const ExpectedColumn& column) {
    if (column.numeric && cell.isBlank())
        return QString(" не задано число.");
    return std::nullopt;
}

/// A blank or a text is the concern of the checks above.
std::optional<QString> outsideLimits(const ImportedCell& cell, const ExpectedColumn& column) {
    // `numberRead` gives 0 for a blank, so blanks are taken out first. Otherwise limits of 1 to 4
    // would refuse a blank as 0, even where blanks are allowed.
    const std::optional<double> number = cell.isBlank() ? std::nullopt : cell.numberRead();
    if (!column.limits || !number || column.limits->allows(*number))
        return std::nullopt;
    return QString(" задано недопустимое значение: %1 = %2, а нужно %3.")
        .arg(column.limits->what, cell.text(), column.limits->text());
}

/// Trailing blanks are dropped as the text is read.
std::optional<QString> tooLongText(const ImportedCell& cell, const ExpectedColumn& column) {
    const QString text = trimRight(cell.text());
    // The length is counted in UTF-16 units, and a number is measured by its text: 110 takes
    // three.
    if (column.width == 0 || text.size() <= column.width)
        return std::nullopt;
    return QString(" задан текст длиннее %1 знаков: \"%2\".").arg(column.width).arg(text);
}

std::optional<QString> missingNumber(const ImportedCell& cell, const ExpectedColumn& column) {
    if (column.required && cell.isBlank())
        return QString(" не задан номер.");
    return std::nullopt;
}

QString rangeText(const KeyRange& range) {
    // The highest `int` stands for no upper bound, so the message names the lowest alone.
    if (range.highest == std::numeric_limits<int>::max())
        return QString("не меньше %1").arg(range.lowest);
    return QString("от %1 до %2").arg(range.lowest).arg(range.highest);
}

/// A blank key is the concern of `missingNumber`.
std::optional<QString> impossibleKey(const ImportedCell& cell, const ExpectedColumn& column) {
    if (!column.key || cell.isBlank())
        return std::nullopt;
    const std::optional<double> number = cell.numberRead();
    if (!number)
        return std::nullopt;
    // For a range from 1 up, 7 and the text "7" pass, while 0 and 2.5 are refused. The comparison
    // is made in `double`, so a number too large for an `int` is refused here without being
    // converted.
    if (*number == std::trunc(*number) && *number >= column.key->lowest && *number <= column.key->highest)
        return std::nullopt;
    return QString(" вместо номера задано \"%1\": нужно целое число %2.")
        .arg(cell.text(), rangeText(*column.key));
}

/// Why a cell that ends the records of a sheet cannot end them.
QString faultOfStop(const ImportedCell& stop) {
    // Blanks must be tested first, because `readsAsNumber` accepts them too. What passes both
    // tests is a 0 that ended the records.
    if (stop.isBlank())
        return " не задан номер.";
    if (!stop.readsAsNumber())
        return QString(" вместо числа задан текст \"%1\".").arg(stop.text());
    return QString(" вместо номера задано \"%1\".").arg(stop.text());
}

/// The key of a record as the message names it; "1,0" and 1 are the same number.
QString keyText(const ImportedRow& record, int keyColumns) {
    QStringList cells;
    for (int column = 1; column <= keyColumns; ++column) {
        const ImportedCell cell = record[column];
        const std::optional<double> number = cell.numberRead();
        // Numbers are brought to one spelling, since the result serves as the map key by which
        // repeats are found as well as in the message.
        cells << (number ? QString::number(*number, 'g', 15) : cell.text().trimmed());
    }
    return cells.join(", ");
}

} // namespace

std::optional<std::vector<ImportedRow>> exchangeRecords(User& user, const ImportedSheet& sheet,
                                                        ColumnRef keyColumn, bool zeroEnds) {
    std::vector<ImportedRow> records = sheet.keyedRows(keyColumn, zeroEnds);
    // Three records fill rows 2 to 4, so the cell that ended them is in row 5.
    const int stopRow = static_cast<int>(records.size()) + 2;
    const ImportedRow& stop = sheet.row(stopRow);
    // A footer line holds a text alone; a row with numbers beside a key that is no number is a record.
    const bool isRecord = !stop[keyColumn].isNumber() && stop.holdsNumberBeside(keyColumn);
    // Both tests are needed. The first finds a mistyped key in the last record, where no later key
    // follows. The second finds a break in the middle: with keys in rows 2 to 4, a blank in row 5
    // and a key in row 6, the import is refused with row 5 named.
    if (!isRecord && sheet.nextNumberedRow(stopRow, keyColumn) == 0)
        return records;
    refuseImport(user, cellPlace(stopRow, keyColumn.number) + faultOfStop(stop[keyColumn]));
    return std::nullopt;
}

bool holdsNoRepeatedKey(User& user, const std::vector<ImportedRow>& records, int keyColumns,
                        const std::function<int(const ImportedRow&)>& times) {
    // How often a key has been given so far, and the sheet row that gave it first.
    struct Given {
        int firstRow = 0;
        int count = 0;
    };
    std::map<QString, Given> keys;
    for (int index = 0; index < std::ssize(records); ++index) {
        // The allowance is asked for the record at hand and compared with the count so far, this
        // record included.
        const int allowed = times(records[index]);
        if (allowed == 0)
            continue;
        const QString key = keyText(records[index], keyColumns);
        const int row = index + 2;
        // A new key starts with a count of 0, by which the next test knows its first row.
        Given& given = keys[key];
        if (given.count++ == 0)
            given.firstRow = row;
        // With an allowance of 1, a key in rows 2 and 5 is refused at row 5, and the message names
        // both. With 2, the third record is refused.
        if (given.count > allowed)
            return refuseImport(user, QString("В строках %1 и %2 задан один и тот же номер: %3.")
                                          .arg(given.firstRow)
                                          .arg(row)
                                          .arg(key));
    }
    return true;
}

bool fitsColumns(User& user, const ImportedSheet& sheet, int lastRow,
                 const std::vector<ExpectedColumn>& columns, Blanks blanks) {
    int headings = 0, strangeHeadings = 0;
    for (int column = 1; column <= std::ssize(columns); ++column) {
        const ImportedCell heading = sheet.row(1)[column];
        headings += !heading.isBlank();
        strangeHeadings += !heading.isBlank() && heading.value != columns[column - 1].heading;
    }
    // More than half of the filled headings must differ for a refusal: of 10, five strange ones
    // pass and six do not. Blank headings count on neither side, so a row 1 with none passes.
    if (2 * strangeHeadings > headings)
        return refuseImport(user, "В файле нет нужной таблицы: заголовки столбцов не совпадают.");
    return fitsData(user, sheet, lastRow, columns, blanks);
}

bool fitsData(User& user, const ImportedSheet& sheet, int lastRow, const std::vector<ExpectedColumn>& columns,
              Blanks blanks) {
    // Each check goes over the whole sheet before the next begins, and `&&` stops at the first
    // that refuses. A text in place of a number in row 9 is therefore reported before a value
    // outside its limits in row 3. Texts come first because the later checks of numbers let them
    // through.
    return holdsNoFault(user, sheet, lastRow, columns, textForNumber) &&
           holdsNoFault(user, sheet, lastRow, columns, missingNumber) &&
           (blanks == Blanks::AreZero || holdsNoFault(user, sheet, lastRow, columns, blankForNumber)) &&
           holdsNoFault(user, sheet, lastRow, columns, impossibleKey) &&
           holdsNoFault(user, sheet, lastRow, columns, outsideLimits) &&
           holdsNoFault(user, sheet, lastRow, columns, tooLongText);
}

} // namespace tiz
