/*
 * Finds the nodes and branches whose figures differ between two stored regimes, and sets up the
 * default list of quantities to compare. Both public functions pass their table to the same
 * template, which pairs rows by identity and then tests the chosen parameters. The parameters come
 * from the caller, so changed tolerances and choices take effect at the next call. Their headings
 * also serve the workbook.
 */
#include "tizoc/results/regimes/comparison.h"

#include "tizoc/core/tables.h"
#include "tizoc/results/limits.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

namespace tiz::tizoc {
namespace {

// Values for `diff_par` in the lists below. Entries that stop after the heading keep the defaults
// of Parameter: compared, with a tolerance of 1 and 4 decimals.
constexpr bool compared = true;
constexpr bool leftOut = false;

// Decimals.
constexpr int code = 0;
constexpr int fraction = 6;

Parameters<Node> nodeParameters() {
    // The type becomes a whole number, so any change is at least 1 and exceeds the tolerance of
    // 0.1.
    const auto type = [](const Node& node) { return static_cast<int>(node.tip_uz); };
    return {
        {"Номинальное напряжение узла", &Node::unom, "  Номинальное", "   напряжение", leftOut},
        {"Рабочее напряжение узла", &Node::umod, "     Рабочее", "   напряжение"},
        {"Рабочий угол", &Node::angle, "  Рабочий угол", " ", compared, 0.1, fraction},
        {"Тип узла", type, "    Тип узла", " ", compared, 0.1, code},
        {"Активная нагрузка", &Node::p_load, "    Активная", "    нагрузка"},
        {"Реактивная нагрузка", &Node::q_load, "   Реактивная", "    нагрузка"},
        {"Активная генерация", &Node::p_gen, "    Активная", "   генерация"},
        {"Реактивная генерация", &Node::q_gen, "   Реактивная", "   генерация"},
        {"Активный шунт в узле", &Node::g_sh, "    Активный", "  шунт в узле", leftOut},
        {"Реактивный шунт в узле", &Node::b_sh, "   Реактивный", "  шунт в узле", leftOut},
    };
}

Parameters<Branch> branchParameters() {
    return {
        {"Активный переток", &Branch::potok_p, "     Активный", "    переток"},
        {"Реактивный переток", &Branch::potok_q, "    Реактивный", "    переток"},
        {"Ток в линии", &Branch::tok, "   Ток в линии", " "},
        {"Коэффициет трансформации", &Branch::kt1, "  Коэффициент", " трансформации", compared, 0.01,
         fraction},
        {"Активные потери", &Branch::pot_p, "     Активные", "     потери"},
        {"Реактивные потери", &Branch::pot_q, "   Реактивные", "     потери"},
        {"Реактивная генерация (ХХ)", &Branch::gen_q, "   Реактивная", " генерация (ХХ)"},
        {"Состояние линии (Вкл-Откл)", &Branch::otkl, " Статус линии", "   (0 - Откл)", leftOut, 0.1, code},
    };
}

int identityOf(const Node& node) {
    return node.n_uzl;
}

// The order of the ends matters: a branch stored as 1-2 in one regime and as 2-1 in the other
// finds no match. `npl` separates parallel branches.
std::tuple<int, int, int> identityOf(const Branch& branch) {
    return {branch.nvn, branch.nvk, branch.npl};
}

template <class Row>
bool differ(const Row& a, const Row& b, const Parameters<Row>& parameters) {
    // One parameter over its tolerance is enough, and a difference equal to the tolerance does not
    // count. Angles of 1.3 and 1.2 differ by slightly more than 0.1 in binary, but exceeds()
    // rounds that excess to 0. When no parameter is chosen, no rows differ.
    return std::ranges::any_of(parameters, [&](const Parameter<Row>& parameter) {
        return parameter.diff_par &&
               exceeds(std::abs(parameter.of(a) - parameter.of(b)), parameter.diff_range);
    });
}

template <class Stored, class Row>
std::vector<Difference<Row>> differences(const Table<Stored>& stored, int first, int second,
                                         const Parameters<Row>& parameters) {
    // An index of the second regime spares a search through it for each row of the first. If an
    // identity occurs twice, emplace() keeps the first row.
    std::map<decltype(identityOf(Row{})), RowId> inSecond;
    for (RowId id : stored.under({second}))
        inSecond.emplace(identityOf(stored[id]), id);

    std::vector<Difference<Row>> found;
    for (RowId id : stored.under({first})) {
        const auto match = inSecond.find(identityOf(stored[id]));
        // Row is named explicitly because it could not be deduced: the stored rows have the type
        // Stored, while the parameters are written for Row.
        if (match != inSecond.end() && differ<Row>(stored[id], stored[match->second], parameters))
            found.push_back({stored[id], stored[match->second]});
    }
    return found;
}

} // namespace

ComparisonChoices::ComparisonChoices() : nodes(nodeParameters()), branches(branchParameters()) {}

std::vector<Difference<Node>> differingNodes(const Tables& tables, int first, int second,
                                             const Parameters<Node>& parameters) {
    return differences(tables.regu, first, second, parameters);
}

std::vector<Difference<Branch>> differingBranches(const Tables& tables, int first, int second,
                                                  const Parameters<Branch>& parameters) {
    return differences(tables.regv, first, second, parameters);
}

} // namespace tiz::tizoc
