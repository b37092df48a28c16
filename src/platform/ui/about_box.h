#pragma once

#include "platform/ui/form.h"

namespace tiz {

/// The window `inform`: what the program does and, if given, its edition; nothing else.
class AboutBox : public Form {
public:
    AboutBox(Shell& shell, const QString& title, const QString& description, const QString& edition = {});
};

} // namespace tiz
