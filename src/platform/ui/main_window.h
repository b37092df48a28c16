#pragma once

#include <QMainWindow>

namespace tiz {

class Commands;
class Shell;

/// The program's one real window. It turns Esc, hot keys, clicks on inactive forms and its own close box into
/// actions, before any control can swallow them.
class MainWindow : public QMainWindow {
public:
    MainWindow(Shell& shell, Commands& commands);

    QWidget& workspace() const { return *centralWidget(); }
    QToolBar& toolBar() const { return *toolBar_; }

    /// Fills the screen, with or without a window manager.
    void showOnWholeScreen();

private:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool takeKey(const QWidget& receiver, const QKeyEvent& key);
    void noteRelease(const QKeyEvent& key);
    void activateFormAround(const QWidget& clicked);

    Shell& shell_;
    Commands& commands_;
    QToolBar* toolBar_;
    /// Whether the Esc that this window took last is still down. A held Esc closes one form, but a press is
    /// taken for a repeat only while it is: a window that closes at the press of Esc, such as a report
    /// preview, may take its release along (under Wine), and the next press then comes marked as a repeat.
    bool escapeHeld_ = false;
};

} // namespace tiz
