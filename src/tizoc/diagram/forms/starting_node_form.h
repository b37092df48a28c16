#pragma once

#include "platform/ui/form.h"

namespace tiz::tizoc {

/// The window `add_u1`: asks for the node with which the placing of nodes begins.
class StartingNodeForm : public Form {
public:
    StartingNodeForm(Shell& shell, int& number) : Form(shell, "Задание начального узла", Modal) {
        setContent(column({
            note("Введите номер узла, который будет находится в левом верхнем  углу схемы").width(40),
            row({field(&number, "99999999").named("nom1"), stretch(), button("ОК", [this] { close(); })}),
        }));
    }
};

} // namespace tiz::tizoc
