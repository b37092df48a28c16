/*
 * Sums up the lines and transformers of the network by district and voltage class, and the lengths
 * of line by wire cross-section and voltage band. sum_sys() runs the steps: it completes the
 * voltage classes in `vtv`, which both summaries read, and then makes one pass over the branches
 * for each. An Inventory gathers the equipment of one district or of the system and turns it into
 * rows. The rows go to the caller and into the table `sum_sys`, while the lengths are only
 * returned.
 */
#include "tizoc/results/network_summary.h"

#include "platform/base/text.h"
#include "tizoc/core/editing.h"
#include "tizoc/core/registers.h"
#include "tizoc/core/tables.h"
#include "tizoc/core/voltage_classes.h"

#include <algorithm>

namespace tiz::tizoc {
namespace {

constexpr int wholeSystem = 98; ///< stands for the district in the rows of the whole system
// Indexed by result class, it gives the place in LengthsByVoltage: classes 2 and 3, for example,
// share place 1, the band of 110-150 kV.
constexpr std::array<int, resultClassCount> bandOfClass{0, 0, 1, 1, 2, 3, 4, 4};

QString textOfClass(int resultClass) {
    return classText(resultClassVoltage(resultClass));
}

// Writes the class into `vtv` itself, so it remains there after the summary. An end whose node is
// not found counts as 0 and leaves the choice to the other end; with ends of 110 and 220 the
// branch gets the class of 220.
void fillMissingClasses(Tables& tables) {
    const auto voltageOf = [&](int number) {
        const RowId node = tables.uzl.find({number});
        return node == noRow ? 0 : tables.uzl[node].unom;
    };
    changeAll(tables.vtv, [&](Branch& branch) {
        if (classVoltage(branch.unom) == 0)
            branch.unom = textOfClass(resultClass(std::max(voltageOf(branch.nvn), voltageOf(branch.nvk))));
    });
}

// A line adds one to the count, however many sections it has. For other branches `dlina` is a
// number of units, not a length: with `dlina` 2 and `s_prov` 80, `kol_t` grows by 2 and `s_tr` by
// 80. A higher winding adds the same figures to `kol_t3` and `s_tr3` as well.
void count(SummaryRow& row, const Branch& branch) {
    if (branch.isLine()) {
        ++row.kol_l;
        for (const LineSection& section : branch.sections())
            row.dlina += section.length;
        return;
    }
    row.kol_t += branch.dlina;
    row.s_tr += branch.s_prov;
    if (branch.isHigherWinding()) {
        row.kol_t3 += branch.dlina;
        row.s_tr3 += branch.s_prov;
    }
}

bool hasEquipment(const SummaryRow& row) {
    return row.kol_t + row.kol_l > 0;
}

/// The equipment of a district or of the whole system.
class Inventory {
public:
    /// A branch of a class below 35 kV, or of an unusual one, counts in the total only.
    void add(const Branch& branch) {
        count(total_, branch);
        // The key is trimmed because list() looks classes up by trimmed text.
        count(byClass_[branch.unom.trimmed()], branch);
    }

    bool isEmpty() const { return !hasEquipment(total_); }

    /// Appends a row for each class that has equipment, and the total.
    void list(std::vector<SummaryRow>& rows, int district, const QString& name,
              const QString& totalCaption) const {
        const auto append = [&](SummaryRow row, const QString& caption) {
            row.n_raion = district;
            row.nam_r = caption;
            rows.push_back(row);
        };
        // Goes by result class and not through the map, whose text order would put 110 before 35.
        // Classes outside the result classes are thus passed over.
        for (int place = 0; place < resultClassCount; ++place) {
            const auto found = byClass_.find(textOfClass(place).trimmed());
            if (found != byClass_.end() && hasEquipment(found->second))
                append(found->second, name + "-" + found->first + "кB");
        }
        append(total_, totalCaption);
    }

private:
    std::map<QString, SummaryRow> byClass_;
    SummaryRow total_{.k_print = true};
};

std::vector<SummaryRow> summaryRows(const Tables& tables) {
    std::map<int, Inventory> districts;
    Inventory system;
    // The system total takes in each branch, so it can exceed the sum of the districts listed
    // below, which are only the marked ones.
    for (const Branch& branch : tables.vtv) {
        districts[branch.n_r].add(branch);
        system.add(branch);
    }
    std::vector<SummaryRow> rows;
    for (int district : markedDistricts(tables.name_r)) {
        const QString name = tables.name_r[district].nam_r.trimmed();
        if (!districts[district].isEmpty())
            districts[district].list(rows, district, name, name + "- всего");
    }
    system.list(rows, wholeSystem, "Всего по системе", "Всего по системе");
    return rows;
}

/// Of several wires with one mark the first counts, whatever its class.
std::map<QString, Wire> wiresByMark(const Table<Wire>& kat_lines) {
    std::map<QString, Wire> wires;
    for (const Wire& wire : kat_lines)
        wires.emplace(trimRight(wire.name), wire);
    wires.erase("");
    return wires;
}

std::map<double, LengthsByVoltage> lengthsByCrossSection(const Tables& tables) {
    const std::map<QString, Wire> wires = wiresByMark(tables.kat_lines);
    std::map<double, LengthsByVoltage> lengths;
    for (const Branch& branch : tables.vtv) {
        if (!branch.isLine())
            continue;
        // Needs the voltage class, so fillMissingClasses() must have run before.
        const int band = bandOfClass[resultClass(classVoltage(branch.unom))];
        for (const LineSection& section : branch.sections()) {
            const auto found = wires.find(trimRight(section.mark));
            // A section whose mark is not in the catalogue is left out here, though count() has
            // added its length to `dlina`. The two results therefore need not agree.
            if (found == wires.end())
                continue;
            const Wire& wire = found->second;
            LineLengths& sum = lengths[wire.s_prov][band];
            (wire.kl ? sum.cable : sum.overhead) += section.length;
        }
    }
    return lengths;
}

} // namespace

LengthsByVoltage NetworkSummary::totalLengths() const {
    LengthsByVoltage total;
    for (const auto& [crossSection, bands] : lengths) {
        if (crossSection == 0)
            continue;
        for (int band = 0; band < voltageBandCount; ++band) {
            total[band].cable += bands[band].cable;
            total[band].overhead += bands[band].overhead;
        }
    }
    return total;
}

NetworkSummary sum_sys(Tables& tables) {
    fillMissingClasses(tables);
    NetworkSummary summary{summaryRows(tables), lengthsByCrossSection(tables)};
    // Replaces the earlier rows, so repeated runs do not pile up.
    tables.sum_sys.replaceAll(summary.rows);
    return summary;
}

} // namespace tiz::tizoc
