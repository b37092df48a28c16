#include "tizoc/calc/flow/solver/circuit.h"

#include <algorithm>
#include <numeric>
#include <tuple>

namespace tiz::tizoc::flow {
namespace {

bool hasBothEnds(const Element& element) {
    return element.start != noNode && element.end != noNode;
}

/// The links of a branch at its start and at its end.
std::pair<Link, Link> linksOfElement(const Element& element, int index) {
    const Complex y = std::conj(element.impedance) / std::norm(element.impedance);
    const Complex t = element.isTransformer() ? element.ratio : 1.0;
    const Complex yAtEnd = y / std::norm(t);
    return {{.neighbour = element.end,
             .element = index,
             .atStart = true,
             .own = y,
             .mutual = -yAtEnd * std::conj(t)},
            {.neighbour = element.start,
             .element = index,
             .atStart = false,
             .own = yAtEnd,
             .mutual = -yAtEnd * t}};
}

/// The part of a branch's shunt that the equations place at one of its ends.
Complex shuntAt(const Link& link, const Element& element) {
    if (element.isTransformer())
        return link.atStart ? element.shunt : 0.0;
    return {0, element.shunt.imag() / 2};
}

} // namespace

void Circuit::connect() {
    firstLink_.assign(buses.size() + 1, 0);
    for (const Element& element : elements) {
        if (hasBothEnds(element)) {
            ++firstLink_[element.start + 1];
            ++firstLink_[element.end + 1];
        }
    }
    std::partial_sum(firstLink_.begin(), firstLink_.end(), firstLink_.begin());

    links_.resize(firstLink_.back());
    std::vector<int> nextLink = firstLink_;
    for (int index = 0; index < std::ssize(elements); ++index) {
        const Element& element = elements[index];
        if (hasBothEnds(element))
            std::tie(links_[nextLink[element.start]++], links_[nextLink[element.end]++]) =
                linksOfElement(element, index);
    }

    for (int i = 0; i < size(); ++i) {
        std::ranges::sort(links_.begin() + firstLink_[i], links_.begin() + firstLink_[i + 1], {},
                          [](const Link& link) { return std::pair(link.neighbour, link.element); });
        buses[i].selfAdmittance = buses[i].shunt;
        for (const Link& link : linksOf(i))
            buses[i].selfAdmittance += link.own + shuntAt(link, elements[link.element]);
    }
}

Complex Circuit::neighbourCurrent(int bus, const std::vector<Complex>& phasors) const {
    Complex current;
    for (const Link& link : linksOf(bus))
        current += link.mutual * phasors[link.neighbour];
    return current;
}

} // namespace tiz::tizoc::flow
