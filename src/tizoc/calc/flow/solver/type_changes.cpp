/*
 * Changes node types to help a run converge and to keep reactive limits, and stores what it takes
 * to go back. A node's start type stays fixed, while its wanted type moves with a switch or an
 * undo; a node whose type differs from the wanted one waits for restoreOne(). Restorations and
 * switches pass through beginChange(), which remembers a single change, so an undoLast() has to
 * come before the next one.
 */
#include "tizoc/calc/flow/solver/type_changes.h"

#include "tizoc/calc/flow/solver/flow_log.h"
#include "tizoc/calc/flow/solver/newton.h"

#include <cmath>

namespace tiz::tizoc::flow {
namespace {

constexpr double largeMismatch = 2;        ///< MW or Mvar
constexpr double largeVoltageStep = 0.3;   ///< of the nominal voltage
constexpr double hopelessGeneration = 100; ///< P / Unom², MW/kV², from which a node keeps its changed type

template <class Predicate>
std::vector<int> busesWhere(const Circuit& circuit, Predicate holds) {
    std::vector<int> found;
    for (int i = 0; i < circuit.size(); ++i) {
        if (holds(circuit.buses[i], i))
            found.push_back(i);
    }
    return found;
}

} // namespace

TypeChanges::TypeChanges(Circuit& circuit, double regulatingRange, FlowLog& log)
    : circuit_(circuit), log_(log) {
    const std::vector<int> regulating = busesWhere(circuit, [&](const Bus& bus, int) {
        return bus.type == BusType::Load && bus.qMax - bus.qMin > regulatingRange;
    });
    for (const int i : regulating)
        circuit.buses[i].type = BusType::Supported;
    if (log.verbose() && !regulating.empty())
        log.add("Добавлены опорные узлы: " + numbers(regulating));

    // Recorded after the step above, so nodes made supported there do not count as changed.
    originals_.reserve(circuit.size());
    for (const Bus& bus : circuit.buses)
        originals_.push_back({bus.type, bus.type, bus.generation});
}

bool TypeChanges::holdWorstNodes(const Mismatch& mismatch, const Peak& voltageStep) {
    const auto [p, q] = mismatch;
    QString changes;
    // P goes first, because a balancing node drops out of both equations and needs no second
    // change.
    if (p.value > largeMismatch)
        changes += hold(p.bus, BusType::Balancing);
    if (q.value > largeMismatch && q.bus != p.bus)
        changes += hold(q.bus, BusType::Supported);
    const Bus& moved = circuit_.buses[voltageStep.bus];
    const bool movedFar = moved.type == BusType::Load && voltageStep.value > largeVoltageStep * moved.unom;
    if (movedFar && voltageStep.bus != p.bus && voltageStep.bus != q.bus)
        changes += hold(voltageStep.bus, BusType::Supported);

    if (changes.isEmpty())
        return false;
    log_.detail("Изменены типы узлов: " + changes);
    return true;
}

QString TypeChanges::hold(int bus, BusType type) {
    // The wanted type is left alone, which is how restoreOne() finds the node later.
    circuit_.buses[bus].type = type;
    return QString::number(circuit_.buses[bus].number) +
           (type == BusType::Balancing ? " - БУ " : " - опорный ");
}

std::vector<int> TypeChanges::beyondLimits() const {
    return busesWhere(circuit_, [](const Bus& bus, int) {
        const double q = bus.generation.imag();
        return bus.type == BusType::Supported && (q < bus.qMin || q > bus.qMax);
    });
}

bool TypeChanges::restoreOne() {
    int lightest = noNode;
    double least = hopelessGeneration;
    for (int i = 0; i < circuit_.size(); ++i) {
        const Bus& bus = circuit_.buses[i];
        if (bus.type == originals_[i].wantedType)
            continue;
        // Weights of 100 and more never pass the comparison. 500 MW at 220 kV weighs about 0.01
        // and goes back before 500 MW at 10 kV, which weighs 5.
        const double weight = std::abs(bus.generation.real()) / (bus.unom * bus.unom);
        if (weight < least) {
            least = weight;
            lightest = i;
        }
    }
    if (lightest == noNode)
        return false;

    Bus& bus = beginChange(lightest);
    bus.type = originals_[lightest].wantedType;
    // Balancing has overwritten the generation of held nodes, so the type alone would not restore
    // the node.
    bus.generation = originals_[lightest].generation;
    log_.detail(QString("Возвращен исходный статус узлa %1").arg(bus.number));
    return true;
}

bool TypeChanges::switchToLimit(const std::vector<int>& violators) {
    if (violators.empty() || switching_ == Switching::GivenUp)
        return false;
    Bus& bus = beginChange(violators.front());
    // The wanted type changes too, or restoreOne() would make the node supported again.
    bus.type = originals_[violators.front()].wantedType = BusType::Load;
    // Expects a node that is out of range now: with limits -20 and 60, 75 becomes 60, and whatever
    // is not above 60 becomes -20.
    bus.generation.imag(bus.generation.imag() > bus.qMax ? bus.qMax : bus.qMin);
    switching_ = Switching::Begun;
    log_.detail(QString("Узел %1 переведен в неопорный").arg(bus.number));
    return true;
}

Bus& TypeChanges::beginChange(int index) {
    Bus& bus = circuit_.buses[index];
    last_ = {index, bus.type, bus.generation};
    return bus;
}

// Needs a change by restoreOne() or switchToLimit() before it; otherwise it would overwrite node
// 0.
void TypeChanges::undoLast() {
    Bus& bus = circuit_.buses[last_.bus];
    // With the wanted type following, restoreOne() passes the node by from now on.
    bus.type = originals_[last_.bus].wantedType = last_.type;
    bus.generation = last_.generation;
    // Once a switch has been made, undoing a restoration ends the switching as well.
    if (switching_ == Switching::Begun)
        switching_ = Switching::GivenUp;
    log_.detail(QString("Невозможно вернуть статус узла: %1").arg(bus.number));
}

std::vector<int> TypeChanges::changed() const {
    // Compared with the start type, so nodes switched to a limit are listed too.
    return busesWhere(circuit_, [&](const Bus& bus, int i) { return bus.type != originals_[i].startType; });
}

QString TypeChanges::numbers(const std::vector<int>& buses) const {
    QString text;
    for (const int i : buses)
        text += ' ' + QString::number(circuit_.buses[i].number);
    return text;
}

} // namespace tiz::tizoc::flow
