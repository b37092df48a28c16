#pragma once

#include <QString>
#include <QVariant>

#include <functional>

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

    /// What a field of this mask takes, as the notice says it when a key or a paste is refused.
    QString takes(const QVariant& sample) const;

    /// Makes `edit` align and accept values of the type of `sample`. A key or a paste that the mask cannot
    /// take is refused whole, never cut to what fits, and `refused` is told what the field takes. A paste
    /// that does not fit is checked again without the blanks and line breaks around it.
    void applyTo(QLineEdit& edit, const QVariant& sample, std::function<void(const QString&)> refused) const;

    /// Puts `text` into an edit that applyTo has prepared. A text that the mask would refuse, such as a
    /// stored value too long for it, is shown as it is; what the user makes of it must fit the mask.
    static void showIn(QLineEdit& edit, const QString& text);
    /// Whether the text in an edit that applyTo has prepared fits its mask; one that showIn tolerates may
    /// not.
    static bool fits(const QLineEdit& edit);

private:
    int wholeDigits(const QVariant& sample) const;
    int decimals(const QVariant& sample) const;
    /// What the field takes, as a regular expression.
    QString pattern(const QVariant& sample) const;

    int length_ = 0;
    int digits_ = 0;
    int decimals_ = 0;
    bool mayBeNegative_ = true;
};

bool isText(const QVariant& value);
bool isFlag(const QVariant& value);
bool isNumber(const QVariant& value);

} // namespace tiz
