/*
 * Stores messages as rows of `err_inf`, turns these rows into a report for preview, and formats
 * the nodes, sections and values that message texts quote.
 */
#include "tiz10/calc/message_log.h"

#include "platform/base/text.h"
#include "shared/message_report.h"
#include "tiz10/calc/reports/report_frame.h"
#include "tiz10/core/context.h"

namespace tiz::tiz10 {

// Adds to the rows already there. Only trailing blanks go, so the leading marks and indents of a
// message survive.
void appendMessages(Tables& tables, const QStringList& lines) {
    for (const QString& line : lines)
        tables.err_inf.append({trimRight(line)});
}

Report messageLogReport(const Tables& tables) {
    QStringList lines;
    for (const MessageLine& line : tables.err_inf)
        lines << line.texts;
    return messageReport("err_inf", "Сообщения расчета и проверки исходных данных", lines);
}

void previewMessages(Context& context, const KeyChain& object, const QString& period, Preview mode) {
    const Tables& tables = context.tables;
    if (!tables.err_inf.isEmpty())
        context.user.preview(headed(messageLogReport(tables), context, pathOf(tables, object), period), mode);
}

QString nodeText(int node) {
    return formatFixed(node, 4);
}

// Up to 12 significant digits without trailing zeros: 0.5 gives "(0.5)", while 1e15 turns to
// exponent form, "(1e+15)".
QString withValue(const QString& complaint, double value) {
    return complaint + " (" + QString::number(value, 'g', 12) + ")";
}

QString sectionText(Ends ends) {
    return nodeText(ends.from) + "-" + nodeText(ends.to);
}

QString branchText(Ends ends) {
    return formatFixed(ends.from, 5) + " -" + formatFixed(ends.to, 5);
}

} // namespace tiz::tiz10
