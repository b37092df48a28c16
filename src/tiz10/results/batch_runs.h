#pragma once

#include "tiz10/calc/centre_run.h"

/// Calculations of many supply centres at once, for the period of the settings. A faulty centre never stops
/// them: its messages are collected and previewed after the loss report.
namespace tiz::tiz10 {

void calculateDistrict(Context& context, const KeyChain& district, CentreReport centreReports);

/// Also brings the totals of every district up to date.
void calculateEnterprise(Context& context, const KeyChain& enterprise);

/// The layout `potres` from the last results of each centre; without feeders unless `p_fid` is on.
void previewDistrictLosses(Context& context, const KeyChain& district);

/// The layout `potres` from the last totals of each district.
void previewEnterpriseLosses(Context& context, const KeyChain& enterprise);

} // namespace tiz::tiz10
