#include "tizoc/calc/flow/solver/block_matrix.h"

#include <algorithm>
#include <utility>

namespace tiz::tizoc::flow {
namespace {

Block operator*(const Block& a, const Block& b) {
    return {a.ps * b.ps + a.pu * b.qs, a.ps * b.pu + a.pu * b.qu, a.qs * b.ps + a.qu * b.qs,
            a.qs * b.pu + a.qu * b.qu};
}

Pair operator*(const Block& a, const Pair& x) {
    return {a.ps * x.first + a.pu * x.second, a.qs * x.first + a.qu * x.second};
}

void operator-=(Block& a, const Block& b) {
    a = {a.ps - b.ps, a.pu - b.pu, a.qs - b.qs, a.qu - b.qu};
}

void operator-=(Pair& x, const Pair& y) {
    x = {x.first - y.first, x.second - y.second};
}

double reciprocalOrZero(double pivot) {
    return pivot == 0 ? 0 : 1 / pivot;
}

/// The inverse found by eliminating s from the Q equation. A void equation leaves its row and column zero.
Block inverse(const Block& a) {
    const double overP = reciprocalOrZero(a.ps);
    const double right = a.pu * overP;
    const double below = a.qs * overP;
    const double overQ = a.qu == 0 ? 0 : reciprocalOrZero(a.qu - a.qs * right);
    return {overP + right * overQ * below, -right * overQ, -overQ * below, overQ};
}

} // namespace

BlockMatrix::BlockMatrix(EliminationOrder order)
    : order_(std::move(order)), size_(static_cast<int>(order_.nodes.size())), positions_(size_),
      blocks_(size_ + 2 * order_.neighbours.size()) {
    for (int position = 0; position < size_; ++position)
        positions_[order_.nodes[position]] = position;
    for (int position = 0; position < size_; ++position) {
        for (const int row : order_.neighboursAt(position)) {
            for (const int column : order_.neighboursAt(position))
                updateSlots_.push_back(slot(row, column));
        }
    }
}

int BlockMatrix::slot(int row, int column) const {
    if (row == column)
        return row;
    const bool upper = positions_[row] < positions_[column];
    int entry = order_.firstEntry[positions_[upper ? row : column]];
    while (order_.neighbours[entry] != (upper ? column : row))
        ++entry;
    return upper ? upperSlot(entry) : lowerSlot(entry);
}

void BlockMatrix::clear() {
    std::ranges::fill(blocks_, Block{});
}

void BlockMatrix::solve(std::vector<Pair>& values) {
    eliminate(values);
    substituteBack(values);
}

void BlockMatrix::eliminate(std::vector<Pair>& values) {
    auto updateSlot = updateSlots_.begin();
    for (int position = 0; position < size_; ++position) {
        const int pivot = order_.nodes[position];
        const int begin = order_.firstEntry[position];
        const int end = order_.firstEntry[position + 1];

        const Block scale = inverse(blocks_[pivot]);
        values[pivot] = scale * values[pivot];
        for (int column = begin; column < end; ++column)
            blocks_[upperSlot(column)] = scale * blocks_[upperSlot(column)];

        for (int row = begin; row < end; ++row) {
            const Block factor = blocks_[lowerSlot(row)];
            values[order_.neighbours[row]] -= factor * values[pivot];
            for (int column = begin; column < end; ++column)
                blocks_[*updateSlot++] -= factor * blocks_[upperSlot(column)];
        }
    }
}

void BlockMatrix::substituteBack(std::vector<Pair>& values) const {
    for (int position = size_ - 1; position >= 0; --position) {
        Pair& value = values[order_.nodes[position]];
        for (int entry = order_.firstEntry[position]; entry < order_.firstEntry[position + 1]; ++entry)
            value -= blocks_[upperSlot(entry)] * values[order_.neighbours[entry]];
    }
}

} // namespace tiz::tizoc::flow
