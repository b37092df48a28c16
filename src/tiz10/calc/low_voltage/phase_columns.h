#pragma once

#include "tiz10/core/rows/schemes.h"

#include <array>

namespace tiz::tiz10 {

/// The columns that a 0.4 kV section has for one phase.
struct PhaseColumns {
    using Column = double LineSection::*;

    Column givenLoad, load;
    Column activeFlow, reactiveFlow, current;
    Column voltage, voltageAtMinimum;
    Column powerLoss, energyLoss;
};

/// For the phases A, B and C.
inline constexpr std::array<PhaseColumns, 3> phaseColumns = [] {
    using S = LineSection;
    return std::array<PhaseColumns, 3>{{
        {&S::nagra, &S::p_a, &S::p_raba, &S::q_raba, &S::i_raba, &S::u_raba, &S::u_rmna, &S::dp_a, &S::dw_a},
        {&S::nagrb, &S::p_b, &S::p_rabb, &S::q_rabb, &S::i_rabb, &S::u_rabb, &S::u_rmnb, &S::dp_b, &S::dw_b},
        {&S::nagrc, &S::p_c, &S::p_rabc, &S::q_rabc, &S::i_rabc, &S::u_rabc, &S::u_rmnc, &S::dp_c, &S::dw_c},
    }};
}();

} // namespace tiz::tiz10
