/*
 * Tests the circuit read from the input and puts what it finds into the log; nothing here changes
 * the circuit. The order of the calls matters: the connection check makes sure that both ends of a
 * branch exist, and the range check that a connected node has a positive nominal voltage.
 * `checkVoltages` then indexes the nodes by those ends and divides by those voltages without
 * testing them again, so it needs the earlier checks to have logged no error.
 */
#include "tizoc/calc/flow/input_checks.h"

#include "platform/base/text.h"
#include "tizoc/calc/flow/solver/circuit.h"
#include "tizoc/calc/flow/solver/flow_log.h"
#include "tizoc/calc/flow/solver/load_model.h"
#include "tizoc/core/branches/negative_inputs.h"
#include "tizoc/core/registers.h"
#include "tizoc/core/voltage_classes.h"

#include <QHash>

#include <algorithm>

namespace tiz::tizoc::flow {
namespace {

constexpr size_t maxBranchesAtNode = 20;
constexpr double ratioTolerance = 0.3;        ///< of the ratio, against the nominal voltages
constexpr double lineVoltageTolerance = 0.25; ///< of the nominal voltage at a line's start
constexpr double largeDrop = 15;              ///< %
constexpr double largeRise = 25;              ///< %
/// The largest load, generation or shunt power of a node, MW and Mvar: the results hold no larger flow.
constexpr double largestPower = 9'999'999;

QString ends(const Element& element) {
    return QString("%1 - %2").arg(element.startNumber).arg(element.endNumber);
}

void checkBranchCount(const Bus& bus, size_t branches, FlowLog& log) {
    // Exactly 20 branches still pass; the 21st makes it an error.
    if (branches > maxBranchesAtNode)
        log.error(QString("%1 узел превысил допустимое количество связей").arg(bus.number));
    if (branches > 0)
        return;
    log.detail(QString("%1 узел не связан с другими узлами").arg(bus.number));
    // A node without branches is no error in itself, but a load or generation entered there gets a
    // message of its own.
    if (bus.load != 0.0 || bus.generation != 0.0)
        log.add(QString("%1 отключенный узел имеет нагрузку или генерацию").arg(bus.number));
}

/// A power beyond that would make a solved regime's figures too large to be stored.
bool fitsResults(Complex power) {
    // The two parts are compared one by one, not as a modulus. A NaN fails the comparison and so
    // does not fit.
    return std::abs(power.real()) <= largestPower && std::abs(power.imag()) <= largestPower;
}

/// The load, generation and shunt of a node, which go into the results as they stand.
bool hasPowersThatFit(const Bus& bus) {
    // The shunt is an admittance, so it is judged by its power at nominal voltage: 0.001 at 110 kV
    // gives 0.001 * 110 * 110 = 12.1.
    return fitsResults(bus.load) && fitsResults(bus.generation) &&
           fitsResults(bus.shunt * (bus.unom * bus.unom));
}

void checkBusRanges(const Bus& bus, bool connected, FlowLog& log) {
    const double voltageLimit = pukk.back();
    if (!isValidDistrict(bus.district))
        log.error(QString("Неверный номер района (допустимо 0..999), узел %1").arg(bus.number));
    // Zero is accepted besides the numbers 1 to `LoadModel::count` that the load model can hold.
    if (bus.characteristic < 0 || bus.characteristic > LoadModel::count)
        log.error(
            QString("Неверный номер статической характеристики (допустимо 0..20), узел %1").arg(bus.number));
    // A zero voltage passes at a node without branches, since `checkVoltages` reaches the nominal
    // voltages through branches. The form `!(unom > 0)` also catches a NaN at a connected node.
    // The class voltage is looked at only if the nominal one has passed, so a node gets at most
    // one of these two messages.
    if (bus.unom >= voltageLimit || (connected && !(bus.unom > 0)))
        log.error(
            QString("Неверное номинальное напряжение (допустимо от 0 до 900 кВ), узел %1").arg(bus.number));
    else if (bus.classVoltage >= voltageLimit)
        log.error(
            QString("Неверное высшее напряжение подстанции (допустимо до 900 кВ), узел %1").arg(bus.number));
    if (!hasPowersThatFit(bus))
        log.error(QString("Неверная нагрузка, генерация или шунт (допустимо до 9999999 МВт, Мвар), узел %1")
                      .arg(bus.number));
}

/// A rough figure, %, of the voltage lost on the only branch of a node.
double estimatedDrop(const Circuit& circuit, const Bus& bus, const Link& link) {
    // One step without iteration: the net load plus the loss it causes in the branch gives the
    // power sent, and (PR + QX) / U² gives the drop. With 20 MW, z = 50 and u = 100, the loss is
    // 400 / 10000 * 50 = 2, the power sent 22, and the drop 22 * 50 / 10000 = 11 %. Net generation
    // makes the figure negative, which means a rise.
    const Complex z = circuit.elements[link.element].impedance;
    const double u = std::max(bus.voltage.u, circuit.buses[link.neighbour].voltage.u);
    const Complex netLoad = bus.load - bus.generation;
    const Complex sent = netLoad + std::norm(netLoad) / (u * u) * z;
    double drop = (sent.real() * z.real() + sent.imag() * z.imag()) / (u * u) * 100;

    // A neighbour without a line is itself fed through a transformer, which loses as much again.
    const auto isTransformer = [&](const Link& other) {
        return circuit.elements[other.element].isTransformer();
    };
    if (std::ranges::all_of(circuit.linksOf(link.neighbour), isTransformer))
        drop *= 2;
    // The current grows as the voltage sags.
    const double remaining = 1 - drop / 100;
    // Continuing the example, 11 % becomes 11 / 0.89² = 13.9 %, and a drop doubled to 22 % becomes
    // 22 / 0.78² = 36.2 %. Rises and small drops are returned unchanged, and so are drops from 50
    // % up, where the divisor would head for zero.
    return drop > 5 && drop < 50 ? drop / (remaining * remaining) : drop;
}

void warnOfDeadEnds(const Circuit& circuit, FlowLog& log) {
    for (int i = 0; i < circuit.size(); ++i) {
        const Bus& bus = circuit.buses[i];
        // The estimate knows one feeding branch only, so nodes with several branches are passed
        // over, as are those of other types.
        if (bus.type != BusType::Load || circuit.linksOf(i).size() != 1)
            continue;
        const double drop = estimatedDrop(circuit, bus, circuit.linksOf(i).front());
        // The limits differ: a drop is reported above 15 %, a rise above 25 %. A rise arrives as a
        // negative drop, so -30 is reported as a rise of 30 %.
        if (drop > largeDrop) {
            log.add("Большая потеря напряжения =" + formatFixed(drop, 3, 0) + "% до узла " +
                    QString::number(bus.number));
            log.add("Проверьте нагрузку узла и сопротивление подходящей ветви");
        } else if (drop < -largeRise) {
            log.add("Большое повышение напряжения =" + formatFixed(-drop, 3, 0) + "% в узле " +
                    QString::number(bus.number));
            log.add("Проверьте генерацию узла и сопротивление подходящей ветви");
        }
    }
}

bool deviates(double value, double expected, double tolerance) {
    // The band lies around `expected`, so swapping the first two arguments changes the result.
    // Values exactly on its edge pass.
    return value > (1 + tolerance) * expected || value < (1 - tolerance) * expected;
}

void checkTransformer(const Element& transformer, const Bus& start, const Bus& end, FlowLog& log) {
    const double ratio = transformer.ratio.real();
    const double nominalRatio = end.unom / start.unom;
    // The entered ratio is the expected value here. A 110 to 35 kV transformer has a nominal ratio
    // of 0.318: an entered 0.4 allows 0.28 to 0.52 and passes, an entered 0.2 allows 0.14 to 0.26
    // and fails. An entered zero leaves a band of no width, so it fails for any positive nominal
    // ratio.
    if (deviates(nominalRatio, ratio, ratioTolerance))
        log.error("Неверный КТТ ветви " + ends(transformer) +
                  " Расчетное значение = " + formatFixed(nominalRatio, 5, 2));
    // A ratio near one is taken as the sign of a midpoint; the nominal voltages have no part in
    // this.
    const bool leadsToMidpoint = ratio > 0.7 && ratio < 1.3;
    if (leadsToMidpoint && end.load != 0.0) {
        log.add(
            QString("Узел %1 является средней точкой трансформатора и не может иметь нагрузку или генерацию")
                .arg(end.number));
    }
}

} // namespace

void checkNumbering(const Circuit& circuit, FlowLog& log) {
    for (const Element& element : circuit.elements) {
        if (element.startNumber <= 0 || element.endNumber <= 0 || element.startNumber == element.endNumber)
            log.error("Неверная нумерация ветви " + ends(element));
    }
    // The numbers are counted before any message is written, so a node that occurs twice is
    // reported at both its places.
    QHash<int, int> occurrences;
    occurrences.reserve(circuit.size());
    for (const Bus& bus : circuit.buses)
        ++occurrences[bus.number];
    for (const Bus& bus : circuit.buses) {
        if (bus.number <= 0)
            log.error(QString("Неверная нумерация узла %1").arg(bus.number));
        if (occurrences.value(bus.number) > 1)
            log.error(QString("Повторяется узел %1").arg(bus.number));
    }
}

void checkConnections(const Circuit& circuit, FlowLog& log) {
    for (int i = 0; i < circuit.size(); ++i)
        checkBranchCount(circuit.buses[i], circuit.linksOf(i).size(), log);
    for (const Element& element : circuit.elements) {
        // `noNode` is no valid index into the buses, so this error has to keep such a circuit away
        // from `checkVoltages`.
        if (element.start == noNode)
            log.error("Нет начального узла, ветвь " + ends(element));
        if (element.end == noNode)
            log.error("Нет конечного узла, ветвь " + ends(element));
    }
}

void checkRanges(const Circuit& circuit, FlowLog& log) {
    for (int i = 0; i < circuit.size(); ++i)
        checkBusRanges(circuit.buses[i], !circuit.linksOf(i).empty(), log);
    for (const Element& element : circuit.elements) {
        if (!isValidDistrict(element.district))
            log.error("Неверный номер района (допустимо 0..999), ветвь " + ends(element));
    }
}

void checkLengths(const Circuit& circuit, const std::vector<Branch>& rows, FlowLog& log) {
    for (const Element& element : circuit.elements) {
        if (element.isTransformer())
            continue;
        // `element.row` is an index into `rows`, so the vector must still have the order it had
        // when the circuit was read.
        if (const std::optional<NegativeValue> negative = negativeLength(rows[element.row]))
            log.error(negativeValueMessage(*negative, "Для ветви " + ends(element)));
    }
}

void checkVoltages(const Circuit& circuit, FlowLog& log) {
    // The dead-end warnings are estimates, not errors, and are worked out only for a verbose log.
    if (log.verbose())
        warnOfDeadEnds(circuit, log);
    for (const Element& element : circuit.elements) {
        // For a line the start sets the expected voltage: with 110 kV there, the end may have 82.5
        // to 137.5 kV.
        const Bus& start = circuit.buses[element.start];
        const Bus& end = circuit.buses[element.end];
        if (element.isTransformer())
            checkTransformer(element, start, end, log);
        else if (deviates(end.unom, start.unom, lineVoltageTolerance))
            log.error(" Номинальные напряжения по концам ветви " + ends(element) + " заданы неверно");
    }
}

} // namespace tiz::tizoc::flow
