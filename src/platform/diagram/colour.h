#pragma once

namespace tiz::diagram {

/// A colour as the tables store it: red + 256 × green + 65536 × blue.
using Colour = int;

constexpr Colour rgb(int red, int green, int blue) {
    return red + 256 * green + 65536 * blue;
}

inline constexpr Colour c_black = rgb(0, 0, 0);
inline constexpr Colour c_brown = rgb(128, 0, 0);
inline constexpr Colour c_hbrown = rgb(175, 0, 0); ///< light brown
inline constexpr Colour c_red = rgb(255, 0, 0);
inline constexpr Colour c_dgreen = rgb(0, 128, 0); ///< dark green
inline constexpr Colour c_green = rgb(0, 255, 0);
inline constexpr Colour c_blue = rgb(0, 0, 255);
inline constexpr Colour c_hblue = rgb(0, 255, 255); ///< cyan
inline constexpr Colour c_rose = rgb(79, 129, 255); ///< a light blue, whatever the name suggests
inline constexpr Colour c_yellow = rgb(255, 255, 0);
inline constexpr Colour c_wiol = rgb(255, 0, 255); ///< violet
inline constexpr Colour c_gray = rgb(128, 128, 128);
inline constexpr Colour c_white = rgb(255, 255, 255);

/// The colour of a line in a diagram that shows loading, by its current density in A/mm².
constexpr Colour densityColour(double density) {
    if (density > 3)
        return c_yellow;
    if (density > 2)
        return c_red;
    if (density > 1)
        return c_hbrown;
    return density < 0.1 ? c_hblue : c_gray;
}

} // namespace tiz::diagram
