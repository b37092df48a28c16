#pragma once

#include "platform/tables/columns.h"
#include "platform/tables/unknown_cells.h"

#include <QString>

namespace tiz::tizoc {

/// What the power flow holds fixed at a node.
enum class NodeType {
    Balancing = -1, ///< voltage and angle; the node takes up the network's imbalance
    Load = 0,       ///< active and reactive power
    Supported = 1,  ///< active power and voltage, within the reactive limits
};

/// A busbar, a substation point or the midpoint of a three-winding transformer: a row of `uzl`.
struct Node {
    int n_uzl = 0;                    ///< node number, the key; positive and unique in a sound network
    QString name_uz;                  ///< name
    int n_r = 0;                      ///< district 1..999; 0 stands for foreign networks
    NodeType tip_uz = NodeType::Load; ///< node type
    int tip_cxn = 0; ///< static load characteristic: place of a live `stat_xar` row, 0 for none

    double unom = 0;  ///< nominal voltage, kV
    double umod = 0;  ///< working voltage, kV: a set-point, or where the iteration starts
    double angle = 0; ///< tan(θ/2) of the voltage angle θ

    double p_load = 0; ///< active load, MW
    double q_load = 0; ///< reactive load, Mvar
    double p_gen = 0;  ///< active generation or inflow, MW
    double q_gen = 0;  ///< reactive generation or inflow, Mvar
    double qmin = 0;   ///< lower limit of reactive generation, Mvar
    double qmax = 0;   ///< upper limit of reactive generation, Mvar
    double g_sh = 0;   ///< shunt conductance, µS
    double b_sh = 0;   ///< shunt susceptance, µS; positive when inductive

    double wp_load = 0; ///< active consumption of the period, thousand kWh
    double wq_load = 0; ///< reactive consumption of the period, thousand kvarh
    double wp_gen = 0;  ///< active generation of the period, thousand kWh
    double wq_gen = 0;  ///< reactive generation of the period, thousand kvarh
    int gr_pl = 0;      ///< typical daily graph (`tip_gr.n_gr`) of the active load
    int gr_ql = 0;      ///< the same of the reactive load
    int gr_pg = 0;      ///< the same of the active generation
    int gr_qg = 0;      ///< the same of the reactive generation
    QString dn_coun;    ///< meter number in the metering system
    double u_bal = 0;   ///< higher voltage of the node's substation, kV; below 1 means `unom`
    bool pr_q = false;  ///< `wq_load` may be recomputed from the common tan φ
    double dola = 0;    ///< share of the period during which the node is off; for information

    int poz_h = 0;     ///< column of the diagram cell; below 1 while the node is not placed
    int poz_v = 0;     ///< row of the diagram cell
    int bus_s = 0;     ///< length of the drawn busbar, cells
    int bus_p = 0;     ///< direction of the drawn busbar: 0 horizontal, 1 vertical
    double text_h = 0; ///< horizontal offset of the label
    double text_v = 0; ///< vertical offset of the label
    int pr_text = 0;   ///< label mark, 0 or 1

    UnknownCells unknown;

    bool operator==(const Node&) const = default;
    void declare(Columns& list) const;
};

} // namespace tiz::tizoc
