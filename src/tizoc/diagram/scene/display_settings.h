#pragma once

#include "platform/diagram/colour.h"
#include "tizoc/core/registers.h"

namespace tiz::tizoc {

/// What labels can show, by its place in the register of display flags.
enum class Shown {
    NodeNames = 1, ///< instead of numbers
    Voltages,
    Generations,
    Loads,
    Marks,
    Currents,
    Flows,
    Losses,
    Energies, ///< instead of powers
    Impedances,
    Ratios,
};

/// The user's flags and colours, read from `name_r`.
class DisplaySettings {
public:
    explicit DisplaySettings(const RegisterTable& name_r) : name_r_(name_r) {}

    bool shows(Shown flag) const;
    diagram::Colour lineColour(double kV) const;
    diagram::Colour switchedOffColour() const;
    diagram::Colour districtColour(int n_r) const;
    int miniMapWidth() const; ///< px

private:
    const RegisterTable& name_r_;
};

} // namespace tiz::tizoc
