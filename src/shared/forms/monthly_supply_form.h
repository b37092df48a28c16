#pragma once

#include "platform/ui/row_ref.h"

namespace tiz {

class Shell;

/// Opens the modal window `otpusk`, in which the user edits the energy supplied into the network in each
/// month: a column of the table's first twelve records. The entries are stored in any case; true when the
/// user goes on to derive the earlier months.
bool askMonthlySupply(Shell& shell, TableBase& table, const Column& supply);

template <class Row>
bool askMonthlySupply(Shell& shell, Table<Row>& table, double Row::*supply) {
    return askMonthlySupply(shell, table, columnOf<Row>(supply));
}

} // namespace tiz
