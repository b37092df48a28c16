#pragma once

#include "platform/report/report.h"
#include "tizoc/core/rows/branch.h"
#include "tizoc/core/rows/node.h"

#include <optional>
#include <vector>

namespace tiz::tizoc {

struct Context;

/// A landscape report of one table, headed with the object and the current period.
Report landscapeReport(const Context& context, const QString& layout, const QString& title,
                       ReportTable table);

/// A report of flow results that says only that there are none, when the last power flow was not solved.
std::optional<Report> failedFlowReport(const Context& context, const QString& layout, const QString& title);

/// The layout `uzl`: the given nodes with their total load and generation.
Report nodeReport(const Context& context, const std::vector<Node>& nodes);

/// The layout `vtv`: the given branches with their parameters.
Report branchReport(const Context& context, const std::vector<Branch>& branches);

/// The layout `err_tab`: the log of the last power flow or check.
Report logReport(const Context& context);
/// The same layout for a log that is not stored yet.
Report logReport(const Context& context, const QStringList& lines);

/// The short name of a node type: "БУ", "ОУ", or nothing for a load node.
QString abbreviation(NodeType type);

} // namespace tiz::tizoc
