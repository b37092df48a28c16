#pragma once

#include "platform/tables/key_chain.h"

#include <array>
#include <map>

namespace tiz::tiz10 {

struct Tables;

/// One value for each of the classes 6, 10 and 20 kV.
template <class T>
using PerVoltageClass = std::array<T, 3>;

/// Lengths of the lines of one cross-section, km; a name ending in b counts own lines only.
struct LineStock {
    double dl_lv = 0, dl_lvb = 0; ///< overhead
    double dl_s = 0, dl_sb = 0;   ///< of these, steel
    double dl_lk = 0, dl_lkb = 0; ///< cable
};

/// Numbers of the transformers of one rating.
struct TransformerStock {
    int sn_tr = 0, sn_trb = 0;   ///< all and own
    int sn_tro = 0, sn_trob = 0; ///< of these, switched off
};

struct EquipmentStock {
    std::map<double, PerVoltageClass<LineStock>> lines;               ///< by cross-section, mm²
    std::map<double, PerVoltageClass<TransformerStock>> transformers; ///< by rating, kVA
};

/// Takes stock of the schemes of an enterprise or a district, without variants and faulty ones, and renews
/// the structure columns of their feeders. Elements with unknown marks are left out.
EquipmentStock sum_uch(Tables& tables, const KeyChain& scope);

} // namespace tiz::tiz10
