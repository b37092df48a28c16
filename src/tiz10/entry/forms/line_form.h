#pragma once

#include "tiz10/core/rows/objects.h"
#include "tiz10/entry/forms/scheme_opening_form.h"

namespace tiz::tiz10 {

/// What both windows on 0.4 kV lines tell about a line without length.
constexpr auto zeroLengthNote =
    "Задание нулевой длины линии соответствует признаку \"линия на балансе абонента\"";

/// The window `lin04`: the current 0.4 kV line, with the fields that its calculation method needs.
class LineForm : public SchemeOpeningForm {
public:
    LineForm(Shell& shell, Context& context);

private:
    Control& identity();
    Control& commonData();
    Control& methodChoice();
    Control& loadShape();
    Control& generalisedData();
    Control& voltageDropData();
    /// The field, after whose entries the factors are corrected.
    Control& checked(Control& field);
    Condition methodIs(int method) const;

    void onActivate() override { correct(); }
    void correct();

    RowRef<Line04> line_;
};

} // namespace tiz::tiz10
