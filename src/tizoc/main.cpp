/*
 * Sets up the program in the current directory and enters the event loop only if start() succeeds,
 * otherwise returning 1.
 */
#include "platform/ui/ending_watch.h"
#include "tizoc/app/program.h"

#include <QApplication>
#include <QDir>

int main(int argc, char* argv[]) {
    const QApplication application(argc, argv);
    tiz::tizoc::Program program(QDir::currentPath());
    const tiz::EndingWatch watch(program.shell());
    return program.start() ? program.shell().exec() : 1;
}
