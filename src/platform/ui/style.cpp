/*
 * Answers a few of Qt's questions about looks and sizes itself and passes the rest to the base
 * style. Measuring and drawing go together: sizeFromContents() reserves the space that drawGroup()
 * and drawPictureAndCaption() later fill, so their shared margins, gaps and title font must stay
 * the same on both sides. Groups and header backgrounds are drawn entirely here, while buttons
 * only have their label replaced, and only if they have both a picture and a caption.
 */
#include "platform/ui/style.h"

#include <QApplication>
#include <QPainter>

namespace tiz {
namespace {

constexpr int captionPadding = 10;
constexpr int pictureSide = 22;
constexpr int pictureGap = 8; ///< before and after the picture of a button with a caption
constexpr int cellMargin = 4;
constexpr QMargins titleMargins(11, 6, 11, 0);
constexpr double cardRadius = 4;
constexpr QRgb cardColour = 0xf9fafc;
constexpr QRgb headingColour = 0xe8edf4;
constexpr QRgb ruleColour = 0xcdd4de;
// Has its alpha written out because styleHint() hands it on as a bare integer. The other colours
// become a QColor, which ignores the alpha of a QRgb and is opaque.
constexpr QRgb gridLineColour = 0xffdde2e9;

// Serves as test and cast in one: null for another kind of option, or for a button that lacks its
// picture or its caption.
const QStyleOptionButton* withPictureAndCaption(const QStyleOption* option) {
    const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
    return button && !button->icon.isNull() && !button->text.isEmpty() ? button : nullptr;
}

QFont titleFont() {
    QFont font = QApplication::font();
    font.setBold(true);
    return font;
}

void drawGroup(const QStyleOptionGroupBox& group, QPainter& painter) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(ruleColour);
    painter.setBrush(QColor(cardColour));
    // A line one pixel wide is centred on its path, so half a pixel inwards puts it on whole
    // pixels and keeps the right and lower edges inside the rectangle.
    painter.drawRoundedRect(QRectF(group.rect).adjusted(0.5, 0.5, -0.5, -0.5), cardRadius, cardRadius);
    painter.setFont(titleFont());
    painter.setPen(group.state.testFlag(QStyle::State_Enabled) ? QColor(titleColour)
                                                               : group.palette.windowText().color());
    painter.drawText(group.rect - titleMargins, Qt::TextShowMnemonic, group.text);
    painter.restore();
}

void drawHeading(const QRect& place, QPainter& painter) {
    // The second fill leaves out the last column and row, where the first shows as a line. A
    // heading of 100x24 gets 99x23 of headingColour.
    painter.fillRect(place, ruleColour);
    painter.fillRect(place.adjusted(0, 0, -1, -1), headingColour);
}

} // namespace

int Style::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                     QStyleHintReturn* data) const {
    // Zero means no here: the list opens under its box instead of over it, dialog buttons go
    // without icons, and disabled text has no etched shadow.
    if (hint == SH_ComboBox_Popup || hint == SH_DialogButtonBox_ButtonsHaveIcons ||
        hint == SH_EtchDisabledText)
        return 0;
    if (hint == SH_Table_GridLineColor)
        return static_cast<int>(gridLineColour);
    return QProxyStyle::styleHint(hint, option, widget, data);
}

int Style::pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const {
    if (metric == PM_ButtonIconSize)
        return pictureSide;
    if (metric == PM_FocusFrameHMargin) // item views keep their texts this far from a cell's edges
        return cellMargin;
    return QProxyStyle::pixelMetric(metric, option, widget);
}

QSize Style::sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& contents,
                              const QWidget* widget) const {
    QSize padding(0, 0);
    // Added to the contents before the base style adds its own frame: 18 by 2 with picture and
    // caption, otherwise 10 by 0.
    if (type == CT_PushButton)
        padding =
            withPictureAndCaption(option) ? QSize(captionPadding + pictureGap, 2) : QSize(captionPadding, 0);
    const QSize size = QProxyStyle::sizeFromContents(type, option, contents + padding, widget);
    // The title is drawn in bold, so it is measured in bold too. A title of 80x16 needs 102x22
    // with its margins; a group narrower or lower than that grows, a larger one keeps its size.
    if (const auto* group = qstyleoption_cast<const QStyleOptionGroupBox*>(option))
        return size.expandedTo(QFontMetrics(titleFont()).size(0, group->text).grownBy(titleMargins));
    return size;
}

void Style::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                               const QWidget* widget) const {
    if (const auto* group = qstyleoption_cast<const QStyleOptionGroupBox*>(option))
        drawGroup(*group, *painter);
    else
        QProxyStyle::drawComplexControl(control, option, painter, widget);
}

void Style::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                        const QWidget* widget) const {
    // Replaces the background only; the heading's text is a separate element, which still goes to
    // the base style.
    if (element == CE_HeaderSection)
        drawHeading(option->rect, *painter);
    else if (element == CE_PushButtonLabel && withPictureAndCaption(option))
        drawPictureAndCaption(*withPictureAndCaption(option), *painter);
    else
        QProxyStyle::drawControl(element, option, painter, widget);
}

/// Both keep to the left, so that a column of such buttons reads as a list.
void Style::drawPictureAndCaption(const QStyleOptionButton& button, QPainter& painter) const {
    const bool enabled = button.state.testFlag(State_Enabled);
    // The picture starts 8 pixels in, and the caption follows after its width and another gap:
    // with a picture 22 wide, at 38.
    const QRect room = button.rect.adjusted(pictureGap, 0, 0, 0);
    button.icon.paint(&painter,
                      alignedRect(Qt::LeftToRight, Qt::AlignLeft | Qt::AlignVCenter, button.iconSize, room),
                      Qt::AlignCenter, enabled ? QIcon::Normal : QIcon::Disabled);
    drawItemText(&painter, room.adjusted(button.iconSize.width() + pictureGap, 0, 0, 0),
                 Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic, button.palette, enabled,
                 button.text, QPalette::ButtonText);
}

} // namespace tiz
