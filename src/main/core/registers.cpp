/*
 * Treats a row id of the register table as its district number: marked ids above districtCount are
 * dropped, missing rows are appended, and n_raion is rewritten where it differs from the id.
 */
#include "main/core/registers.h"

namespace tiz::mainnet {

std::vector<int> markedDistricts(const RegisterTable& name_r) {
    RowIds marked = name_r.where(&RegisterRow::sum_r);
    std::erase_if(marked, [](RowId id) { return id > districtCount; });
    return marked;
}

void completeRegisters(RegisterTable& name_r) {
    while (name_r.recordCount() < districtCount)
        name_r.appendBlank();
    for (RowId id : name_r.ids()) {
        if (name_r[id].n_raion != id)
            name_r.edit(id).n_raion = id;
    }
}

} // namespace tiz::mainnet
