#pragma once

#include "support/printers.h"
#include "tiz10/calc/centre_run.h"
#include "tiz10/calc/scheme/write_back.h"
#include "tiz10/support/test_folder.h"

#include <gmock/gmock.h>

namespace tiz::tiz10 {

/// Matches a number within the relative tolerance.
inline auto Within(double expected, double tolerance) {
    return testing::DoubleNear(expected, std::abs(expected) * tolerance);
}

/// A checked feeder whose losses for April 2024 are known from a calculation by other means:
///
///     0 --cable-- 1 --overhead-- 2 --630 kVA-- 4
///                 `--400 kVA, 72 thousand kWh-- 3
struct ExampleFeeder : testing::Test, TestFolder {
    ExampleFeeder();

    Centre& centre() { return rowOf(tables.zentr, centreKey); }
    Feeder& feeder() { return rowOf(tables.fider, feederKey); }
    /// By the ends as they are stored.
    FeederSection& section(int from, int to);
    void addSection(FeederSection row);

    /// Opens the section editor, makes the change and closes it.
    void editScheme(const std::function<void(Table<FeederSection>&)>& change = {});
    void calculate() { calculateAndReportCentre(context, centreKey, settingsPeriod(context)); }
    QStringList messages() const;

    KeyChain districtKey = addDistrict(tables);
    KeyChain centreKey = addCentre(tables, districtKey);
    KeyChain feederKey = addFeeder(tables, centreKey,
                                   {wire(0, 1, 2, "KA- 95"), wire(1, 2, 5, "AC- 35"),
                                    transformer(1, 3, "TM- 400", 72), transformer(2, 4, "TM- 630")});
};

} // namespace tiz::tiz10
