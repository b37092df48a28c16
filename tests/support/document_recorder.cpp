#include "support/document_recorder.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QThread>

namespace tiz {
namespace {

QStringList linesOf(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
}

} // namespace

DocumentRecorder::DocumentRecorder(Takes takes) : path_(qgetenv("PATH")) {
    const QString record = takes == Takes::Everything ? "documents" : "missing/documents"; // fails to write
    qputenv("TIZ_DOCUMENTS", QFile::encodeName(folder_.filePath(record)));
#ifndef Q_OS_WIN
    QFile::link(QCoreApplication::applicationDirPath() + "/record_document", folder_.filePath("xdg-open"));
    qputenv("PATH", QFile::encodeName(folder_.path()) + ':' + path_);
#endif
}

DocumentRecorder::~DocumentRecorder() {
    // PATH gets its old value back, but TIZ_DOCUMENTS is simply removed, so two recorders must not
    // overlap.
    qputenv("PATH", path_);
    qunsetenv("TIZ_DOCUMENTS");
}

QStringList DocumentRecorder::documents(qsizetype count) const {
    constexpr int patienceMs = 30'000;
    QElapsedTimer clock;
    clock.start();
    QStringList documents = linesOf(folder_.filePath("documents"));
    // Another process writes the record, hence the polling. After the timeout the list may be
    // shorter than count, and it may also be longer.
    for (; documents.size() < count && !clock.hasExpired(patienceMs);
         documents = linesOf(folder_.filePath("documents")))
        QThread::msleep(20);
    return documents;
}

} // namespace tiz
