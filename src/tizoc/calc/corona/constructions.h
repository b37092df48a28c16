#pragma once

#include <array>

namespace tiz::tizoc {

constexpr int weatherRegionCount = 7;

/// A construction of overhead lines with its normative corona losses.
struct LineConstruction {
    const char*
        name;  ///< voltage, steel ("ст") or concrete ("жб") towers, two circuits ("/2ц"), sub-conductors
    double ss; ///< cross-section of a phase for which the losses hold, mm²
    double wx; ///< in fair weather, kW/km
    double wd; ///< in rain, kW/km
    double wc; ///< in snow, kW/km
    double wi; ///< in hoarfrost, kW/km
    std::array<double, weatherRegionCount> dwt; ///< in a year by weather region, thousand kWh/km
};

/// The constructions (`vid_prov`) that a line group's `konstr` counts from 1.
inline constexpr std::array<LineConstruction, 16> lineConstructions{{
    {"110ст", 120, 0.013, 0.17, 0.04, 0.69, {1.07, 0.92, 0.8, 0.72, 0.66, 0.55, 0.85}},
    {"110ст/2ц", 120, 0.08, 0.13, 0.025, 0.47, {0.71, 0.61, 0.54, 0.48, 0.44, 0.37, 0.57}},
    {"110жб", 120, 0.018, 0.3, 0.06, 1.1, {1.71, 1.46, 1.28, 1.15, 1.06, 0.88, 1.36}},
    {"110жб/2ц", 120, 0.01, 0.17, 0.035, 0.61, {0.93, 0.8, 0.7, 0.63, 0.57, 0.48, 0.74}},
    {"154", 185, 0.12, 1.2, 0.35, 4.2, {7.2, 6.3, 5.5, 4.9, 4.6, 3.9, 5.7}},
    {"154/2ц", 185, 0.09, 0.87, 0.26, 3.06, {5.2, 4.6, 4.0, 3.6, 3.4, 2.9, 4.2}},
    {"220ст", 300, 0.3, 5.4, 1.5, 16.5, {19.4, 16.8, 14.8, 13.3, 12.2, 10.4, 15.3}},
    {"220ст/2ц", 300, 0.3, 5.0, 1.4, 15.4, {18.0, 15.6, 13.8, 12.4, 11.8, 9.7, 14.3}},
    {"220жб", 300, 0.4, 8.1, 2.0, 24.5, {28.1, 24.4, 21.5, 19.3, 17.7, 15.1, 22.2}},
    {"220жб/2ц", 300, 0.4, 6.7, 1.8, 20.5, {24.0, 20.7, 18.3, 16.5, 15.1, 12.9, 19.0}},
    {"220-3пр", 1500, 0.02, 0.27, 0.05, 0.98, {1.3, 1.1, 1.0, 0.9, 0.8, 0.7, 1.0}},
    {"330-2пр", 800, 0.8, 11, 3.3, 33.5, {50.1, 44.3, 39.9, 35.2, 32.1, 27.5, 39.8}},
    {"500-3пр", 1200, 2.4, 30.2, 9.1, 79.2, {130.3, 116.8, 106.0, 93.2, 84.2, 74.2, 103.4}},
    {"500-8пр", 2400, 0.1, 1.5, 0.5, 4.5, {6.6, 5.8, 5.2, 4.6, 4.1, 3.5, 5.1}},
    {"750-5пр", 1200, 3.9, 55, 15.5, 115, {193.3, 176.6, 163.8, 144.6, 130.6, 115.1, 153.6}},
    {"750-4пр", 2400, 4.6, 65, 17.5, 130, {222.5, 203.9, 189.8, 167.2, 151.0, 133.2, 177.3}},
}};

} // namespace tiz::tizoc
