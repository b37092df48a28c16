#pragma once

#include "main/core/rows/branch.h"
#include "main/core/rows/node.h"
#include "main/core/rows/telemetry.h"
#include "platform/workbook/exchange.h"

namespace tiz::mainnet {

/// How a table is laid out in its exchange workbook.
template <class Row>
struct WorkbookFormat {
    QString stem; ///< file name without ".xlsx"
    QString sheetName;
    ExchangeColumns<Row> columns;
    ExchangeLook look = {};
    const char* numberColumn = "A"; ///< holds a number in any row of data
};

WorkbookFormat<Node> nodeWorkbook();
WorkbookFormat<Branch> branchWorkbook();
WorkbookFormat<Node> energyWorkbook();
WorkbookFormat<TelemetrySet> telemetryWorkbook();

} // namespace tiz::mainnet
