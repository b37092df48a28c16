/*
 * Collects the messages of a calculation in `err_inf`, previews them as one report, and forms the
 * texts by which nodes, sections and branches are named.
 */
#include "dist/calc/message_log.h"

#include "dist/core/context.h"
#include "platform/base/text.h"
#include "shared/message_report.h"

namespace tiz::dist {

void appendMessages(Tables& tables, const QStringList& lines) {
    for (const QString& line : lines)
        tables.err_inf.append({trimRight(line)});
}

// An empty table opens no preview at all.
void previewMessages(Context& context, Preview mode) {
    QStringList lines;
    for (const MessageLine& line : context.tables.err_inf)
        lines << line.texts;
    if (!lines.isEmpty())
        context.user.preview(messageReport("err_inf", "Сообщения расчета и проверки исходных данных", lines),
                             mode);
}

QString nodeText(int node) {
    return formatFixed(node, 4);
}

QString sectionText(Ends ends) {
    return nodeText(ends.from) + "-" + nodeText(ends.to);
}

// Not interchangeable with sectionText: the numbers are formatted with 5 instead of 4, and a space
// precedes the hyphen.
QString branchText(Ends ends) {
    return formatFixed(ends.from, 5) + " -" + formatFixed(ends.to, 5);
}

} // namespace tiz::dist
