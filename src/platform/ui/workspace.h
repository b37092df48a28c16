#pragma once

#include <QWidget>

namespace tiz {

/// The area of the main window on which the forms lie. It bears the program's emblem and name, faintly.
class Workspace : public QWidget {
private:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace tiz
