#include "platform/ui/look.h"

#include "platform/ui/drawing_icon_engine.h"
#include "platform/ui/style.h"

#include <QApplication>
#include <QIcon>
#include <QLocale>
#include <QStatusTipEvent>
#include <QThreadPool>
#include <QTranslator>
#include <QWidget>

#include <clocale>

namespace tiz {
namespace {

constexpr int fontPixels = 13;
constexpr int longestUnwrappedTip = 70; ///< characters

/// Always light: the programs give cells and diagrams fixed colours that assume it.
QPalette lightPalette() {
    QPalette palette(QColor(0xf0f2f5), QColor(0xf0f2f5));
    palette.setColor(QPalette::AlternateBase, QColor(0xf6f8fb));
    palette.setColor(QPalette::Highlight, QColor(0x2f6db3));
    palette.setColor(QPalette::HighlightedText, Qt::white);
    palette.setColor(QPalette::PlaceholderText, QColor(0x858c96));
    palette.setColor(QPalette::Mid, QColor(0xb4bcc8));
    palette.setColor(QPalette::Disabled, QPalette::Highlight, QColor(0x9aa5b4));
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, QColor(0x858c96));
    return palette;
}

/// Qt's own texts: standard buttons, the dialogs for files, printing and colours, a field's context menu.
void installRussianTexts() {
    auto* translator = new QTranslator(qApp);
    if (translator->load(":/translations/qtbase_ru.qm"))
        QApplication::installTranslator(translator);
}

/// Qt's painter hands each tall fill to the threads of the global pool, in pieces, and waits for them. The
/// windows are too small for that to gain anything, while every piece that wakes a thread costs a switch,
/// and under Wine a round trip through its server. With one thread the pieces queue up behind each other.
/// The programs compute on no thread of that pool.
void paintWithOneHelper() {
    QThreadPool::globalInstance()->setMaxThreadCount(1);
}

} // namespace

void setUpApplication() {
    if (dynamic_cast<Style*>(QApplication::style()))
        return;
    QApplication::setStyle(new Style);
    QApplication::setPalette(lightPalette());
    QApplication::setFont(sansFont(fontPixels));
    QApplication::setQuitOnLastWindowClosed(false);
    installRussianTexts();
    keepDecimalPoint();
    paintWithOneHelper();
}

QFont sansFont(int pixels) {
    QFont font(QStringList{"Arial", "Liberation Sans"});
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixels);
    font.setHintingPreference(QFont::PreferVerticalHinting);
    return font;
}

void keepDecimalPoint() {
    QLocale::setDefault(QLocale::c());
    std::setlocale(LC_NUMERIC, "C"); // which Qt has set to the user's on Linux
}

QIcon iconNamed(const QString& name) {
    return name.isEmpty() ? QIcon() : QIcon(new DrawingIconEngine(name));
}

QString plainTip(const QString& text) {
    if (text.isEmpty())
        return {};
    const QString wrapping = text.size() > longestUnwrappedTip ? "pre-wrap" : "pre";
    return "<p style='white-space:" + wrapping + "'>" + text.toHtmlEscaped() + "</p>";
}

QString plainCaption(const QString& text) {
    return QString(text).replace('&', "&&");
}

void showInStatusLine(const QWidget& widget, const QString& text) {
    QStatusTipEvent tip(text);
    QApplication::sendEvent(widget.window(), &tip);
}

int digitsWidth(const QWidget& widget, int count) {
    return widget.fontMetrics().horizontalAdvance(QString(count, '0'));
}

QRect onScreen(const QWidget& widget, const QRect& part) {
    return {widget.mapToGlobal(part.topLeft()), part.size()};
}

} // namespace tiz
