/*
 * Sends report pages to a printer in two steps: preparePrinter sets it up, and printReport, once
 * the user's choices are in the printer, paints the chosen pages one by one.
 */
#include "platform/report/forms/report_printing.h"

#include "platform/report/forms/report_pages.h"

#include <QPageRanges>
#include <QPainter>
#include <QPrinter>

#include <algorithm>

namespace tiz {

namespace {

// Gives page numbers from 0 in printing order. If the printer cannot make copies itself, the whole
// run is repeated: pages 1-2 in two copies give 0, 1, 0, 1, and last page first gives 1, 0, 1, 0.
std::vector<int> chosenPages(const QPrinter& printer, int count) {
    const QPageRanges ranges = printer.pageRanges();
    std::vector<int> pages;
    for (int copy = printer.supportsMultipleCopies() ? 1 : printer.copyCount(); copy > 0; --copy) {
        for (int page = 0; page < count; ++page) {
            if (ranges.isEmpty() || ranges.contains(page + 1))
                pages.push_back(page);
        }
    }
    if (printer.pageOrder() == QPrinter::LastPageFirst)
        std::ranges::reverse(pages);
    return pages;
}

} // namespace

void preparePrinter(QPrinter& printer, const ReportPages& pages) {
    const bool upright = pages.report().orientation == PageOrientation::Portrait;
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(upright ? QPageLayout::Portrait : QPageLayout::Landscape);
    // The pages carry their own margins, so the origin must be the corner of the paper.
    printer.setFullPage(true);
    printer.setDocName(pages.report().title);
}

bool printReport(QPrinter& printer, const ReportPages& pages) {
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    const QSizeF paper = printer.paperRect(QPrinter::DevicePixel).size();
    const double scale =
        pages.pageSize().scaled(paper, Qt::KeepAspectRatio).width() / pages.pageSize().width();
    painter.scale(scale, scale);
    bool first = true;
    for (const int page : chosenPages(printer, pages.count())) {
        // The painter starts on a fresh sheet, so a new page is asked for before every page but
        // the first.
        if (!std::exchange(first, false) && !printer.newPage())
            return false;
        pages.paint(painter, page);
    }
    return painter.end() && printer.printerState() != QPrinter::Error;
}

} // namespace tiz
