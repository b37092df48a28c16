/*
 * Runs a calculator whose pads and keyboard both end in `press`. Digits edit the text and keep
 * `value_` in step with it. An operation key first carries out the operation that was waiting, so
 * sums go from left to right without precedence. The readout's caption is a rule that reads
 * `shown_`, so nothing here sets the label's text itself.
 */
#include "platform/ui/calculator.h"

#include "platform/base/text.h"
#include "platform/ui/keys.h"

#include <QKeyEvent>
#include <QLabel>

#include <cmath>

namespace tiz {
namespace {

constexpr int shownDigits = 14;
constexpr char16_t erase = u'←';
constexpr char16_t root = u'√';
constexpr char16_t negate = u'±';

/// The calculator's display, which also takes its keys.
class Readout : public QLabel {
public:
    explicit Readout(std::function<void(QChar)> press) : press_(std::move(press)) {
        setFocusPolicy(Qt::StrongFocus);
        setAlignment(Qt::AlignRight);
        setStyleSheet("background: white; border: 1px solid #b4bcc8; padding: 6px; font-size: 18px");
    }

private:
    void keyPressEvent(QKeyEvent* event) override {
        if (isEnter(*event))
            press_('=');
        else if (event->key() == Qt::Key_Backspace)
            press_(erase);
        else if (event->key() == Qt::Key_Delete)
            press_('C');
        else if (!event->text().isEmpty())
            press_(event->text().replace(',', '.').front());
    }

    std::function<void(QChar)> press_;
};

// An unset operation and '=' both give back the right operand, so the first number typed simply
// becomes the left one.
double calculate(double left, QChar operation, double right) {
    switch (operation.unicode()) {
    case '+':
        return left + right;
    case '-':
        return left - right;
    case '*':
        return left * right;
    case '/':
        return left / right;
    default:
        return right;
    }
}

} // namespace

Calculator::Calculator(Shell& shell) : Form(shell, "Калькулятор", OnTop) {
    auto* readout = new Readout([this](QChar key) { act([&] { press(key); }); });
    std::vector<Items> keys;
    for (const QString line : {"C←√/", "789*", "456-", "123+", "±0.="}) {
        keys.emplace_back();
        for (const QChar key : line) {
            Control& pad = button(key, [this, key] { press(key); }).width(6);
            // Without focus of their own, the pads leave it where it was when they are clicked, so
            // the keyboard goes on working.
            pad.widget().setFocusPolicy(Qt::NoFocus);
            keys.back().emplace_back(pad);
        }
    }
    setContent(column({custom(readout).named("readout").caption([this] { return shown_; }), fields(keys)}));
}

void Calculator::press(QChar key) {
    if (key.isDigit() || key == '.' || key == erase) {
        typeDigit(key);
    } else if (key == root || key == negate) {
        setResult(key == root ? std::sqrt(value_) : -value_);
        hasOperand_ = true;
    } else if (key == 'C') {
        // `left_` may keep its old number, because with no operation waiting `calculate` ignores
        // it.
        operation_ = {};
        setResult(0);
    } else if (QString("+-*/=").contains(key)) {
        applyPending();
        operation_ = key;
    }
}

void Calculator::typeDigit(QChar key) {
    // The first key after a result starts again from "0", so erasing there clears the number
    // instead of cutting off its last digit.
    if (!std::exchange(typing_, true))
        shown_ = "0";
    if (key == erase)
        shown_ = shown_.size() > 1 ? shown_.chopped(1) : "0";
    else if (shown_ == "0" && key != '.')
        shown_ = key;
    else if (shown_.size() < shownDigits && !(key == '.' && shown_.contains('.')))
        shown_ += key;
    value_ = parseNumber(shown_).value_or(0);
    hasOperand_ = true;
}

// For 2 + 3 * 4 =, the '*' stores 5 and the '=' gives 20. A second operation key in a row finds no
// new operand, so it calculates nothing and just replaces the waiting operation.
void Calculator::applyPending() {
    if (std::exchange(hasOperand_, false))
        setResult(calculate(left_, operation_, value_));
    left_ = value_;
}

void Calculator::setResult(double value) {
    value_ = std::isfinite(value) ? value + 0.0 : 0; // adding 0 turns -0 into 0
    shown_ = std::isfinite(value) ? QString::number(value_, 'g', shownDigits) : "Ошибка";
    typing_ = false;
}

} // namespace tiz
