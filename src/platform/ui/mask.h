#pragma once

#include <QString>
#include <QVariant>

class QLineEdit;

namespace tiz {

/// How a value is shown and what may be typed for it, in a field or in a grid cell.
///
/// A number's mask is a picture such as "999.99": three digits, two decimals, and always an optional minus.
/// Without a picture a number is free. A text's mask is its greatest length.
class Mask {
public:
    Mask() = default;
    Mask(const char* picture);
    Mask(int maxLength) : length_(maxLength) {}

    bool isFree() const { return length_ == 0; }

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
};

bool isText(const QVariant& value);
bool isFlag(const QVariant& value);
bool isNumber(const QVariant& value);

} // namespace tiz
