#pragma once

#include "platform/base/user.h"
#include "tiz10/core/object_path.h"

/// The way in which the navigator's commands refuse and ask.
namespace tiz::tiz10 {

void refuse(User& user, const QString& text);
bool confirms(User& user, const QString& text, Icon icon = Icon::Question);

/// Whether an object is selected; if not, refuses with the text.
bool isSelected(User& user, const ObjectPath& selected, const QString& refusal);
/// Whether an object of this level can have the number; if not, refuses.
bool isInRange(User& user, Level level, int number);

/// The text for the level, out of one for each level from the enterprise down.
QString forLevel(Level level, const QStringList& texts);

} // namespace tiz::tiz10
