#pragma once

#include "platform/tables/columns.h"
#include "tizoc/core/rows/branch.h"
#include "tizoc/core/rows/node.h"

#include <QString>

namespace tiz::tizoc {

/// An entry of `menu_reg`, the list of regimes stored for later use.
struct SavedRegime {
    int n_reg = 0;     ///< regime number: −1 for the base regime, positive for the others
    QString nazv_reg;  ///< name
    QString data_time; ///< when it was stored, as in "21/12/26 14:05:09"
    QString sxema_reg; ///< data file that was current, without its suffix

    void declare(Columns& list) const;
};

/// A node of a stored regime: a row of `regu`.
struct RegimeNode : Node {
    int n_reg = 0; ///< regime number

    void declare(Columns& list) const;
};

/// A branch of a stored regime: a row of `regv`.
struct RegimeBranch : Branch {
    int n_reg = 0; ///< regime number

    void declare(Columns& list) const;
};

} // namespace tiz::tizoc
