/*
 * Gathers the figures of a solved network in cells, one for a district and a voltage class, and
 * makes the rows of the power-loss table from them. `bookEnd` books by halves and so has to be
 * called for both ends of a branch, while `bookBus` is called once for a node. Balancing nodes are
 * kept apart in totals of their own, which feed the inflow row and the log line. `table` and
 * `inflowLine` only read what has been gathered, so they belong after all the bookings.
 */
#include "tizoc/calc/flow/loss_ledger.h"

#include "platform/base/text.h"
#include "tizoc/calc/flow/end_flow.h"
#include "tizoc/calc/flow/flow_settings.h"
#include "tizoc/calc/flow/loss_rows.h"
#include "tizoc/core/registers.h"
#include "tizoc/core/voltage_classes.h"

#include <algorithm>

namespace tiz::tizoc::flow {
namespace {

constexpr double distributionVoltage = 15; ///< kV; a load below it is booked in the class that feeds it

void add(double& active, double& reactive, Complex power) {
    active += power.real();
    reactive += power.imag();
}

bool isWorthARow(const PowerLosses& row) {
    // Generation, charging power and the balance figures are left out of this sum, so a cell that
    // holds nothing else gets no row.
    return loadLosses(row) + row.pot_pxx + row.pot_piz + row.pot_ql + row.pot_qt + row.pot_qxx + row.p_nag +
               row.q_nag + row.pot_kor !=
           0;
}

QString districtCaption(const MarkedDistrict& district) {
    if (district.number == foreignDistrict)
        return "Чужие сети";
    return district.name.isEmpty() ? QString("Район %1").arg(district.number) : district.name;
}

PowerLosses named(PowerLosses row, int district, int digit, const QString& caption) {
    row.n_podr = district;
    row.n_unom = digit;
    row.nazv = caption;
    return row;
}

PowerLosses classRow(const PowerLosses& figures, int district, int lossClass, const QString& name) {
    return named(figures, district, lossClass,
                 name + ", " + formatFixed(resultClassVoltage(lossClass), 3, 0) + " кВ");
}

PowerLosses extraLossesRow(const ExtraLosses& extra) {
    PowerLosses row;
    row.pot_ppl = extra.lines;
    row.pot_ppt = extra.transformers;
    row.pot_pxx = extra.noLoad;
    return named(row, wholeNetworkDistrict, extraLossesDigit, "Дополнительные потери");
}

/// What the balancing nodes generate is the network's load on them, so the columns change places.
PowerLosses inflowRow(Complex generation, Complex ownLoad) {
    PowerLosses row;
    add(row.p_nag, row.q_nag, generation);
    add(row.p_gen, row.q_gen, ownLoad);
    return named(row, inflowDistrict, inflowDigit, "Поступление от бал. узлов");
}

} // namespace

PowerLosses& LossLedger::cell(int district, int lossClass) {
    // District 0 shares the cells of the foreign networks. The first access to a district creates
    // its zeroed rows, and `lossClass` is used as an array index without a check, so it must lie
    // below `resultClassCount`.
    return districts_[district == 0 ? foreignDistrict : district][lossClass];
}

void LossLedger::bookEnd(int bus, const Link& link, const EndFlow& flow) {
    const Element& element = circuit_.elements[link.element];
    // A branch is booked in its own district, in the class of its higher voltage; its balances go
    // to the district of its end node instead.
    PowerLosses& row = cell(element.district, resultClass(circuit_.higherVoltage(element)));
    if (element.isTransformer()) {
        // Half comes from each end: losses of 0.4 are booked as 0.2 and 0.2.
        row.pot_ppt += flow.lossesFromP / 2;
        row.pot_pqt += flow.lossesFromQ / 2;
        row.pot_qt += flow.losses.imag() / 2;
        add(row.pot_pxx, row.pot_qxx, flow.shunt);
    } else {
        row.pot_ppl += flow.lossesFromP / 2;
        row.pot_pql += flow.lossesFromQ / 2;
        row.pot_ql += flow.losses.imag() / 2;
        row.pot_piz += flow.shunt.real() / 2;
        // Charging power is a negative reactive shunt, so the minus makes it a positive
        // generation: -3 Mvar adds 1.5 from this end.
        row.gen_ql -= flow.shunt.imag() / 2;
    }
    // Done at one end only, so that the whole losses and shunt enter the balances once.
    if (!link.atStart)
        bookBalances(circuit_.buses[bus].district, element, flow);
}

void LossLedger::bookBalances(int district, const Element& element, const EndFlow& flow) {
    // The two classes are optional and independent of each other: a branch may take part in either
    // balance, in both or in neither.
    if (element.supplyClass) {
        PowerLosses& row = cell(district, *element.supplyClass);
        add(row.otp_bal, row.otq_bal, -flow.power);
    }
    if (element.lossClass) {
        PowerLosses& row = cell(district, *element.lossClass);
        add(row.dp_bal, row.dq_bal, flow.losses);
        add(row.xxp_bal, row.xxq_bal, flow.shunt);
    }
}

void LossLedger::bookBus(int index, Complex load) {
    const Bus& bus = circuit_.buses[index];
    PowerLosses& row = cell(bus.district, resultClass(classVoltage(index, load)));
    // The conjugate turns an admittance into consumed power: a shunt of 0.0001 - j0.001 at 100 kV
    // takes 1 MW and 10 Mvar.
    add(row.pot_pxx, row.pot_qxx, std::conj(bus.shunt) * (bus.voltage.u * bus.voltage.u));
    // The shunt above still counts in the node's cell, but the load and generation of a balancing
    // node go to the inflow totals alone. Booking them in both places would count them twice in
    // the table.
    if (bus.type == BusType::Balancing) {
        balancingGeneration_ += bus.generation;
        balancingLoad_ += load;
        balancingNumbers_ += ", " + QString::number(bus.number);
        return;
    }
    add(row.p_nag, row.q_nag, load);
    add(row.p_gen, row.q_gen, bus.generation);
    // Negative generation is booked twice on purpose: -30 MW stays -30 in `p_gen` and appears as
    // +30 in `p_per`. The sign of the active part decides for both parts.
    if (bus.generation.real() < 0)
        add(row.p_per, row.q_per, -bus.generation);
}

double LossLedger::classVoltage(int index, Complex load) const {
    const Bus& bus = circuit_.buses[index];
    double voltage = bus.classVoltage;
    if (load.real() <= 0 || bus.unom >= distributionVoltage)
        return voltage;
    // Only transformers are followed, and the voltage can only rise: a loaded 10 kV node fed from
    // 110 kV is booked in the class of 110 kV, unless its own class voltage is higher.
    for (const Link& link : circuit_.linksOf(index)) {
        if (circuit_.elements[link.element].isTransformer())
            voltage = std::max(voltage, circuit_.buses[link.neighbour].unom);
    }
    return voltage;
}

std::vector<PowerLosses> LossLedger::table(const FlowSettings& settings) const {
    std::vector<PowerLosses> rows;
    ClassRows whole;
    for (const MarkedDistrict& district : settings.districts) {
        // A marked district may have no bookings at all; it then starts from zeros, since it can
        // still have corona losses.
        const auto booked = districts_.find(district.number);
        for (int lossClass = 0; lossClass < resultClassCount; ++lossClass) {
            PowerLosses figures = booked == districts_.end() ? PowerLosses{} : booked->second[lossClass];
            // Corona is put into a copy, so the cells stay as booked and a second call gives the
            // same table.
            figures.pot_kor = settings.corona.power(district.number, lossClass);
            if (isWorthARow(figures)) {
                rows.push_back(classRow(figures, district.number, lossClass, districtCaption(district)));
                // The whole network is the sum of the rows listed above, so cells of districts
                // that are not marked do not enter it.
                addPowers(whole[lossClass], figures);
            }
        }
    }

    // The extra losses belong to the whole network, so its total needs the calculated losses beside them.
    const ExtraLosses& extra = settings.extraLosses;
    const bool hasExtraLosses = extra.lines + extra.transformers + extra.noLoad != 0;
    for (int lossClass = 0; lossClass < resultClassCount; ++lossClass) {
        // With a single district and no extra losses the totals would merely repeat that
        // district's rows.
        if ((settings.districts.size() > 1 || hasExtraLosses) && isWorthARow(whole[lossClass]))
            rows.push_back(classRow(whole[lossClass], wholeNetworkDistrict, lossClass, "В целом"));
    }
    if (hasExtraLosses)
        rows.push_back(extraLossesRow(extra));
    rows.push_back(inflowRow(balancingGeneration_, balancingLoad_));

    // Stamped last, so that the totals, the extra losses and the inflow get the number too.
    for (PowerLosses& row : rows)
        row.nom_ras = static_cast<int>(settings.method);
    return rows;
}

QString LossLedger::inflowLine() const {
    const double inflow = (balancingGeneration_ - balancingLoad_).real();
    return "Поступление от бал. узлов №№" + balancingNumbers_ + " = " + formatFixed(inflow, 8, 1) + " МВт";
}

} // namespace tiz::tizoc::flow
