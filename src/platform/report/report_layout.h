#pragma once

#include "platform/report/report.h"

#include <functional>
#include <vector>

namespace tiz {

/// A report column together with the way its value is taken from a row: a member or a function.
template <class Row>
struct ReportField {
    QString heading;
    std::function<ReportCell(const Row&)> value;
    int decimals = 0;
    QString group;
};

/// A report table described by its columns:
///
///     const ReportLayout<Feeder> layout{{"Фидер", &Feeder::name},
///                                       {"в линиях", &Feeder::dwp_suml, 3, "Потери, тыс.кВтч"},
///                                       {"всего", totalLosses, 3, "Потери, тыс.кВтч"}};
///     ReportTable table = layout.table(feeders);
///     table.add(layout.cells(sum), RowStyle::Total);
template <class Row>
class ReportLayout {
public:
    ReportLayout(std::initializer_list<ReportField<Row>> fields) : fields_(fields) {}

    /// Appends columns under a common upper heading, or under none.
    ReportLayout& add(const QString& group, std::vector<ReportField<Row>> fields) {
        for (ReportField<Row>& field : fields) {
            field.group = group;
            fields_.push_back(std::move(field));
        }
        return *this;
    }

    std::vector<ReportCell> cells(const Row& row) const {
        std::vector<ReportCell> result;
        result.reserve(fields_.size());
        for (const ReportField<Row>& field : fields_)
            result.push_back(field.value(row));
        return result;
    }

    /// The table with its headings and no rows yet.
    ReportTable table() const {
        ReportTable result;
        for (const ReportField<Row>& field : fields_)
            result.columns.push_back({field.heading, field.decimals, field.group});
        return result;
    }

    /// The table of `rows`, each in the style that `styleOf` gives it.
    template <class Rows>
    ReportTable table(Rows&& rows, const std::function<RowStyle(const Row&)>& styleOf = {}) const {
        ReportTable result = table();
        for (const Row& row : rows)
            result.add(cells(row), styleOf ? styleOf(row) : RowStyle::Plain);
        return result;
    }

private:
    std::vector<ReportField<Row>> fields_;
};

} // namespace tiz
