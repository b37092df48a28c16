#pragma once

#include "tiz10/calc/totals/equipment_stock.h"
#include "tiz10/core/rows/objects.h"

#include <vector>

namespace tiz::tiz10 {

struct Context;

/// Generalised parameters of the 6-20 kV feeders of one kind. Lengths and ratings are the utility's own.
struct FeederGroup {
    int kolvo = 0;      ///< number of feeders
    double dlina = 0;   ///< length of their lines, km
    double k_dlina = 0; ///< of it, cable
    double st = 0;      ///< rating of their transformers, kVA
    int kolt = 0;       ///< number of transformers
    double stsr = 0;    ///< their mean rating, kVA
    double ffaz = 0;    ///< mean cross-section of the head stretch, mm²
    double isr = 0;     ///< mean current density of the head section, A/mm²
    double zap = 0;     ///< mean fill factor
    double tg = 0;      ///< mean tan φ
    double dplin = 0;   ///< largest voltage loss, %
    double dwl = 0;     ///< specific load losses of the lines
    double dwt = 0;     ///< specific load losses of the transformers
    double xx = 0;      ///< specific no-load losses
};

/// Generalised parameters of the overhead or the cable 0.4 kV lines.
struct LineGroup {
    int kolvo = 0;    ///< number of lines
    double dlina = 0; ///< their length with branches, km
    double ffaz = 0;  ///< mean cross-section of the main line, mm²
    double isr = 0;   ///< mean current density, A/mm²
    double rasp = 0;  ///< mean share of distributed load
    double zap = 0;   ///< mean fill factor
    double tg = 0;    ///< mean tan φ
    double dw = 0;    ///< losses per km, thousand kWh
};

/// The equipment of a district of an enterprise, or of a centre of a district.
struct StructureTotal : FeederStructure {
    QString name;
};

struct NetworkStatistics {
    EquipmentStock stock;
    /// Overhead, mixed and cable feeders of 6 kV, then the same of 10-20 kV.
    std::array<FeederGroup, 6> feeders;
    LineGroup overheadLines, cableLines;
    /// In key order. When there are none, all groups are 0.
    std::vector<StructureTotal> totals;
};

/// The generalised parameters of the networks of an enterprise or a district, without variant feeders, for
/// the period of the settings.
NetworkStatistics sum_res(Context& context, const KeyChain& scope);

} // namespace tiz::tiz10
