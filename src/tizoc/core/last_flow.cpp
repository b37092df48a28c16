/*
 * Keeps the last power flow's outcome as a plain integer in the settings record, and turns an
 * unsolved one into a note for the user.
 */
#include "tizoc/core/last_flow.h"

#include "tizoc/core/settings.h"
#include "tizoc/core/tables.h"

namespace tiz::tizoc {

FlowOutcome lastFlowOutcome(const Tables& tables) {
    return FlowOutcome(tables.comm_inf[settingsRecord].kon);
}

void rememberFlowOutcome(Tables& tables, FlowOutcome kon) {
    // An outcome equal to the stored one leaves the record alone, without opening it for editing.
    if (lastFlowOutcome(tables) != kon)
        tables.comm_inf.edit(settingsRecord).kon = static_cast<int>(kon);
}

QString flowFailureNote(const Tables& tables) {
    const FlowOutcome kon = lastFlowOutcome(tables);
    if (isSolved(kon))
        return {};
    return kon == FlowOutcome::Stopped ? "Последний расчет УР прерван: результатов расчета нет"
                                       : "Последний расчет УР не сошелся: результатов расчета нет";
}

} // namespace tiz::tizoc
