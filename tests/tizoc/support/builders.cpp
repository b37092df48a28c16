/*
 * Makes nodes and branches with just enough filled in for a calculation, so that a test names only
 * the values it is about. The special kinds build on the plain ones: a balancing node is a load
 * node with its type and voltage changed, and a transformer is a line with a ratio.
 */
#include "tizoc/support/builders.h"

namespace tiz::tizoc {

Node loadNode(int number, double unom, double p, double q) {
    Node node;
    node.n_uzl = number;
    node.name_uz = QString("Узел %1").arg(number);
    node.n_r = 1;
    // Until a power flow is run, the voltage reads as nominal.
    node.unom = node.umod = unom;
    node.p_load = p;
    node.q_load = q;
    node.gr_pl = node.gr_ql = node.gr_pg = node.gr_qg = 1;
    return node;
}

Node balancingNode(int number, double unom, double umod) {
    Node node = loadNode(number, unom);
    node.tip_uz = NodeType::Balancing;
    node.umod = umod;
    return node;
}

Branch line(int start, int end, double r, double x, double b) {
    Branch branch;
    branch.nvn = start;
    branch.nvk = end;
    branch.n_r = 1;
    branch.otkl = 1;
    // The class does not follow the end nodes; a test that needs another one sets it afterwards.
    branch.unom = "110";
    branch.r_vet = r;
    branch.x_vet = x;
    branch.b_vet = b;
    return branch;
}

Branch transformer(int start, int end, double ratio, double r, double x) {
    Branch branch = line(start, end, r, x);
    // End voltage over start voltage: 0.095 turns 110 kV into 10.45 kV.
    branch.kt1 = ratio;
    return branch;
}

} // namespace tiz::tizoc
