#pragma once

#include "tiz10/entry/feeder_lines.h"
#include "tiz10/entry/forms/scheme_opening_form.h"

#include <array>

class QTabWidget;

namespace tiz::tiz10 {

/// The window `fid04`: the 0.4 kV lines of a feeder, on one page for each LineMethod.
class LineListForm : public SchemeOpeningForm {
public:
    /// `pras_doli` is the LowVoltageSupply by which the lines are calculated.
    LineListForm(Shell& shell, Context& context, const ObjectPath& feeder, int pras_doli);

private:
    using LineGrid = Grid<Line04>;

    /// A grid over the lines of the method, with the columns that all pages begin with.
    LineGrid& lineGrid(int method);
    Control& generalisedPage();
    Control& schemePage();
    Control& voltageDropPage();
    Control& commands();

    /// The LineMethod of the page in front.
    int ln_sx() const;
    LineGrid& frontGrid() const { return *grids_.at(ln_sx() - 1); }
    void goToFirstLine();

    void add(Line04 line);
    void copy();
    void remove();
    void calculate();
    void generate();
    KeyChain schemeOwner() override;
    void onOpen() override;

    int pras_doli_;
    int lastNumber_; ///< given to a line so far; that of a deleted line is not given again
    std::array<LineGrid*, 3> grids_{};
    QTabWidget* pages_ = nullptr;
};

} // namespace tiz::tiz10
