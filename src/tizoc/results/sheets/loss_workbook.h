#pragma once

namespace tiz::tizoc {

struct Context;
struct PeriodLosses;

/// Writes and opens "ТИЗ-ОС": the energy and power losses of the last calculation, the network summary and
/// the results of the branches.
void potxls(Context& context);

/// Writes and opens "ТИЗ-ОС (Архив)": energy losses from the archive, and the power losses of the last power
/// flow.
void writeArchiveWorkbook(Context& context, const PeriodLosses& losses);

} // namespace tiz::tizoc
