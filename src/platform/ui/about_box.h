#pragma once

#include "platform/ui/form.h"

namespace tiz {

/// The window `inform`: the program's icon, what it does and, if given, its edition.
class AboutBox : public Form {
public:
    AboutBox(Shell& shell, const QString& title, const QString& description, const QString& edition = {});
};

} // namespace tiz
