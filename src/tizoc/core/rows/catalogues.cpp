/*
 * Lists the fields of wires, transformer types and load characteristics as table columns; a text
 * also passes a width, 32 for marks and 6 for voltage classes.
 */
#include "tizoc/core/rows/catalogues.h"

namespace tiz::tizoc {

void Wire::declare(Columns& list) const {
    TEXT_COLUMNS(list, 32, name);
    COLUMNS(list, zr, zx, s_prov, bx, izol, kl);
    TEXT_COLUMNS(list, 6, unom);
}

void TransformerType::declare(Columns& list) const {
    TEXT_COLUMNS(list, 32, name);
    COLUMNS(list, s_tr, r_t, x_t, px, qx);
    TEXT_COLUMNS(list, 6, unom);
}

void LoadCharacteristic::declare(Columns& list) const {
    COLUMNS(list, nom_xar, a0, a1, a2, b0, b1, b2);
}

} // namespace tiz::tizoc
