#pragma once

#include "platform/tables/columns.h"

#include <QString>

namespace tiz::tizoc {

/// The equipment of one district in one voltage class, or its total: a row of `sum_sys`.
struct SummaryRow {
    int n_raion = 0;      ///< district; 98 in the rows of the whole system
    QString nam_r;        ///< caption
    bool k_print = false; ///< a total, printed in bold
    int kol_l = 0;        ///< number of lines
    double dlina = 0;     ///< their length, km
    double kol_t = 0;     ///< number of transformers
    double s_tr = 0;      ///< their rated power, kVA
    double kol_t3 = 0;    ///< number of three-winding transformers
    double s_tr3 = 0;     ///< their rated power, kVA

    void declare(Columns& list) const;
};

} // namespace tiz::tizoc
