#pragma once

/// The meaning of the numeric codes in the tables. The columns are plain integers, because stored rows may
/// hold any number (0 in a new row); these are the values that mean something.
namespace tiz::tiz10 {

/// `tip_graph` of a supply centre and `vid_ras` of a feeder: how the shape of the load is given.
namespace GraphMode {
enum : int { FillFactor = 1, HourlyGraphs = 2, FormFactor = 3 };
}

/// `grafik` of the settings: what the load graphs show.
namespace GraphKind {
enum : int { ActivePower = 1, Current = 2 };
}

/// `nsx` of a supply centre: how its bus is fed.
namespace SupplyScheme {
enum : int { GeneratorVoltage = 1, TwoWinding = 2, ThreeWinding = 3 };
}

/// `unom` of the transformer catalogue.
namespace VoltageClass {
enum : int { Kv6 = 1, Kv10 = 2, Kv20 = 3 };
}

/// `ras_doli` of a feeder: where its supply into the 0.4 kV network comes from.
namespace LowVoltageSupply {
enum : int { GivenEnergy = 1, GivenShare = 2, CalculatedShare = 3, LineConsumption = 4 };
}

/// `tip_fid` of a feeder.
namespace FeederKind {
enum : int { Overhead = 0, Mixed = 1, Cable = 2 };
}

/// `kod_ur` of a feeder, a 0.4 kV line or a centre.
namespace ResultCode {
enum : int { Ok = 0, FaultyData = 1, Failed = 2 };
}

/// `tip_el` of a feeder section; 0 counts as a line.
namespace ElementKind {
enum : int { Line = 1, Transformer = 2 };
}

/// `tip_nagr` of a transformer section; below 1 counts as proportional.
namespace LoadKind {
enum : int { Energy = 1, LoadFactor = 2, Proportional = 3 };
}

/// `mat_prov` of a wire, and `tip_nagr` of a line section.
namespace Material {
enum : int { Aluminium = 1, Copper = 2, Steel = 3 };
}

/// `tip_lin` of a 0.4 kV line.
namespace LineKind {
enum : int { Overhead380 = 1, Cable380 = 2, Overhead220 = 3, Cable220 = 4 };
}

/// `n_sx` of a 0.4 kV line: how its losses are calculated; 0 counts as generalised.
namespace LineMethod {
enum : int { Generalised = 1, Scheme = 2, VoltageDrop = 3 };
}

/// `tip_nagr` of a 0.4 kV section.
namespace PhaseLoadKind {
enum : int { Energy = 1, Weight = 2 };
}

/// `kod` of a row of the loss report. The total of a single centre's report is always `Class6`.
namespace ReportRowKind {
enum : int { Feeder = 0, Centre = 1, Class6 = 2, Class10 = 3, Class20 = 4, Total = 5 };
}

} // namespace tiz::tiz10
