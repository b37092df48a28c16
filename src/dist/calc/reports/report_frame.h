#pragma once

#include "dist/core/object_path.h"
#include "platform/report/report.h"

namespace tiz {
class User;
}

namespace tiz::dist {

struct Context;

/// An empty landscape report on an object, headed by the organisation, the object's path and the period.
Report objectReport(const Context& context, const QString& layout, const QString& title,
                    const ObjectPath& object, const QString& period);

void tellNothingToPrint(User& user);

} // namespace tiz::dist
