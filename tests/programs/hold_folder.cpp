// Holds a working folder as a running program does, until it is killed or its input ends. Says "held" once
// it has the folder's lock.
//
// usage: hold_folder DIR

#include "platform/tables/folder.h"

#include <QCoreApplication>
#include <QStringList>
#include <iostream>

int main(int argc, char** argv) {
    const QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 2) {
        std::cerr << "usage: hold_folder DIR\n";
        return EXIT_FAILURE;
    }
    const tiz::Folder folder(arguments[1]);
    std::cout << "held" << std::endl;
    std::cin.get();
    return EXIT_SUCCESS;
}
