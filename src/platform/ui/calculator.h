#pragma once

#include "platform/ui/form.h"

namespace tiz {

/// A pocket calculator, worked with its buttons or from the keyboard.
class Calculator : public Form {
public:
    explicit Calculator(Shell& shell);

private:
    void press(QChar key);
    void typeDigit(QChar key);
    void applyPending();
    void setResult(double value);

    QString shown_ = "0";
    double value_ = 0; ///< what `shown_` stands for, unrounded
    double left_ = 0;
    QChar operation_;         ///< waits for its right operand
    bool typing_ = false;     ///< the next digit continues the number shown
    bool hasOperand_ = false; ///< a number has been given since the last operation key
};

} // namespace tiz
