#include "shared/months.h"

#include "platform/base/text.h"

namespace tiz {

QStringList genitiveMonthNames() {
    return {"января", "февраля", "марта",    "апреля",  "мая",    "июня",
            "июля",   "августа", "сентября", "октября", "ноября", "декабря"};
}

QString monthTag(int month, int year) {
    return formatFixed(month, 2) + "/" + formatFixed(year, 4);
}

int monthOfTag(const QString& tag) {
    return tag.section('/', 0, 0).toInt();
}

int yearOfTag(const QString& tag) {
    return tag.section('/', 1).toInt();
}

} // namespace tiz
