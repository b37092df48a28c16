#pragma once

#include <QProxyStyle>
#include <QStyleOption>

namespace tiz {

/// Of the titles of groups, and of other headings inside a form.
constexpr QRgb titleColour = 0x24558f;

/// Fusion, made roomier and flatter: buttons with their picture at the left, groups as light cards, plain
/// grid headings, and drop-down lists that drop down and keep to their number of rows.
class Style : public QProxyStyle {
public:
    Style() : QProxyStyle("Fusion") {}

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* data) const override;
    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override;
    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& contents,
                           const QWidget* widget) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override;

private:
    void drawPictureAndCaption(const QStyleOptionButton& button, QPainter& painter) const;
};

} // namespace tiz
