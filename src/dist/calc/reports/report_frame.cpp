/*
 * Fills the heading fields that reports on an object share and leaves the tables to the caller.
 */
#include "dist/calc/reports/report_frame.h"

#include "dist/core/context.h"

namespace tiz::dist {

Report objectReport(const Context& context, const QString& layout, const QString& title,
                    const ObjectPath& object, const QString& period) {
    QString path = object.names.join(" / ");
    // Trimming makes a name of blanks count as none; the path then stands alone, without a leading
    // colon.
    if (const QString organisation = context.options.pcenergo.trimmed(); !organisation.isEmpty())
        path = organisation + ": " + path;
    return {.layout = layout,
            .title = title,
            .object = path,
            .period = "Расчетный период: " + period,
            .orientation = PageOrientation::Landscape};
}

void tellNothingToPrint(User& user) {
    user.notice("Нет информации для печати");
}

} // namespace tiz::dist
