#include "platform/ui/ending_watch.h"

#include "platform/ui/main_window.h"
#include "platform/ui/shell.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDialog>

#include <csignal>

namespace tiz {
namespace {

constexpr int pollingInterval = 100; ///< ms

constexpr int endingSignals[] = {
    SIGTERM,
    SIGINT,
#ifdef SIGHUP
    SIGHUP,
#endif
};

/// All that a signal handler may touch.
volatile std::sig_atomic_t signalled = 0;

void noteSignal(int number) {
    signalled = 1;
    std::signal(number, SIG_DFL);
}

/// A signal that the program was started to ignore stays ignored.
void handleEndingSignals(void (*handler)(int)) {
    for (const int number : endingSignals)
        if (std::signal(number, handler) == SIG_IGN)
            std::signal(number, SIG_IGN);
}

} // namespace

EndingWatch::EndingWatch(Shell& shell) : shell_(shell) {
    signalled = 0;
    handleEndingSignals(noteSignal);
    QObject::connect(&poll_, &QTimer::timeout, [this] {
        if (signalled) // queued, so that the timer goes on while a closing action waits in a dialog
            QTimer::singleShot(0, &poll_, [this] { pressOn(); });
    });
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, &poll_, [this] { pressOn(); });
    poll_.start(pollingInterval);
}

EndingWatch::~EndingWatch() {
    handleEndingSignals(SIG_DFL);
}

void EndingWatch::pressOn() {
    if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
        return dialog->reject();
    QCloseEvent closeBox;
    QCoreApplication::sendEvent(&shell_.mainWindow(), &closeBox);
}

} // namespace tiz
