/*
 * Treats the record number of the shared table as the district number, and reads lists of node
 * numbers from its columns.
 */
#include "tizoc/core/registers.h"

#include "platform/base/numbers.h"

namespace tiz::tizoc {

std::vector<int> markedDistricts(const RegisterTable& name_r) {
    RowIds marked = name_r.where(&RegisterRow::sum_r);
    // Records past 999 can carry a mark without being districts.
    std::erase_if(marked, [](RowId id) { return id > districtCount; });
    return marked;
}

void completeRegisters(RegisterTable& name_r) {
    while (name_r.recordCount() < districtCount)
        name_r.appendBlank();
    // Runs after the appending, so the new blank records get their numbers too.
    for (RowId id : name_r.ids()) {
        if (name_r[id].n_raion != id)
            name_r.edit(id).n_raion = id;
    }
}

std::vector<int> nodeNumbers(const RegisterTable& name_r, const registers::Numbers& list) {
    std::vector<int> numbers;
    for (const double cell : list.values(name_r))
        numbers.push_back(roundToInt(cell));
    return numbers;
}

} // namespace tiz::tizoc
