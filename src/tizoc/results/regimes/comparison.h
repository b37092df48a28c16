#pragma once

#include "platform/base/numbers.h"
#include "tizoc/core/rows/branch.h"
#include "tizoc/core/rows/node.h"

#include <functional>
#include <vector>

namespace tiz::tizoc {

struct Tables;

/// A quantity of a node or of a branch by which two regimes can be compared.
template <class Row>
struct Parameter {
    QString caption;
    std::function<double(const Row&)> value;
    QString diff_name;     ///< first line of its heading in the workbook
    QString diff_nam1;     ///< second line
    bool diff_par = true;  ///< it is compared
    double diff_range = 1; ///< the greatest difference that does not count, in the quantity's unit
    int decimals = 4;      ///< further digits are the noise of the power flow

    /// Any change of a code counts, so the user sets no tolerance.
    bool isCode() const { return decimals == 0; }
    /// The quantity as it is compared and listed.
    double of(const Row& row) const { return roundTo(value(row), decimals); }
};

template <class Row>
using Parameters = std::vector<Parameter<Row>>;

/// What is compared and how finely. The user's choices last until the program ends.
struct ComparisonChoices {
    ComparisonChoices();

    Parameters<Node> nodes;
    Parameters<Branch> branches;
};

/// One node or branch in both regimes.
template <class Row>
struct Difference {
    Row first;
    Row second;
};

// What differs between two stored regimes, in the order of the first. What only one of them has is left out.

std::vector<Difference<Node>> differingNodes(const Tables& tables, int first, int second,
                                             const Parameters<Node>& parameters);
/// Branches are matched by both ends and the id.
std::vector<Difference<Branch>> differingBranches(const Tables& tables, int first, int second,
                                                  const Parameters<Branch>& parameters);

} // namespace tiz::tizoc
