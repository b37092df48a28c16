/*
 * Calculates random main networks with faulty inputs. Each case builds a network, spoils some of
 * its cells and perhaps the settings, runs UR and then one of two further methods, and commits
 * after both. Anything thrown fails the case, while a network that is not solved is a valid
 * outcome. One FlowTrial with its folder serves the whole run, so every case first replaces the
 * rows that the one before may have spoiled.
 */
#include "stress/dice.h"
#include "stress/trials.h"
#include "tizoc/calc/flow/plain_run.h"
#include "tizoc/calc/methods/basic_methods.h"
#include "tizoc/core/settings.h"
#include "tizoc/support/builders.h"
#include "tizoc/support/test_folder.h"

namespace tiz::stress {
namespace {

using namespace tizoc;

Node randomNode(int number, double unom, Dice& dice) {
    constexpr double hours = 500;
    Node node = loadNode(number, unom, dice.between(0, 20), 4);
    node.tip_cxn = dice.pick({0, 0, 1, 2});
    if (dice.oneIn(4)) {
        node.tip_uz = dice.pick({NodeType::Load, NodeType::Supported});
        node.p_gen = dice.between(0, 40);
        node.qmax = dice.between(0, 40);
        // Keeps 0 inside the reactive range: a qmax of 30 gives -15 to 30.
        node.qmin = -node.qmax / 2;
    }
    // The energies follow from the powers set above, so they agree until a cell is spoiled: a
    // p_load of 10 gives a wp_load of 5000.
    node.wp_load = hours * node.p_load;
    node.wq_load = hours * node.q_load;
    node.wp_gen = hours * node.p_gen;
    return node;
}

/// A meshed 110 kV network with a 10 kV bus behind some of its nodes.
Network randomNetwork(Dice& dice) {
    // Nodes on the 110 kV side are numbered 1 to 8 at most, so the low sides, 102 to 108, never
    // clash with them.
    constexpr int lowSide = 100;
    Network network{{balancingNode(1)}, {}};
    for (int node = 2, last = dice.from(2, 8); node <= last; ++node) {
        network.nodes.push_back(randomNode(node, 110, dice));
        for (int links = dice.from(1, 2); links > 0; --links) {
            const double r = dice.between(1, 10);
            // A new node is tied only to earlier ones, which keeps the network connected. Two
            // links may meet the same node and then form parallel branches.
            network.branches.push_back(line(dice.from(1, node - 1), node, r, 2 * r, -10 * r));
        }
        if (dice.oneIn(3)) {
            network.nodes.push_back(randomNode(lowSide + node, 10, dice));
            network.branches.push_back(transformer(node, lowSide + node, 0.095, 2.5, 55));
        }
    }
    return network;
}

/// A working folder in which each case builds the network anew.
class FlowTrial : TestFolder {
public:
    QString run(Dice& dice) {
        user = {};
        setNetwork(randomNetwork(dice));
        tables.stat_xar.replaceAll(characteristics_);
        // Mistakes come after the rows are replaced, which would otherwise wipe them out.
        for (int left = dice.from(1, 6); left > 0; --left)
            makeMistake(dice);
        changeSettings([&](Settings& settings) { settings = randomSettings(dice); });

        // A commit faults on any number that is not finite.
        UR(context);
        folder.commit();
        // Read before the next method runs, so that the outcome tells how UR ended.
        const bool solved = isSolved(context.calculation.kon);
        dice.pick({runMaximumLosses, runAverageLoads})(context, GraphShape::FromFillFactor);
        folder.commit();
        return solved ? "solved" : "not solved";
    }

private:
    void makeMistake(Dice& dice) {
        const std::pair<TableBase*, QString> inputs[] = {
            {&tables.uzl, "n_uzl n_r tip_uz tip_cxn unom umod angle u_bal"},
            {&tables.uzl, "p_load q_load p_gen q_gen qmin qmax g_sh b_sh wp_load wq_load wp_gen"},
            {&tables.vtv, "nvn nvk n_r otkl unom dlina s_prov sotp spot"},
            {&tables.vtv, "r_vet x_vet g_vet b_vet kt1 kt2"},
            {&tables.stat_xar, "a0 a1 a2 b0 b1 b2"}};
        const auto [table, columns] = dice.pick(inputs);
        spoil(*table, dice, columns.split(' '));
    }

    Settings randomSettings(Dice& dice) const {
        // `spoil` works on a table, so the settings are put into a loose one of a single record.
        // It starts from the settings saved at construction, so no damage passes from case to
        // case.
        Table<Settings> record;
        Settings& settings = record.edit(record.append(settings_));
        settings.priz_bu = dice.oneIn(2);
        settings.cle_uzl = dice.oneIn(2);
        if (dice.oneIn(4))
            spoil(record, dice,
                  {"kzgr", "tg", "k_free", "t_sr", "korr_pl", "korr_ql", "korr_pg", "korr_qg", "max_qreg",
                   "max_neb"});
        return settings;
    }

    // The base class opens the folder before these are initialised, so they hold its rows from
    // before the first case.
    const std::vector<LoadCharacteristic> characteristics_ = tables.stat_xar.rows();
    const Settings settings_ = tables.comm_inf[settingsRecord];
};

} // namespace

Trial faultyMainNetworks() {
    return std::bind_front(&FlowTrial::run, std::make_shared<FlowTrial>());
}

} // namespace tiz::stress
