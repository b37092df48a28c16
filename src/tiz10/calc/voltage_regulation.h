#pragma once

#include "platform/tables/key_chain.h"

#include <QString>
#include <optional>
#include <vector>

namespace tiz::tiz10 {

struct Context;

/// A figure at the maximum and at the minimum load.
struct AtLoadExtremes {
    double atMaximum = 0;
    double atMinimum = 0;
};

/// The state of a 0.4 kV network with one setting of the centre's voltage and of the taps.
struct VoltageQuality {
    AtLoadExtremes deviation; ///< of the substation's bus from 0.38 kV, %
    double outOfBand = 0;     ///< share of the energy delivered outside the permitted band, %
};

/// A 0.4 kV line, a substation (ТП) or a feeder in the regulation table. A line repeats the data of its
/// substation; a feeder has only its name, energy and shares.
struct RegulationRow {
    enum class Kind { Line, Substation, Feeder };

    Kind kind = Kind::Substation;
    int nfid = 0;
    int nyzlk = 0; ///< node of the substation
    QString name;
    QString kodel;     ///< mark of the transformer
    bool kbal = false; ///< the substation belongs to a consumer

    bool threePositions = false;     ///< of the tap changer; otherwise it has five
    int tap = 0, recommendedTap = 0; ///< positions, from 1

    AtLoadExtremes drop; ///< along the line, or along the substation's worst line, %
    double energy = 0;   ///< thousand kWh
    VoltageQuality actual, recommended;
};

struct VoltageRegulation {
    AtLoadExtremes actual, recommended; ///< voltage of the centre's bus, kV
    double ss_dw = 0,
           sk_dw =
               0; ///< change of the load and of the no-load losses at the recommended voltage, thousand kWh
    /// Feeder by feeder: each substation after its lines numbered below 100, and the feeder's own row last.
    std::vector<RegulationRow> rows;
};

/// From the voltages that the last calculation left, recommends the centre's bus voltages, which lift the
/// best placed substation to +5 %, and a tap for every transformer. Stores the voltages in the centre's row,
/// and the deviations and shares in its 0.4 kV lines. Without a calculated transformer it stores and gives
/// nothing.
std::optional<VoltageRegulation> u_reg(Context& context, const KeyChain& centre);

} // namespace tiz::tiz10
