/*
 * Reads the user's flags, colours and mini-map width from the register table on each call, with a
 * substitute for district numbers and widths out of range.
 */
#include "tizoc/diagram/scene/display_settings.h"

#include "tizoc/core/voltage_classes.h"

#include <algorithm>

namespace tiz::tizoc {

using namespace diagram;

bool DisplaySettings::shows(Shown flag) const {
    return registers::displayFlags.get(name_r_, static_cast<int>(flag));
}

Colour DisplaySettings::lineColour(double kV) const {
    // The three classes up to 20 kV share the first colour, which also serves beyond the last class.
    const int place = kV < pukk.back() ? std::max(voltageClass(kV) - 1, 1) : 1;
    return registers::lineColours.get(name_r_, place);
}

// The last place of the line colour register holds this colour.
Colour DisplaySettings::switchedOffColour() const {
    return registers::lineColours.get(name_r_, registers::lineColours.size);
}

// Numbers 0 and 1 both read row 1; -1 and 100 give gray without touching the table.
Colour DisplaySettings::districtColour(int n_r) const {
    constexpr int lastColoured = 99;
    return n_r < 0 || n_r > lastColoured ? c_gray : name_r_[std::max(n_r, 1)].r_clr;
}

int DisplaySettings::miniMapWidth() const {
    constexpr int narrowest = 50, fallback = 100;
    // A stored 49 yields 100, while 50 is kept.
    const int stored = registers::miniMapWidth.get(name_r_);
    return stored < narrowest ? fallback : stored;
}

} // namespace tiz::tizoc
