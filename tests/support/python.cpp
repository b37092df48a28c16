#include "support/python.h"

#include <QProcess>
#include <gtest/gtest.h>

namespace tiz {

QString runPython(const QString& script, const QStringList& arguments) {
    constexpr int patienceMs = 120'000;
    QProcess python;
    python.start("/usr/bin/python3", QStringList{"-X", "utf8", "-c", "import sys\n" + script} + arguments);
    if (!python.waitForFinished(patienceMs) || python.exitStatus() != QProcess::NormalExit ||
        python.exitCode() != 0)
        ADD_FAILURE() << "Python failed:\n" << python.readAllStandardError().toStdString();
    return QString::fromUtf8(python.readAllStandardOutput()).trimmed();
}

} // namespace tiz
