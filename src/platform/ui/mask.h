#pragma once

#include <QString>
#include <QVariant>

class QLineEdit;

namespace tiz {

/// How a value is shown and what may be typed for it, in a field or in a grid cell.
///
/// A number's mask is a picture such as "999.99": three digits, two decimals, and an optional minus unless
/// the mask is `notNegative`. Without a picture a number is free. A text's mask is its greatest length.
class Mask {
public:
    Mask() = default;
    Mask(const char* picture);
    Mask(int maxLength) : length_(maxLength) {}

    /// For a quantity that cannot be negative, such as a length or an energy: no minus can be typed.
    static Mask notNegative(const char* picture = "");

    bool isFree() const { return length_ == 0; }
    bool mayBeNegative() const { return mayBeNegative_; }

    /// The number of characters to leave room for.
    int length(const QVariant& sample) const;

    QString show(const QVariant& value) const;

    /// The typed text as a value of the same type as `old`; invalid when it is no such value.
    static QVariant read(const QString& typed, const QVariant& old);

    /// Makes `edit` align and accept values of the type of `sample`.
    void applyTo(QLineEdit& edit, const QVariant& sample) const;

private:
    int length_ = 0;
    int digits_ = 0;
    int decimals_ = 0;
    bool mayBeNegative_ = true;
};

bool isText(const QVariant& value);
bool isFlag(const QVariant& value);
bool isNumber(const QVariant& value);

} // namespace tiz
