/*
 * Fills the insulation losses of a cable from a built-in table of typical values, chosen by
 * voltage class and cross-section.
 */
#include "tizoc/core/branches/insulation.h"

#include "tizoc/core/calendar.h"
#include "tizoc/core/voltage_classes.h"

#include <algorithm>
#include <array>

namespace tiz::tizoc {

namespace {

/// Cross-sections, mm². A cable belongs to the first that is not below its own.
constexpr std::array<double, 17> kat_ss{10,  16,  25,  35,  50,  70,  95,  120, 150,
                                        185, 240, 300, 400, 500, 625, 800, 2000};

struct CableClass {
    const char* kat_un;                       ///< class text
    std::array<double, kat_ss.size()> kat_iz; ///< losses by cross-section, kWh/km a day
};

// The rows follow the order of `kat_ss`. Elements missing at the end of a row are zeros, and a
// zero leaves the cable without losses, as it was.
constexpr CableClass cableClasses[]{
    {"6.3", {0.384, 0.466, 0.712, 0.795, 0.904, 1.151, 1.507, 1.644, 1.836, 2.027, 2.274}},
    {"10", {0.904, 1.014, 1.507, 1.863, 2.055, 2.356, 2.712, 2.96, 3.21, 3.51, 4.56}},
    {"20", {0, 0, 3.23, 3.62, 4.17, 4.72, 5.26, 5.62, 6.17, 6.69, 7.67}},
    {"35", {0, 0, 0, 0, 0, 11.1, 12.2, 12.8, 14.4, 15, 19.5}},
    {"110", {0, 0, 0, 0, 0, 0, 71, 72.9, 74, 79.7, 88.8, 96.4, 102.5, 122, 135, 160, 200}},
    {"220", {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 219, 247, 274, 296, 329, 360}},
};

} // namespace

void fillInsulationLosses(Wire& wire) {
    // The search relies on ascending sections: 95 finds 95, 100 finds 120, and anything above 2000
    // finds the end.
    const auto section = std::ranges::lower_bound(kat_ss, wire.s_prov);
    if (!wire.kl || wire.izol != 0 || section == kat_ss.end())
        return;
    for (const CableClass& cables : cableClasses) {
        // The table is per day and the wire per hour: a 10 kV cable of 100 mm² gets 2.96 / 24,
        // about 0.123 kWh/km.
        if (sameClass(cables.kat_un, wire.unom))
            wire.izol = cables.kat_iz[section - kat_ss.begin()] / hoursPerDay;
    }
}

} // namespace tiz::tizoc
