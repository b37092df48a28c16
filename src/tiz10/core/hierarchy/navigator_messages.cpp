/*
 * Puts the navigator's messages and questions to the user under one title, and combines the common
 * checks with their refusals, so that a caller only has to return when one fails.
 */
#include "tiz10/core/hierarchy/navigator_messages.h"

namespace tiz::tiz10 {
namespace {

constexpr char title[] = "Сообщение";

} // namespace

void refuse(User& user, const QString& text) {
    user.tell(text, title);
}

bool confirms(User& user, const QString& text, Icon icon) {
    // Only the harmless questions, which carry no warning sign, have "Yes" under the Enter key.
    return user.agrees({text, title, Buttons::YesNo, icon, icon == Icon::Question});
}

bool isSelected(User& user, const ObjectPath& selected, const QString& refusal) {
    if (selected.key.isEmpty())
        refuse(user, refusal);
    return !selected.key.isEmpty();
}

// Tests the upper bound only; the greatest number itself still fits.
bool isInRange(User& user, Level level, int number) {
    const bool fits = number <= greatestNumber(level);
    if (!fits)
        refuse(user,
               QString("Номер объекта этого уровня не может быть больше %1!").arg(greatestNumber(level)));
    return fits;
}

// Levels count from 1 and the list from 0. A caller may pass a shorter list only if it has ruled
// out the deeper levels.
QString forLevel(Level level, const QStringList& texts) {
    return texts.at(static_cast<int>(level) - 1);
}

} // namespace tiz::tiz10
