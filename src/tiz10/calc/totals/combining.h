#pragma once

#include "tiz10/core/rows/reports.h"

#include <array>

/// How the results of feeders, centres and districts are combined into totals.
namespace tiz::tiz10 {

/// Forms `dwps` and the uncertainties of the sums from their parts.
void completeSums(LossResults& losses);

/// Adds a member to a total: energies, powers, equipment and potentials plainly, uncertainties by their
/// squares.
void addMember(LossTotals& total, const LossTotals& member);

/// A total row of a report.
LossReportRow totalRow(const QString& caption, int kind, const LossTotals& totals);

/// The totals of the centres of 6, 10 and 20 kV. A centre of exactly 8 or 12 kV belongs to none of them.
class ClassTotals {
public:
    /// A class counts the supply of series feeders too.
    void add(const ObjectLosses& centre);

    const std::array<LossTotals, 3>& classes() const { return classes_; }
    /// Of all centres added, series feeders included, also of those between the classes.
    double supply() const;

private:
    std::array<LossTotals, 3> classes_;
    double unclassifiedSupply_ = 0;
};

} // namespace tiz::tiz10
