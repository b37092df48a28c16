#pragma once

// The network as the power flow sees it.
//
// Units: kV, MW, Mvar, ohm, siemens. Powers are complex, S = P + jQ. Admittances carry the usual sign,
// Y = g - jb, whereas the tables store b (positive for an inductive element).
//
// A line is a pi section whose shunt conductance stays out of the equations. A transformer is its series
// admittance y and its magnetising branch at the start, followed by an ideal transformer of ratio t:
//
//     start o--+--[ y ]--( 1 : t )--o end
//           [shunt]
//
//     Y(start, start) = y + shunt     Y(start, end) = -y / t
//     Y(end, end) = y / |t|^2         Y(end, start) = -y / conj(t)

#include <algorithm>
#include <complex>
#include <optional>
#include <span>
#include <vector>

namespace tiz::tizoc::flow {

using Complex = std::complex<double>;

/// Stands for a branch end whose number no node has.
constexpr int noNode = -1;

/// What is held at a node and what follows from the solution. It may change during a run.
enum class BusType {
    Load,      ///< P and Q are given
    Supported, ///< P and U are held, the reactive generation follows
    Balancing, ///< U and the angle are held, both generations follow
    Excluded,  ///< cut off from every balancing node; takes no part
};

/// The two unknowns of a node.
struct Voltage {
    double u = 0; ///< magnitude, kV
    double s = 0; ///< tan(angle / 2)

    /// cos(angle) + j sin(angle).
    Complex direction() const { return Complex(1 - s * s, 2 * s) / (1 + s * s); }
    /// U * d(angle)/ds.
    double chainFactor() const { return 2 * u / (1 + s * s); }
};

/// A node of the model. Its index is the position of its row in the input.
struct Bus {
    int number = 0;
    int district = 0;
    int characteristic = 0; ///< static load characteristic, 0 for constant power
    BusType type = BusType::Load;
    double unom = 0;         ///< nominal voltage
    double classVoltage = 0; ///< voltage under which the node is booked in the loss table
    Voltage voltage;
    Complex load; ///< at nominal voltage
    Complex generation;
    double qMin = 0;
    double qMax = 0;
    Complex shunt;          ///< the node's own shunt admittance
    Complex selfAdmittance; ///< Y(i, i): the shunt and the terms of all incident branches

    bool angleIsFree() const { return type == BusType::Load || type == BusType::Supported; }
    bool magnitudeIsFree() const { return type == BusType::Load; }

    /// Sets those parts of the generation that follow from the solution to what the node needs.
    void supply(Complex needed) {
        if (!angleIsFree())
            generation.real(needed.real());
        if (!magnitudeIsFree())
            generation.imag(needed.imag());
    }
};

/// A switched-in branch, turned so that a transformer's impedance lies at its start.
struct Element {
    int row = 0; ///< position of its row in the input
    int district = 0;
    int startNumber = 0;
    int endNumber = 0;
    int start = noNode;
    int end = noNode;
    Complex impedance; ///< R + jX, raised to the smallest values the solver accepts
    Complex shunt;     ///< charging and insulation of a line, magnetising branch of a transformer
    Complex ratio;     ///< U(end) / U(start) of a transformer, 0 for a line
    std::optional<int> supplyClass; ///< voltage class whose supply balance takes the flow
    std::optional<int> lossClass;   ///< voltage class whose balance takes the losses

    bool isTransformer() const { return ratio != Complex(); }
};

/// One end of a branch, seen from its node i. The series current into the branch is own*V(i) + mutual*V(k).
struct Link {
    int neighbour = 0; ///< k
    int element = 0;
    bool atStart = false;
    Complex own;
    Complex mutual;
};

/// Nodes, branches and, once connected, the links between them.
class Circuit {
public:
    std::vector<Bus> buses;
    std::vector<Element> elements; ///< real-ratio transformers, complex-ratio transformers, lines

    /// Builds the links and the self-admittances. A missing node has no links and gives none.
    void connect();

    int size() const { return static_cast<int>(buses.size()); }

    /// All links, node after node.
    const std::vector<Link>& links() const { return links_; }
    /// The links of one node, ordered by neighbour.
    std::span<const Link> linksOf(int bus) const {
        return {links_.data() + firstLink_[bus], links_.data() + firstLink_[bus + 1]};
    }

    /// The larger nominal voltage of a branch's two ends.
    double higherVoltage(const Element& element) const {
        return std::max(buses[element.start].unom, buses[element.end].unom);
    }

    /// The sum of Y(i, k) * V(k) over the neighbours k of node i, for the given node voltages V.
    Complex neighbourCurrent(int bus, const std::vector<Complex>& phasors) const;

private:
    std::vector<Link> links_;
    std::vector<int> firstLink_;
};

} // namespace tiz::tizoc::flow
