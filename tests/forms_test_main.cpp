#include <QApplication>
#include <QRegularExpression>
#include <gmock/gmock.h>
#include <iostream>

namespace {

/// The offscreen platform's remarks about what it cannot do.
bool isPlatformRemark(const QString& text) {
    return text.startsWith("This plugin does not support") || text.startsWith("QStandardPaths");
}

/// A warning by a class of Qt, such as "QWidget::setMinimumSize: … Negative sizes", tells of a misuse.
bool isQtWarning(QtMsgType type, const QString& text) {
    static const QRegularExpression qtClass("^Q\\w+(::\\w+)?: ");
    return type != QtDebugMsg && type != QtInfoMsg && qtClass.match(text).hasMatch();
}

/// Prints what the programs and Qt say, and fails the test at a warning of Qt.
void logMessage(QtMsgType type, const QMessageLogContext&, const QString& text) {
    if (isPlatformRemark(text))
        return;
    std::cerr << text.toStdString() << '\n';
    if (isQtWarning(type, text))
        ADD_FAILURE() << "Qt warns: " << text.toStdString();
}

} // namespace

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(logMessage);
    const QApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
