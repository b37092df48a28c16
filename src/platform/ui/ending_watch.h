#pragma once

#include <QTimer>

namespace tiz {

class Shell;

/// Ends the program in good order, with the field being typed stored and all closing actions run, when the
/// system asks for it: by SIGTERM, SIGINT or SIGHUP, or by ending the user's session.
///
/// It does what a user in a hurry would: gives up any dialog, stops long work, and presses the main window's
/// close box. A second signal kills at once.
class EndingWatch {
public:
    explicit EndingWatch(Shell& shell);
    ~EndingWatch();

private:
    void pressOn();

    Shell& shell_;
    QTimer poll_;
};

} // namespace tiz
