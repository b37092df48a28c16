#pragma once

#include "platform/report/report.h"

#include <QStringList>

namespace tiz {

/// The report of a list of messages, one to a line, in a type that keeps their columns aligned.
Report messageReport(const QString& layout, const QString& title, const QStringList& lines);

} // namespace tiz
