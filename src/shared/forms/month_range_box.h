#pragma once

#include "platform/ui/control.h"

namespace tiz {

/// The part of an archive viewer in which the user chooses a range: a first month, and the tag of the last
/// one out of those archived. Choosing a first month makes it the last one too, archived or not.
class MonthRangeBox {
public:
    /// The variables must outlive the form. `periods` gives the tags to offer.
    MonthRangeBox(Form& form, int& firstMonth, QString& lastTag, const int& year, Choices periods);

    Control& content() const { return content_; }
    void focusPeriodList() const { periodList_.focus(); }

private:
    Control& periodList_;
    Control& content_;
};

/// Gives a button the hint that its output sums the months of the range.
Control& withCumulativeHint(Control& button);

} // namespace tiz
