// Stands in for the office program: adds the path that it is given as a line to the file that
// TIZ_DOCUMENTS names. The tests of opening documents make it xdg-open on Linux and the program of the
// documents' kinds in Wine's registry.
//
// usage: record_document FILE

#include <QCoreApplication>
#include <QFile>
#include <QStringList>

int main(int argc, char** argv) {
    const QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    QFile record(qEnvironmentVariable("TIZ_DOCUMENTS"));
    if (arguments.size() != 2 || !record.open(QIODevice::Append))
        return EXIT_FAILURE;
    record.write(arguments[1].toUtf8() + '\n');
    return EXIT_SUCCESS;
}
