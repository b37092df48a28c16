#include "platform/workbook/exchange.h"

#include "platform/base/dates.h"
#include "platform/base/user.h"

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

namespace {

bool refuse(User& user, const QString& reason) {
    user.tell(reason + "\nДанные не изменены.");
    return false;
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
        return refuse(user, "В файле нет нужной таблицы: заголовки столбцов не совпадают.");
    return holdsNumbers(user, sheet, lastRow, columns) && givesRequiredNumbers(user, sheet, lastRow, columns);
}

bool holdsNumbers(User& user, const ImportedSheet& sheet, int lastRow,
                  const std::vector<ExpectedColumn>& columns) {
    for (int row = 2; row <= lastRow; ++row) {
        for (int column = 1; column <= std::ssize(columns); ++column) {
            const ImportedCell cell = sheet.row(row)[column];
            if (columns[column - 1].numeric && !cell.readsAsNumber())
                return refuse(user, QString("В строке %1, столбце %2 вместо числа задан текст \"%3\".")
                                        .arg(row)
                                        .arg(column)
                                        .arg(cell.text()));
        }
    }
    return true;
}

bool givesRequiredNumbers(User& user, const ImportedSheet& sheet, int lastRow,
                          const std::vector<ExpectedColumn>& columns) {
    for (int row = 2; row <= lastRow; ++row) {
        for (int column = 1; column <= std::ssize(columns); ++column) {
            if (columns[column - 1].required && sheet.row(row)[column].isBlank())
                return refuse(user, QString("В строке %1, столбце %2 не задан номер.").arg(row).arg(column));
        }
    }
    return true;
}

} // namespace tiz
