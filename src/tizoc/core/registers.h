#pragma once

#include "platform/tables/table.h"
#include "tizoc/core/rows/registers.h"

#include <array>
#include <vector>

namespace tiz::tizoc {

using RegisterTable = Table<RegisterRow>;

/// Districts are 1..999, and record d of `name_r` holds the name, mark and colour of district d.
inline constexpr int districtCount = 999;
/// The district of what lies in no district range.
inline constexpr int otherDistrict = 99;
/// The district under which nodes and branches of district 0, the foreign networks, are reported.
inline constexpr int foreignDistrict = 999;

constexpr bool isValidDistrict(int n_r) {
    return n_r >= 0 && n_r <= districtCount;
}

/// The districts that are marked for reports, in ascending order.
std::vector<int> markedDistricts(const RegisterTable& name_r);

/// Makes the table hold a record for every district, each with its record number in `n_raion`.
void completeRegisters(RegisterTable& name_r);

/// A list of values that lies in one column of consecutive records of `name_r`. Places count from 1.
template <class T>
struct Register {
    T RegisterRow::*column;
    RowId first;
    int size;

    RowId record(int place) const { return first + place - 1; }
    T get(const RegisterTable& name_r, int place = 1) const { return name_r[record(place)].*column; }
    void set(RegisterTable& name_r, int place, T value) const { name_r.edit(record(place)).*column = value; }

    RowIds records() const {
        RowIds all;
        for (int place = 1; place <= size; ++place)
            all.push_back(record(place));
        return all;
    }

    std::vector<T> values(const RegisterTable& name_r) const {
        std::vector<T> all;
        for (int place = 1; place <= size; ++place)
            all.push_back(get(name_r, place));
        return all;
    }
};

/// The map of `name_r`. In the lists of node numbers 0 is an empty place.
namespace registers {

using Numbers = Register<double>;

/// Four lists of node numbers side by side.
constexpr std::array<Numbers, 4> nodeLists(RowId first, int size) {
    return {{{&RegisterRow::vetv1, first, size},
             {&RegisterRow::vetv2, first, size},
             {&RegisterRow::npl, first, size},
             {&RegisterRow::wm, first, size}}};
}

// The diagram.
inline constexpr Register<bool> displayFlags{&RegisterRow::show_p, 1, 11};
/// Of 6-20, 35, 60, 110, 150, 220, 330, 500 and 750 kV, then of a switched-off branch.
inline constexpr Register<int> lineColours{&RegisterRow::u_clr, 1, 10};
inline constexpr Register<int> miniMapWidth{&RegisterRow::u_clr, 12, 1};

/// Energy supplied to the network by month, MWh.
inline constexpr Numbers monthlySupply{&RegisterRow::wm, 1, 12};
/// Share of the annual corona losses by month, %.
inline constexpr Numbers coronaShares{&RegisterRow::p_uzla, 31, 12};

// The variant runs. Levels are in %.
inline constexpr Numbers secondGenerationLevels{&RegisterRow::p_uzla, 1, 4}; ///< by node group
inline constexpr Numbers thirdGenerationLevels{&RegisterRow::p_uzla, 5, 4};  ///< by node group
inline constexpr Numbers loadLevels{&RegisterRow::p_uzla, 9, 2};             ///< the second and the third
inline constexpr Numbers controlledStarts{&RegisterRow::vetv1, 1, 30};
inline constexpr Numbers controlledEnds{&RegisterRow::vetv2, 1, 30};
inline constexpr Numbers controlledIds{&RegisterRow::npl, 1, 30};
inline constexpr std::array nodeGroups = nodeLists(31, 11);
/// By load level, kW: first of the whole network, then of nine marked districts.
inline constexpr std::array<Numbers, 3> smallFactors{
    {{&RegisterRow::vetv1, 51, 10}, {&RegisterRow::vetv2, 51, 10}, {&RegisterRow::npl, 51, 10}}};

/// These lie in the cells of `smallFactors`, so each overwrites the other.
inline constexpr std::array transitGroups = nodeLists(51, 10);

// The nodes at which telemetry is measured.
inline constexpr Numbers telemetryPoints{&RegisterRow::vetv1, 61, 20};
inline constexpr Numbers boundaryNodes{&RegisterRow::vetv2, 81, 6};

} // namespace registers

/// The cells of a list of nodes as whole numbers, the empty ones included.
std::vector<int> nodeNumbers(const RegisterTable& name_r, const registers::Numbers& list);

} // namespace tiz::tizoc
