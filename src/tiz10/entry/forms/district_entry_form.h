#pragma once

#include "tiz10/core/tables.h"
#include "tiz10/entry/forms/entry_form.h"

namespace tiz::tiz10 {

/// The window `enerfid`: the monthly data of the whole current district in four linked lists. The feeders are
/// those of the current centre; the transformers and 0.4 kV lines, those of the current feeder.
class DistrictEntryForm : public EntryForm {
public:
    DistrictEntryForm(Shell& shell, Context& context);

private:
    /// A value for all 0.4 kV lines, and the member that takes it.
    struct CommonValue {
        double* value;
        double Line04::*member;
    };

    Control& centreList();
    Control& feederList();
    Control& transformerList();
    Control& lineList();
    Control& commonValues();
    Control& workbooks();
    Control& fontButtons();

    /// The rows of the table that belong to the current feeder and match.
    template <class Row>
    RowIds rowsOfFeeder(const Table<Row>& table, const std::function<bool(const Row&)>& matches) const;
    void apply(const std::vector<CommonValue>& values);
    void setFontSize(int points);

    Grid<Centre>& centres_;
    Grid<Feeder>& feeders_;
    Grid<FeederSection>& transformers_;
    Grid<Line04>& lines_;
    bool wholeDistrict_ = false;  ///< the common values are for the district, not for the current centre
    bool listsGeneration_ = true; ///< the lines with a negative energy are listed too
};

} // namespace tiz::tiz10
