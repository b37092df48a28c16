#include "platform/ui/look.h"

#include <QApplication>
#include <QIcon>
#include <QLibraryInfo>
#include <QProxyStyle>
#include <QTranslator>
#include <QWidget>

namespace tiz {
namespace {

constexpr int fontPixels = 13;
constexpr int captionPadding = 10;
constexpr int longestUnwrappedTip = 70; ///< characters

/// Fusion, with roomier buttons and with drop-down lists that drop down and keep to their number of rows.
class Style : public QProxyStyle {
public:
    Style() : QProxyStyle("Fusion") {}

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* data) const override {
        if (hint == SH_ComboBox_Popup || hint == SH_DialogButtonBox_ButtonsHaveIcons)
            return 0;
        return QProxyStyle::styleHint(hint, option, widget, data);
    }

    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& contents,
                           const QWidget* widget) const override {
        const QSize padding(type == CT_PushButton ? captionPadding : 0, 0);
        return QProxyStyle::sizeFromContents(type, option, contents + padding, widget);
    }
};

/// Always light: the programs give cells and diagrams fixed colours that assume it.
QPalette lightPalette() {
    QPalette palette(QColor(0xf0f2f5), QColor(0xf0f2f5));
    palette.setColor(QPalette::AlternateBase, QColor(0xf6f8fb));
    palette.setColor(QPalette::Highlight, QColor(0x2f6db3));
    palette.setColor(QPalette::HighlightedText, Qt::white);
    palette.setColor(QPalette::Mid, QColor(0xb4bcc8));
    palette.setColor(QPalette::Disabled, QPalette::Highlight, QColor(0x9aa5b4));
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, QColor(0x858c96));
    return palette;
}

void installRussianTexts() {
    auto* translator = new QTranslator(qApp);
    if (translator->load("qtbase_ru", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(translator);
}

} // namespace

void setUpApplication() {
    if (dynamic_cast<Style*>(QApplication::style()))
        return;
    QApplication::setStyle(new Style);
    QApplication::setPalette(lightPalette());
    QFont font(QStringList{"Segoe UI", "Liberation Sans"});
    font.setPixelSize(fontPixels);
    QApplication::setFont(font);
    QApplication::setQuitOnLastWindowClosed(false);
    installRussianTexts();
}

QIcon iconNamed(const QString& name) {
    return name.isEmpty() ? QIcon() : QIcon(":/icons/" + name + ".svg");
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

int digitsWidth(const QWidget& widget, int count) {
    return widget.fontMetrics().horizontalAdvance(QString(count, '0'));
}

} // namespace tiz
