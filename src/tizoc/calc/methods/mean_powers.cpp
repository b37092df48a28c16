/*
 * Turns the energies of each node into mean powers by dividing them by one common duration; the
 * energies themselves stay as they are.
 */
#include "tizoc/calc/methods/mean_powers.h"

#include "platform/base/numbers.h"

namespace tiz::tizoc {

void setMeanPowers(Node& node, double hours) {
    node.p_load = ratio(node.wp_load, hours);
    node.q_load = ratio(node.wq_load, hours);
    node.p_gen = ratio(node.wp_gen, hours);
    node.q_gen = ratio(node.wq_gen, hours);
}

Network atMeanPowers(Network network, double hours) {
    for (Node& node : network.nodes)
        setMeanPowers(node, hours);
    return network;
}

} // namespace tiz::tizoc
