#include "dist/app/application.h"

#include <QApplication>
#include <QDir>

int main(int argc, char** argv) {
    const QApplication qt(argc, argv);
    tiz::dist::Application tiz10(QDir::currentPath());
    return tiz10.start() ? tiz10.shell().exec() : 1;
}
