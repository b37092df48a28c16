/*
 * Holds the wording and formatting that the result sheets share, so that titles, notices, dates
 * and column lines look alike on them.
 */
#include "tiz10/results/sheets/sheet_parts.h"

#include "platform/base/dates.h"
#include "tiz10/core/context.h"

namespace tiz::tiz10 {

void writeTitle(Sheet& sheet, const QString& heading, const Context& context, const ObjectPath& object) {
    sheet.row(1).set(heading + object.pnamefd() + " " + context.options.pcenergo).bold();
}

void writeNotice(Sheet& sheet, const QString& text) {
    sheet.row(noticeRow).set(text).bold();
}

void writeDate(SheetRange cell) {
    cell.set("Дата расчета: " + todayText());
}

void ruleColumns(SheetRange body) {
    body.columnLines().lineBelow();
}

QString ownerText(bool ofSubscriber) {
    return ofSubscriber ? " Абонент" : "   ЭСО";
}

QString feederRemark(const Feeder& feeder) {
    // v_fid is tested first, so a variant feeder that also has sost set is called only a variant.
    return feeder.v_fid ? " Вариант фидера" : feeder.sost ? " Последовательный" : "";
}

} // namespace tiz::tiz10
