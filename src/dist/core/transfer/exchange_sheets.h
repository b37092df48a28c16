/*
 * Describes the exchange workbooks for feeders, lines, transformers and line schemes. Each
 * description is typed by its row, so the columns of one kind cannot be applied to rows of
 * another.
 */
#pragma once

#include "dist/core/object_path.h"
#include "dist/core/rows/objects.h"
#include "dist/core/rows/schemes.h"
#include "platform/workbook/exchange.h"

namespace tiz::dist {

/// What an exchange workbook is called and what it holds.
template <class Row>
struct ExchangeSheet {
    QString fileStem;
    QString title;
    ExchangeLook look;
    ExchangeColumns<Row> columns;
};

ExchangeSheet<Feeder> feederSheet(const ObjectPath& district);
ExchangeSheet<Line04> lineSheet(const ObjectPath& district);
ExchangeSheet<FeederSection> transformerSheet(const ObjectPath& district);
ExchangeSheet<LineSection> lineSchemeSheet(const ObjectPath& feeder);

} // namespace tiz::dist
