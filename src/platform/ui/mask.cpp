#include "platform/ui/mask.h"

#include "platform/base/text.h"

#include <QClipboard>
#include <QDateTime>
#include <QGuiApplication>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QScopedValueRollback>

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

/// Whether `shorter` is `text` with some of its characters deleted.
bool isLeftAfterDeleting(const QString& shorter, const QString& text) {
    qsizetype next = 0;
    for (const QChar letter : shorter) {
        next = text.indexOf(letter, next) + 1;
        if (next == 0)
            return false;
    }
    return true;
}

/// The text just pasted: what the clipboard or the selection holds, when it lies just before the cursor.
QString pastedBefore(const QString& input, int position) {
    const QClipboard& clipboard = *QGuiApplication::clipboard();
    for (const auto mode : {QClipboard::Clipboard, QClipboard::Selection}) {
        const QString pasted = clipboard.text(mode);
        if (!pasted.isEmpty() && pasted.size() <= position &&
            QStringView(input).sliced(position - pasted.size(), pasted.size()) == pasted)
            return pasted;
    }
    return {};
}

/// Takes what matches the mask. A text that the program showed in the field and that does not fit, such as
/// a stored value too long for it, is taken too, with whatever the user deletes from it, so that it can be
/// seen whole and mended. A paste that does not fit loses the blanks and line breaks around it, which a value
/// copied from a spreadsheet cell brings along, and is checked again.
class EntryRule : public QRegularExpressionValidator {
public:
    EntryRule(const QString& pattern, QObject* parent)
        : QRegularExpressionValidator(
              QRegularExpression(pattern, QRegularExpression::DotMatchesEverythingOption), parent) {}

    void show(QLineEdit& edit, const QString& text) {
        misfit_ = fits(text) ? QString() : text;
        const QScopedValueRollback showing(showing_, true);
        edit.setText(text);
    }

    bool fits(QString text) const {
        int end = int(text.size());
        return QRegularExpressionValidator::validate(text, end) != Invalid;
    }

    State validate(QString& input, int& position) const override {
        if (!showing_ && !fits(input))
            trimPaste(input, position);
        int end = position; // which the base moves to the end of a text that it refuses
        if (const State state = QRegularExpressionValidator::validate(input, end); state != Invalid) {
            misfit_.clear(); // mended: from now on the mask holds
            return state;
        }
        if (misfit_.isEmpty() || !isLeftAfterDeleting(input, misfit_)) {
            position = end;
            return Invalid;
        }
        return Intermediate;
    }

private:
    static void trimPaste(QString& input, int& position) {
        const QString pasted = pastedBefore(input, position);
        const QString trimmed = pasted.trimmed();
        if (trimmed.isEmpty() || trimmed == pasted)
            return;
        const int start = position - int(pasted.size());
        input.replace(start, pasted.size(), trimmed);
        position = start + int(trimmed.size());
    }

    mutable QString misfit_; ///< the text shown, while it does not fit
    bool showing_ = false;
};

EntryRule* ruleOf(const QLineEdit& edit) {
    return dynamic_cast<EntryRule*>(const_cast<QValidator*>(edit.validator()));
}

/// "до 1 цифры", "до 5 цифр": the genitive after "до".
QString upTo(int count, const char* one, const char* many) {
    const bool endsInOne = count % 10 == 1 && count % 100 != 11;
    return QString("до %1 %2").arg(count).arg(endsInOne ? one : many);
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

int Mask::wholeDigits(const QVariant& sample) const {
    return digits_ > 0 ? digits_ : isReal(sample) ? freeRealDigits : freeWholeDigits;
}

int Mask::decimals(const QVariant& sample) const {
    if (!isReal(sample))
        return 0;
    return digits_ > 0 ? decimals_ : freeDecimalsTyped;
}

QString Mask::pattern(const QVariant& sample) const {
    if (!isNumber(sample))
        return QString(".{0,%1}").arg(length_);
    QString pattern = QString(mayBeNegative_ ? "-?[0-9]{0,%1}" : "[0-9]{0,%1}").arg(wholeDigits(sample));
    if (decimals(sample) > 0)
        pattern += QString("([.,][0-9]{0,%1})?").arg(decimals(sample));
    return pattern;
}

QString Mask::takes(const QVariant& sample) const {
    if (!isNumber(sample))
        return "Поле принимает " + upTo(length_, "знака", "знаков");
    const QString digits = upTo(wholeDigits(sample), "цифры", "цифр");
    const QString number = decimals(sample) > 0
                               ? QString("%1 до запятой и до %2 после").arg(digits).arg(decimals(sample))
                               : "целое число " + digits;
    return "Поле принимает " + number +
           (mayBeNegative_ ? "; минус — только первым знаком" : ", без знака минус");
}

void Mask::applyTo(QLineEdit& edit, const QVariant& sample,
                   std::function<void(const QString&)> refused) const {
    edit.setAlignment((isNumber(sample) ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
    if (isFree() && !isNumber(sample))
        return;
    delete edit.validator();
    auto* rule = new EntryRule(pattern(sample), &edit);
    edit.setValidator(rule);
    QObject::connect(&edit, &QLineEdit::inputRejected, rule,
                     [refused = std::move(refused), takes = takes(sample)] { refused(takes); });
}

void Mask::showIn(QLineEdit& edit, const QString& text) {
    if (EntryRule* rule = ruleOf(edit))
        rule->show(edit, text);
    else
        edit.setText(text);
}

bool Mask::fits(const QLineEdit& edit) {
    const EntryRule* rule = ruleOf(edit);
    return !rule || rule->fits(edit.text());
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
