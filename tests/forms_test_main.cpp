#include <QApplication>
#include <gmock/gmock.h>
#include <iostream>

namespace {

/// Drops the offscreen platform's remarks about what it cannot do.
void logMessage(QtMsgType, const QMessageLogContext&, const QString& text) {
    if (!text.startsWith("This plugin does not support") && !text.startsWith("QStandardPaths"))
        std::cerr << text.toStdString() << '\n';
}

} // namespace

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(logMessage);
    const QApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
