/*
 * Shows report pages as a vertical strip and keeps the scroll bars, the scale and the current page
 * in step. Jumps go through goToPage and changes of scale through rescale; both move the vertical
 * bar, Qt answers with scrollContentsBy, and announce repaints and calls onChange. Every vertical
 * position rests on pagePitch, which follows scale_, so after construction scale_ is changed in
 * rescale alone.
 */
#include "platform/report/forms/pages_view.h"

#include "platform/report/forms/report_pages.h"

#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace tiz {

namespace {

constexpr int gap = 12; // pixels round a page
constexpr int leastZoom = 25;
constexpr int greatestZoom = 400;
constexpr double zoomStep = 1.2;
constexpr double pageUnitsPerInch = 254;

} // namespace

PagesView::PagesView(const ReportPages& pages, QWidget* parent)
    : QAbstractScrollArea(parent), pages_(pages), scale_(naturalScale()) {
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn); // so that the width to fit does not depend on the fit
    verticalScrollBar()->setSingleStep(30);
    horizontalScrollBar()->setSingleStep(30);
}

void PagesView::goToPage(int page) {
    page = std::clamp(page, 0, pages_.count() - 1);
    // Moving the bar calls scrollContentsBy, which works out a page of its own from the bar, so
    // currentPage_ has to be set after this line to keep the page asked for.
    verticalScrollBar()->setValue(page * pagePitch());
    currentPage_ = page; // the last pages may be too small to reach the top
    announce();
}

int PagesView::zoom() const {
    return qRound(100 * scale_ / naturalScale());
}

void PagesView::setZoom(int percent) {
    fitsWidth_ = false;
    rescale(naturalScale() * std::clamp(percent, leastZoom, greatestZoom) / 100);
}

void PagesView::zoomBy(int steps) {
    setZoom(qRound(zoom() * std::pow(zoomStep, steps)));
}

void PagesView::fitWidth() {
    fitsWidth_ = true;
    // The floor of one gap keeps the scale above zero in a very narrow view. A fitted scale is not
    // held to the zoom limits.
    rescale(std::max(viewport()->width() - 2 * gap, gap) / pages_.pageSize().width());
}

void PagesView::paintEvent(QPaintEvent*) {
    QPainter painter(viewport());
    painter.fillRect(viewport()->rect(), QColor(120, 125, 132));
    const int scrolled = verticalScrollBar()->value();
    const int left =
        std::max(gap, (viewport()->width() - pageSize().width()) / 2) - horizontalScrollBar()->value();
    // With a pitch of 500, a view 800 high that is scrolled to 600 paints pages 1 (600 / 500) to 2
    // (1400 / 500).
    const int last = std::min((scrolled + viewport()->height()) / pagePitch(), pages_.count() - 1);
    for (int page = scrolled / pagePitch(); page <= last; ++page) {
        // Shift and scale add up on a painter, so each page starts again from plain viewport
        // pixels.
        painter.resetTransform();
        painter.translate(left, gap + page * pagePitch() - scrolled);
        painter.fillRect(QRect({}, pageSize()), Qt::white);
        painter.scale(scale_, scale_);
        pages_.paint(painter, page);
    }
}

void PagesView::resizeEvent(QResizeEvent*) {
    if (fitsWidth_)
        fitWidth();
    else
        rescale(scale_);
}

void PagesView::wheelEvent(QWheelEvent* event) {
    if (event->modifiers().testFlag(Qt::ControlModifier) && event->angleDelta().y() != 0)
        zoomBy(event->angleDelta().y() > 0 ? 1 : -1);
    else
        QAbstractScrollArea::wheelEvent(event);
}

void PagesView::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Home)
        goToPage(0);
    else if (event->key() == Qt::Key_End)
        goToPage(pages_.count() - 1);
    else
        QAbstractScrollArea::keyPressEvent(event);
}

void PagesView::scrollContentsBy(int, int) {
    const QScrollBar& bar = *verticalScrollBar();
    // At the very bottom the last page counts as current, even if an earlier one is at the top.
    // When all pages fit, value and maximum are both 0 and page 0 stays current.
    const bool atEnd = bar.value() > 0 && bar.value() == bar.maximum();
    currentPage_ = atEnd ? pages_.count() - 1 : bar.value() / pagePitch();
    announce();
}

double PagesView::naturalScale() const {
    return logicalDpiX() / pageUnitsPerInch;
}

QSize PagesView::pageSize() const {
    return (pages_.pageSize() * scale_).toSize();
}

int PagesView::pagePitch() const {
    return pageSize().height() + gap;
}

void PagesView::rescale(double scale) {
    // Measured with the old pitch, so it must precede the new scale: 1700 at a pitch of 1000 is
    // 1.7 pages, which becomes 2040 at 1200. The ranges are set before the value because a bar
    // clips its value to its range.
    const double pagesAbove = static_cast<double>(verticalScrollBar()->value()) / pagePitch();
    scale_ = scale;
    const QSize view = viewport()->size();
    horizontalScrollBar()->setRange(0, std::max(0, pageSize().width() + 2 * gap - view.width()));
    horizontalScrollBar()->setPageStep(view.width());
    verticalScrollBar()->setRange(0, std::max(0, pages_.count() * pagePitch() + gap - view.height()));
    verticalScrollBar()->setPageStep(view.height());
    verticalScrollBar()->setValue(qRound(pagesAbove * pagePitch()));
    announce();
}

void PagesView::announce() {
    viewport()->update();
    if (onChange)
        onChange();
}

} // namespace tiz
