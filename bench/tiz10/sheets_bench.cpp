// The workbooks of a large district: 200 feeders with 20,000 sections and 2,000 0.4 kV lines.

#include "support/measure.h"
#include "tiz10/calc/centre_run.h"
#include "tiz10/calc/scheme/feeder_check.h"
#include "tiz10/results/sheets/workbooks.h"
#include "tiz10/support/test_folder.h"

#include <QCoreApplication>

namespace tiz::tiz10 {
namespace {

// 20 centres of 10 feeders make 200 feeders. Each has 50 wires and 50 transformers, 20,000
// sections in all, and 10 lines, 2,000 in all.
constexpr int centres = 20;
constexpr int feedersPerCentre = 10;
constexpr int substationsPerFeeder = 50;
constexpr int linesPerFeeder = 10;
constexpr int firstSubstation = 100;

void addCalculatedCentre(Context& context, const KeyChain& district) {
    const QStringList wires{"AC- 70", "AC- 50", "AC- 35", "KA- 95"};
    const QStringList transformers{"TM- 100", "TM- 160", "TM- 250", "TM- 400"};
    std::vector<FeederSection> sections;
    for (int node = 1; node <= substationsPerFeeder; ++node) {
        // Halving the number gives a binary tree: node 1 hangs on 0, nodes 2 and 3 on 1, node 50
        // on 25. The types rotate by remainder, so node 4 takes the first wire and node 5 the
        // second.
        sections.push_back(wire(node / 2, node, 0.2, wires[node % wires.size()]));
        sections.push_back(
            transformer(node, firstSubstation + node, transformers[node % transformers.size()]));
    }
    const KeyChain centre = addCentre(context.tables, district);
    for (int i = 0; i < feedersPerCentre; ++i) {
        const KeyChain feeder = addFeeder(context.tables, centre, sections, [](Feeder& row) {
            row.enerp = 800;
            row.ras_doli = LowVoltageSupply::CalculatedShare;
        });
        // The scheme is checked once the feeder is stored, and before the centre is calculated.
        checkFeederScheme(context, feeder);
        for (int line = 1; line <= linesPerFeeder; ++line) {
            addLine(context.tables, feeder, {}, [line](Line04& row) {
                // Lines hang on transformers 101 to 110, which exist only while linesPerFeeder
                // does not exceed substationsPerFeeder.
                row.nyzlk = firstSubstation + line;
                row.kol_vo = 12;
                row.dlina = 4;
            });
        }
    }
    // Calculated last, when all feeders and lines of the centre are in the tables, so that the
    // workbooks have results to show.
    calculateCentre(context, centre, settingsPeriod(context));
}

void measure() {
    TestFolder place;
    Context& context = place.context;
    const ObjectPath district = pathOf(place.tables, addDistrict(place.tables));
    // Building and calculating the district is not timed; the figures below cover the workbooks
    // alone.
    for (int i = 0; i < centres; ++i)
        addCalculatedCentre(context, district.key);

    printFigure("ten-sheet losses workbook of the district",
                medianSecondsOf(3, [&] { respxls(context, district); }), 3);
    printFigure("its network-structure workbook", medianSecondsOf(3, [&] { resxls(context, district); }), 3);
    // The enterprise is found through the district's own key, so its workbook covers the same
    // centres.
    const ObjectPath enterprise = pathOf(place.tables, district.enterpriseKey());
    printFigure("workbook of the enterprise", medianSecondsOf(3, [&] { pesxls(context, enterprise); }), 3);
}

} // namespace
} // namespace tiz::tiz10

int main(int argc, char** argv) {
    const QCoreApplication qt(argc, argv);
    tiz::tiz10::measure();
}
