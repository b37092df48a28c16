#pragma once

#include "platform/workbook/sheet_table.h"
#include "tiz10/calc/totals/loss_estimate.h"
#include "tiz10/calc/totals/loss_summary.h"

/// What the three forms of a loss summary have in common.
namespace tiz::tiz10::losses {

using Column = SheetColumn<LossEstimate>;
using Value = decltype(Column::value);
using Figure = double LossReportRow::*;

inline constexpr const char* energyTitle = "Потери электроэнергии в сетях 6-20 кВ ";
inline constexpr const char* seriesSupplyLabel = "Отпуск в последовательные фидеры, тыс.кВтч";

/// Writes the title and the period. Tells whether there are rows to follow; if not, the sheet says so.
bool beginSheet(Sheet& sheet, const QString& heading, const Context& context, const LossSummary& summary);

/// The supply to which the percentages of energy losses refer, and the heading that names it.
Figure percentBase(const Context& context);
QString percentHeading(const Context& context);

/// A figure as the summary holds it.
inline auto stored(Figure figure) {
    return [figure](const LossEstimate& estimate) { return estimate.row.*figure; };
}

QString nameOf(const LossEstimate& estimate);
void markSeriesFeeder(const LossEstimate& estimate, SheetRange cell);
/// Replaces the contents of the cell when the calculation of the row has failed.
void markFailure(const LossEstimate& estimate, SheetRange cell);

} // namespace tiz::tiz10::losses
