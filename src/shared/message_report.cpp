/*
 * Wraps lines of text into a report with a single fixed-pitch table, under the caller's layout and
 * title.
 */
#include "shared/message_report.h"

namespace tiz {

Report messageReport(const QString& layout, const QString& title, const QStringList& lines) {
    ReportTable messages = textLines(lines);
    messages.fixedPitch = true;
    return {.layout = layout, .title = title, .tables = {std::move(messages)}};
}

} // namespace tiz
