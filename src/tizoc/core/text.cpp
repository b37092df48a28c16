/*
 * Reads leading numbers and searches names, disregarding blanks around the text that is read or
 * sought.
 */
#include "tizoc/core/text.h"

namespace tiz::tizoc {

double leadingNumber(QStringView text) {
    text = text.trimmed();
    qsizetype end = text.startsWith('-') || text.startsWith('+') ? 1 : 0;
    const auto skipDigits = [&] {
        while (end < text.size() && text[end].isDigit())
            ++end;
    };
    skipDigits();
    if (end < text.size() && text[end] == '.') {
        ++end;
        skipDigits();
    }
    return text.first(end).toDouble();
}

bool nameContains(const QString& name, const QString& sought) {
    const QStringView part = QStringView(sought).trimmed();
    return !part.isEmpty() && name.contains(part, Qt::CaseInsensitive);
}

} // namespace tiz::tizoc
