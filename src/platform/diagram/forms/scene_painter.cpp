#include "platform/diagram/forms/scene_painter.h"

#include "platform/diagram/label_text.h"
#include "platform/ui/drawing.h"
#include "platform/ui/look.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPixmapCache>

#include <algorithm>
#include <cmath>

namespace tiz::diagram {
namespace {

constexpr Colour labelPaper = rgb(240, 255, 240);
constexpr Colour labelBorder = rgb(200, 216, 200);
constexpr Colour frameColour = rgb(0, 200, 0);
constexpr Colour mapFrameFill = rgb(214, 232, 250);
constexpr Colour mapFrameBorder = rgb(25, 118, 210);
constexpr double textIndent = 2; ///< px before a label's line that does not begin with a blank

/// Sizes are in pixels, because the boxes of labels are: 8 and 10 points on a screen of 96 dots per inch.
QFont labelFont(bool large) {
    return sansFont(large ? 13 : 11);
}

/// A deeper shade of an ink that is too pale to be read on a label, as yellow and cyan are.
QColor legible(const QColor& ink) {
    constexpr int palestGrey = 160;
    return qGray(ink.rgb()) > palestGrey ? ink.darker(150) : ink;
}

Qt::PenStyle penStyle(LineStyle style) {
    return style == LineStyle::Dashed    ? Qt::DashLine
           : style == LineStyle::DashDot ? Qt::DashDotLine
                                         : Qt::SolidLine;
}

/// Draws a line of whole-pixel width along whole pixels, so that straight runs stay sharp.
void drawSharp(QPainter& painter, const QLineF& line, const Stroke& stroke) {
    const int width = std::max(1, qRound(stroke.width));
    const double toCentre = width % 2 == 0 ? 0 : 0.5;
    painter.setPen(QPen(toQColor(stroke.colour), width, penStyle(stroke.style), Qt::RoundCap));
    painter.drawLine(QLineF(line.toLine()).translated(toCentre, toCentre));
}

/// The box for an outline of one pixel that stays sharp.
QRectF outline(const QRectF& box) {
    return QRectF(QRect(box.topLeft().toPoint(), box.size().toSize())).translated(0.5, 0.5);
}

QPixmap symbolPixmap(const QString& symbol, QSize size) {
    const QString key = QString("diagram/%1/%2x%3").arg(symbol).arg(size.width()).arg(size.height());
    QPixmap pixmap;
    if (QPixmapCache::find(key, &pixmap))
        return pixmap;
    pixmap = QPixmap::fromImage(Drawing(symbol).image(size));
    QPixmapCache::insert(key, pixmap);
    return pixmap;
}

/// Draws a line of a label. One that is a little too long is set tighter, so that no digit is lost; what
/// still does not fit is cut.
void drawFitted(QPainter& painter, QFont font, const QRectF& row, const QString& line) {
    constexpr double tightest = -0.5; // px between letters
    const double spare = row.width() - 1 - QFontMetricsF(font).horizontalAdvance(line);
    if (spare < 0)
        font.setLetterSpacing(QFont::AbsoluteSpacing,
                              std::max(spare / static_cast<double>(line.size()), tightest));
    painter.setFont(font);
    painter.drawText(row, Qt::AlignVCenter | Qt::TextDontClip,
                     QFontMetricsF(font).elidedText(line, Qt::ElideRight, row.width() + textIndent));
}

/// A dotted line from the label to a dot on its symbol, both on a white ground, so that they stand out from
/// the lines, buses and symbols they run along.
void paintLeader(QPainter& painter, const Label& label) {
    constexpr double dotRadius = 2;   // px
    constexpr double groundWidth = 3; // px
    if (!label.leader)
        return;
    const QColor ink = legible(toQColor(label.colour));
    painter.setPen(QPen(Qt::white, groundWidth, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(*label.leader);
    painter.setPen(QPen(ink, 1, Qt::DotLine));
    painter.drawLine(*label.leader);
    painter.setPen(QPen(Qt::white, 1));
    painter.setBrush(ink);
    painter.drawEllipse(label.leader->p2(), dotRadius + 0.5, dotRadius + 0.5);
}

void paintPaper(QPainter& painter, const Label& label) {
    if (label.text.trimmed().isEmpty())
        return;
    painter.setPen(toQColor(labelBorder));
    painter.setBrush(toQColor(labelPaper));
    painter.drawRoundedRect(outline(label.box), 2, 2);
}

void paintText(QPainter& painter, const Label& label, bool large) {
    QFont font = labelFont(large);
    font.setBold(label.selected);
    painter.setPen(legible(toQColor(label.colour)));
    const QStringList lines = label.text.split('\n');
    const qsizetype shown =
        std::clamp<qsizetype>(std::lround(label.box.height() / labelLineHeight), 1, lines.size());
    QRectF row = outline(label.box);
    row.setHeight(row.height() / static_cast<double>(shown));
    for (const QString& line : lines.first(shown)) {
        drawFitted(painter, font, row.adjusted(line.startsWith(' ') ? 0 : textIndent, 0, 0, 0), line);
        row.translate(0, row.height());
    }
}

template <class Primitive>
void paintAll(QPainter& painter, const std::vector<Primitive>& primitives) {
    for (const Primitive& primitive : primitives)
        paint(painter, primitive);
}

} // namespace

QColor toQColor(Colour colour) {
    return {colour & 0xff, (colour >> 8) & 0xff, (colour >> 16) & 0xff};
}

Colour toColour(const QColor& colour) {
    return rgb(colour.red(), colour.green(), colour.blue());
}

double labelTextWidth(const QString& line) {
    return std::ceil(QFontMetricsF(labelFont(false)).horizontalAdvance(line) / labelCharacterWidth);
}

void paint(QPainter& painter, const Segment& segment) {
    Stroke stroke = segment.stroke;
    if (segment.selected)
        stroke.colour = c_green;
    drawSharp(painter, segment.line, stroke);
}

void paint(QPainter& painter, const NodeShape& node) {
    painter.setPen(Qt::black);
    painter.setBrush(toQColor(node.selected ? c_green : node.colour));
    const double radius = std::min({node.cornerRadius, node.box.width() / 2, node.box.height() / 2});
    painter.drawRoundedRect(outline(node.box), radius, radius);
}

void paint(QPainter& painter, const Picture& picture) {
    const QRect box = picture.box.toRect();
    painter.drawPixmap(box, symbolPixmap(picture.symbol, box.size() * painter.device()->devicePixelRatio()));
    if (picture.selected) {
        painter.setPen(toQColor(frameColour));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(outline(picture.box));
    }
}

void paint(QPainter& painter, const Scene& scene) {
    painter.setRenderHint(QPainter::Antialiasing);
    paintAll(painter, scene.lins);
    if (!scene.nodesOnTop)
        paintAll(painter, scene.shaps);
    paintAll(painter, scene.pic);
    // Leaders run over the paper of other labels, so that none seems to come out of another, but under
    // their text.
    for (const Label& label : scene.labs)
        paintPaper(painter, label);
    for (const Label& label : scene.labs)
        paintLeader(painter, label);
    for (const Label& label : scene.labs)
        paintText(painter, label, scene.largeLabels);
    if (scene.nodesOnTop)
        paintAll(painter, scene.shaps);
}

void paint(QPainter& painter, const Stage& stage) {
    paint(painter, stage.scene());
    if (stage.rubberLine())
        drawSharp(painter, *stage.rubberLine(), {c_red});
    if (stage.frame()) {
        painter.setPen(QPen(toQColor(frameColour), 1, Qt::DotLine));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(outline(*stage.frame()));
    }
}

void paint(QPainter& painter, const MiniMap& map) {
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(toQColor(mapFrameBorder));
    painter.setBrush(toQColor(mapFrameFill));
    painter.drawRect(outline(map.frame()));
    for (const MiniMapLine& line : map.linm)
        drawSharp(painter, line.line, {line.colour, line.width});
}

} // namespace tiz::diagram
