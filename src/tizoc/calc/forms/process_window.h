#pragma once

#include "tizoc/core/run_window.h"

#include <QPointer>

class QWidget;

namespace tiz {
class Shell;
}

namespace tiz::tizoc {

/// The run window (`process`). It lies over the forms without being one: it takes no input and comes and goes
/// in the middle of an action. The polls for Esc keep it painted.
class ProcessWindow : public RunWindow {
public:
    explicit ProcessWindow(Shell& shell) : shell_(shell) {}

    void showProgress(double share) override;
    void close() override;

private:
    void build();

    Shell& shell_;
    QPointer<QWidget> frame_; ///< belongs to the main window
    QWidget* bar_ = nullptr;
};

} // namespace tiz::tizoc
