/*
 * Runs the application in the current folder; a failed start skips the event loop and returns 1.
 */
#include "dist/app/application.h"
#include "platform/ui/ending_watch.h"

#include <QApplication>
#include <QDir>

int main(int argc, char** argv) {
    const QApplication qt(argc, argv);
    tiz::dist::Application tiz10(QDir::currentPath());
    const tiz::EndingWatch watch(tiz10.shell());
    return tiz10.start() ? tiz10.shell().exec() : 1;
}
