#pragma once

#include <QFocusEvent>
#include <QKeyEvent>

namespace tiz {

/// Either of the two Enter keys.
inline bool isEnter(const QKeyEvent& event) {
    return event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter;
}

/// The focus has only gone to a menu or another program, or is coming back from there.
inline bool isPassing(const QFocusEvent& event) {
    return event.reason() == Qt::PopupFocusReason || event.reason() == Qt::ActiveWindowFocusReason;
}

} // namespace tiz
