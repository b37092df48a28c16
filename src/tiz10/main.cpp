/*
 * Starts the program in the current directory and runs its event loop, returning 1 if starting
 * fails.
 */
#include "platform/ui/ending_watch.h"
#include "tiz10/app/program.h"

#include <QApplication>
#include <QDir>

int main(int argc, char* argv[]) {
    const QApplication application(argc, argv);
    tiz::tiz10::Program program(QDir::currentPath());
    const tiz::EndingWatch watch(program.shell());
    return program.start() ? program.shell().exec() : 1;
}
