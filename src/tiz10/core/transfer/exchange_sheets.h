#pragma once

#include "platform/workbook/exchange.h"
#include "tiz10/core/object_path.h"
#include "tiz10/core/rows/objects.h"
#include "tiz10/core/rows/schemes.h"

namespace tiz::tiz10 {

/// What an exchange workbook is called and what it holds.
template <class Row>
struct ExchangeSheet {
    QString fileStem;
    QString title;
    ExchangeLook look;
    ExchangeColumns<Row> columns;
    Row kind = {}; ///< what every row of the sheet is before its cells are read
};

ExchangeSheet<Feeder> feederSheet(const ObjectPath& district);
ExchangeSheet<Line04> lineSheet(const ObjectPath& district);
ExchangeSheet<FeederSection> transformerSheet(const ObjectPath& district);
ExchangeSheet<LineSection> lineSchemeSheet(const ObjectPath& feeder);

} // namespace tiz::tiz10
