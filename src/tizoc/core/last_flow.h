#pragma once

#include "tizoc/core/loss_method.h"

#include <QString>

namespace tiz::tizoc {

struct Tables;

// The results of the last power flow stay in the working folder from one run of the program to the next,
// and so does how it ended: in `kon` of the settings record.

/// How the last power flow ended.
FlowOutcome lastFlowOutcome(const Tables& tables);

void rememberFlowOutcome(Tables& tables, FlowOutcome kon);

/// What a window, report or sheet of flow results says in their place when the last power flow left none;
/// empty when it was solved.
QString flowFailureNote(const Tables& tables);

} // namespace tiz::tizoc
