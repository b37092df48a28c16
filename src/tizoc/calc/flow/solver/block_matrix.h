#pragma once

#include "tizoc/calc/flow/solver/ordering.h"

#include <vector>

namespace tiz::tizoc::flow {

/// One node in the linear system: (dP, dQ) on the right-hand side, (ds, dU) in the solution.
struct Pair {
    double first = 0;
    double second = 0;
};

/// The derivatives of one node's P and Q by one node's s and U.
struct Block {
    double ps = 0;
    double pu = 0;
    double qs = 0;
    double qu = 0;
};

/// A sparse matrix of 2x2 blocks with one block row and column per node. The place of every block, fill-in
/// included, is settled at construction, so filling and solving neither search nor allocate.
class BlockMatrix {
public:
    explicit BlockMatrix(EliminationOrder order);

    /// Where the block of two joined nodes is kept. The diagonal block of node i has slot i.
    int slot(int row, int column) const;
    Block& operator[](int slot) { return blocks_[slot]; }
    void clear();

    /// Replaces the right-hand side by the solution, using up the matrix. There is no pivoting: an equation
    /// whose pivot is zero is void and its unknown is 0.
    void solve(std::vector<Pair>& values);

private:
    /// Entry e of the order's pattern stands for two blocks: right of the pivot and below it.
    int upperSlot(int entry) const { return size_ + 2 * entry; }
    int lowerSlot(int entry) const { return size_ + 2 * entry + 1; }

    void eliminate(std::vector<Pair>& values);
    void substituteBack(std::vector<Pair>& values) const;

    EliminationOrder order_;
    int size_;
    std::vector<int> positions_;   ///< position of each node in the order
    std::vector<int> updateSlots_; ///< the blocks that the elimination changes, in the sequence it meets them
    std::vector<Block> blocks_;
};

} // namespace tiz::tizoc::flow
