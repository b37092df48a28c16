#pragma once

#include "tizoc/calc/corona/corona_losses.h"
#include "tizoc/calc/flow/solver/load_model.h"
#include "tizoc/core/loss_method.h"

#include <QString>

#include <vector>

namespace tiz::tizoc {

struct Context;

/// A district that gets rows in the power-loss table.
struct MarkedDistrict {
    int number = 0;
    QString name;
};

/// Multipliers of the entered loads and generations.
struct CorrectionFactors {
    double pLoad = 1;
    double qLoad = 1;
    double pGeneration = 1;
    double qGeneration = 1;
};

/// Losses of the period in regimes that are not calculated, thousand kWh.
struct ExtraLosses {
    double lines = 0;
    double transformers = 0;
    double noLoad = 0;
};

/// Everything besides the nodes and branches that a power flow depends on.
struct FlowSettings {
    CorrectionFactors correction;
    double temperature = 20;        ///< of the air, °C
    bool flatStart = false;         ///< start from nominal voltages and zero angles
    bool withoutInsulation = false; ///< leave out the shunt conductance of lines
    flow::LoadModel loads;

    double maxMismatch = 0.05; ///< MW
    int maxSteps = 20;
    double regulatingRange = 25; ///< a load node with a wider reactive range, Mvar, holds its voltage
    bool mayChangeTypes = false; ///< add supported and balancing nodes when the iteration diverges
    bool verbose = false;        ///< log the warnings and every step

    LossMethod method = LossMethod::PlainRun; ///< `pnom_ras`, stamped on the rows of the power-loss table
    double periodHours = 0;
    std::vector<MarkedDistrict> districts; ///< in ascending order
    ExtraLosses extraLosses;
    CoronaLosses corona;
};

/// The settings as the program has them now, with corona calculated when it is to be counted.
FlowSettings flowSettings(const Context& context, LossMethod method);

} // namespace tiz::tizoc
