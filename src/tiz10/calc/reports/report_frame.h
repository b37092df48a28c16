#pragma once

#include "platform/report/report.h"
#include "tiz10/core/object_path.h"

namespace tiz {
class User;
}

namespace tiz::tiz10 {

struct Context;

/// Heads the report with the organisation, the object's path and, unless it is empty, the period.
Report headed(Report report, const Context& context, const ObjectPath& object, const QString& period);
/// An empty landscape report with such a heading.
Report objectReport(const Context& context, const QString& layout, const QString& title,
                    const ObjectPath& object, const QString& period);

void tellNothingToPrint(User& user);

} // namespace tiz::tiz10
