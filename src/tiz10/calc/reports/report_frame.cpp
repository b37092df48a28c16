/*
 * Puts the common heading on reports: the object's path, preceded by the organisation if the
 * options name one, and the period. `objectReport` makes a fresh report and passes it through
 * `headed`, so both give the same heading.
 */
#include "tiz10/calc/reports/report_frame.h"

#include "tiz10/core/context.h"

namespace tiz::tiz10 {

Report headed(Report report, const Context& context, const ObjectPath& object, const QString& period) {
    report.object = object.names.join(" / ");
    // A name of blanks alone counts as none, so no lone colon is printed.
    if (const QString organisation = context.options.pcenergo.trimmed(); !organisation.isEmpty())
        report.object.prepend(organisation + ": ");
    if (!period.isEmpty())
        report.period = "Расчетный период: " + period;
    return report;
}

Report objectReport(const Context& context, const QString& layout, const QString& title,
                    const ObjectPath& object, const QString& period) {
    return headed({.layout = layout, .title = title, .orientation = PageOrientation::Landscape}, context,
                  object, period);
}

void tellNothingToPrint(User& user) {
    user.notice("Нет информации для печати");
}

} // namespace tiz::tiz10
