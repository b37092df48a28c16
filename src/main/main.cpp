/*
 * Runs the program on the current folder, or returns 1 when it fails to start.
 */
#include "main/app/program.h"

#include <QApplication>
#include <QDir>

int main(int argc, char* argv[]) {
    const QApplication application(argc, argv);
    tiz::mainnet::Program program(QDir::currentPath());
    return program.start() ? program.shell().exec() : 1;
}
