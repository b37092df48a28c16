#include "platform/ui/mask.h"

#include "platform/base/text.h"

#include <QDateTime>
#include <QLineEdit>
#include <QRegularExpressionValidator>

#include <cmath>

namespace tiz {
namespace {

constexpr int freeWholeDigits = 9; ///< as many as an int always holds
constexpr int freeRealDigits = 12;
constexpr int freeDecimalsShown = 6;
constexpr int freeDecimalsTyped = 12;

bool isReal(const QVariant& value) {
    return value.typeId() == QMetaType::Double;
}

QString withoutTrailingZeros(QString number) {
    while (number.endsWith('0'))
        number.chop(1);
    if (number.endsWith('.'))
        number.chop(1);
    return number;
}

} // namespace

Mask::Mask(const char* picture) {
    const QString text = picture;
    const qsizetype point = text.indexOf('.');
    length_ = int(text.size());
    digits_ = point < 0 ? length_ : int(point);
    decimals_ = point < 0 ? 0 : length_ - digits_ - 1;
}

Mask Mask::notNegative(const char* picture) {
    Mask mask(picture);
    mask.mayBeNegative_ = false;
    return mask;
}

int Mask::length(const QVariant& sample) const {
    if (!isFree())
        return length_;
    if (isNumber(sample))
        return isReal(sample) ? 9 : 5;
    return 20;
}

QString Mask::show(const QVariant& value) const {
    if (value.typeId() == QMetaType::QDateTime)
        return value.toDateTime().toString("dd.MM.yyyy HH:mm:ss");
    if (!isReal(value))
        return value.toString();
    if (digits_ == 0)
        return withoutTrailingZeros(formatNumber(value.toDouble(), freeDecimalsShown));
    return formatNumber(value.toDouble(), decimals_);
}

QVariant Mask::read(const QString& typed, const QVariant& old) {
    if (isText(old))
        return typed;
    const std::optional<double> number = parseNumber(typed);
    if (!number)
        return {};
    if (isReal(old))
        return *number;
    return std::abs(*number) < std::pow(10.0, freeWholeDigits) ? QVariant(qRound(*number)) : QVariant();
}

void Mask::applyTo(QLineEdit& edit, const QVariant& sample) const {
    edit.setAlignment((isNumber(sample) ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
    if (!isNumber(sample)) {
        if (!isFree())
            edit.setMaxLength(length_);
        return;
    }
    const int digits = digits_ > 0 ? digits_ : isReal(sample) ? freeRealDigits : freeWholeDigits;
    const int decimals = digits_ > 0 ? decimals_ : freeDecimalsTyped;
    QString pattern = QString(mayBeNegative_ ? "-?[0-9]{0,%1}" : "[0-9]{0,%1}").arg(digits);
    if (isReal(sample) && decimals > 0)
        pattern += QString("([.,][0-9]{0,%1})?").arg(decimals);
    delete edit.validator();
    edit.setValidator(new QRegularExpressionValidator(QRegularExpression(pattern), &edit));
}

bool isText(const QVariant& value) {
    return value.typeId() == QMetaType::QString;
}

bool isFlag(const QVariant& value) {
    return value.typeId() == QMetaType::Bool;
}

bool isNumber(const QVariant& value) {
    return isReal(value) || value.typeId() == QMetaType::Int;
}

} // namespace tiz
