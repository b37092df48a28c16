/*
 * Words the messages about negative inputs; values are shown with up to 12 significant digits.
 */
#include "shared/negative_value.h"

namespace tiz {

QString NegativeValue::text() const {
    return what + " = " + QString::number(value, 'g', 12);
}

QString negativeValueMessage(const NegativeValue& negative, const QString& holder) {
    const QString message = "отрицательное значение: " + negative.text();
    return holder.isEmpty() ? "Задано " + message : holder + " задано " + message;
}

} // namespace tiz
