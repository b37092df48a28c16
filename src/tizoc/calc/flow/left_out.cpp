/*
 * Keeps the nodes taken out of a run in the order in which they were added, each with its load and
 * generation. From this list it derives the bare numbers, a filtered copy and a message with the
 * totals.
 */
#include "tizoc/calc/flow/left_out.h"

#include "platform/base/numbers.h"

#include <algorithm>
#include <iterator>

namespace tiz::tizoc {

std::vector<int> LeftOutNodes::numbers() const {
    std::vector<int> numbers;
    numbers.reserve(nodes_.size());
    for (const LeftOutNode& node : nodes_)
        numbers.push_back(node.number);
    return numbers;
}

void LeftOutNodes::add(int number, std::complex<double> load, std::complex<double> generation) {
    nodes_.push_back({number, load, generation});
}

LeftOutNodes LeftOutNodes::except(const std::vector<int>& numbers) const {
    LeftOutNodes rest;
    // The copy keeps the order and leaves this object unchanged; a number that matches no node has
    // no effect.
    std::ranges::copy_if(nodes_, std::back_inserter(rest.nodes_), [&](const LeftOutNode& node) {
        return std::ranges::find(numbers, node.number) == numbers.end();
    });
    return rest;
}

// Adding 0.0 in `mw` turns a negative zero into a plain one, so a total of -0.0004 is not shown as
// "-0".
QString LeftOutNodes::summary() const {
    std::complex<double> load;
    std::complex<double> generation;
    for (const LeftOutNode& node : nodes_) {
        load += node.load;
        generation += node.generation;
    }
    // To a kW, without the zeros that follow.
    const auto mw = [](double value) { return QString::number(roundTo(value, 3) + 0.0, 'g', 15); };
    return QString(
               "Из расчета исключено узлов, не связанных с БУ: %1 (нагрузка %2 МВт, %3 Мвар; генерация %4 "
               "МВт, %5 Мвар)")
        .arg(nodes_.size())
        .arg(mw(load.real()), mw(load.imag()), mw(generation.real()), mw(generation.imag()));
}

} // namespace tiz::tizoc
