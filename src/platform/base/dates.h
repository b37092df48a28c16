#pragma once

#include <QDate>
#include <QString>

namespace tiz {

/// A date as sheets and reports show it: "31/12/24".
inline QString dateText(QDate date) {
    return date.toString("dd/MM/yy");
}

inline QString todayText() {
    return dateText(QDate::currentDate());
}

} // namespace tiz
