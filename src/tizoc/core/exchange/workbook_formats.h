#pragma once

#include "platform/workbook/exchange.h"
#include "tizoc/core/rows/branch.h"
#include "tizoc/core/rows/node.h"
#include "tizoc/core/rows/telemetry.h"

namespace tiz::tizoc {

/// How a table is laid out in its exchange workbook.
template <class Row>
struct WorkbookFormat {
    QString stem; ///< file name without ".xlsx"
    QString sheetName;
    ExchangeColumns<Row> columns;
    ExchangeLook look = {};
    const char* numberColumn = "A"; ///< holds a number in any row of data
    Row sample = {};                ///< a row for which each column that takes numbers writes one
};

WorkbookFormat<Node> nodeWorkbook();
WorkbookFormat<Branch> branchWorkbook();
WorkbookFormat<Node> energyWorkbook();
WorkbookFormat<TelemetrySet> telemetryWorkbook();

} // namespace tiz::tizoc
