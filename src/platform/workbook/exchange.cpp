#include "platform/workbook/exchange.h"

#include "platform/base/dates.h"
#include "platform/base/user.h"

#include <cmath>
#include <limits>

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

    sheet.cells(2, 1, 2, columns).lineAbove();
    sheet.cells(1, 1, lastRow, look.keyColumns).lineRight();
    sheet.cells(1, 1, lastRow, columns).lineRight().lineBelow();

    const int lastFooterRow = look.footer.isEmpty() ? lastRow : lastRow + 2;
    for (int row = lastFooterRow - static_cast<int>(look.footer.size()); const QString& line : look.footer)
        sheet.cell(++row, "A").set(line);
    sheet.cells(1, 1, lastFooterRow, look.keyColumns).colour(palette::magenta);
}

void writeNothingToExport(Sheet& sheet) {
    sheet.cell("A1").set(" Нет информации для вывода").bold();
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
    for (int row = 2; row <= lastRow; ++row) {
        for (int column = 1; column <= std::ssize(columns); ++column) {
            if (const std::optional<QString> found = fault(sheet.row(row)[column], columns[column - 1]))
                return refuseImport(user, cellPlace(row, column) + *found);
        }
    }
    return true;
}

std::optional<QString> textForNumber(const ImportedCell& cell, const ExpectedColumn& column) {
    if (column.numeric && !cell.readsAsNumber())
        return QString(" вместо числа задан текст \"%1\".").arg(cell.text());
    return std::nullopt;
}

std::optional<QString> missingNumber(const ImportedCell& cell, const ExpectedColumn& column) {
    if (column.required && cell.isBlank())
        return QString(" не задан номер.");
    return std::nullopt;
}

QString rangeText(const KeyRange& range) {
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
    if (*number == std::trunc(*number) && *number >= column.key->lowest && *number <= column.key->highest)
        return std::nullopt;
    return QString(" вместо номера задано \"%1\": нужно целое число %2.")
        .arg(cell.text(), rangeText(*column.key));
}

} // namespace

bool fitsColumns(User& user, const ImportedSheet& sheet, int lastRow,
                 const std::vector<ExpectedColumn>& columns) {
    int headings = 0, strangeHeadings = 0;
    for (int column = 1; column <= std::ssize(columns); ++column) {
        const ImportedCell heading = sheet.row(1)[column];
        headings += !heading.isBlank();
        strangeHeadings += !heading.isBlank() && heading.value != columns[column - 1].heading;
    }
    if (2 * strangeHeadings > headings)
        return refuseImport(user, "В файле нет нужной таблицы: заголовки столбцов не совпадают.");
    return fitsData(user, sheet, lastRow, columns);
}

bool fitsData(User& user, const ImportedSheet& sheet, int lastRow,
              const std::vector<ExpectedColumn>& columns) {
    return holdsNoFault(user, sheet, lastRow, columns, textForNumber) &&
           holdsNoFault(user, sheet, lastRow, columns, missingNumber) &&
           holdsNoFault(user, sheet, lastRow, columns, impossibleKey);
}

} // namespace tiz
