#include "platform/workbook/exchange.h"

#include "platform/base/dates.h"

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

} // namespace tiz
