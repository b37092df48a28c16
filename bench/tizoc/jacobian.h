#pragma once

#include <vector>

namespace tiz::tizoc {

struct Context;

/// A square matrix in compressed columns.
struct SparseMatrix {
    std::vector<int> columnStarts{0};
    std::vector<int> rows;
    std::vector<double> values;

    int size() const { return static_cast<int>(columnStarts.size()) - 1; }
};

/// The Jacobian of the first step of the plain power flow, without the held variables. The network must be
/// one that passes the checks and the ordering.
SparseMatrix firstJacobian(const Context& context);

} // namespace tiz::tizoc
