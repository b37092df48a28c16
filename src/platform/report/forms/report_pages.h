#pragma once

#include "platform/report/forms/table_layout.h"
#include "platform/report/report.h"

#include <QDateTime>
#include <QImage>
#include <QRectF>
#include <QSizeF>

#include <vector>

class QPainter;

namespace tiz {

/// A report cut into A4 pages, each of which is painted on demand. Pages count from 0.
class ReportPages {
public:
    explicit ReportPages(Report report);
    ReportPages(const ReportPages&) = delete; // the layouts point into the report
    ReportPages& operator=(const ReportPages&) = delete;

    const Report& report() const { return report_; }
    int count() const { return static_cast<int>(pages_.size()); }
    /// In tenths of a millimetre, the unit in which `paint` draws.
    QSizeF pageSize() const;

    /// How many rows of the report's table `table` stand on `page`; the closing lines count as the table
    /// after the last.
    size_t rowsOn(int page, size_t table) const;

    void paint(QPainter& painter, int page) const;
    /// A page as a picture of 127 dots per inch.
    QImage image(int page) const;

private:
    /// The rows of one table that stand on one page, under its caption and headings.
    struct Slice {
        size_t table = 0;
        size_t firstRow = 0;
        size_t endRow = 0;
        double top = 0;
    };
    /// A paragraph at the head of every page.
    struct HeadLine {
        QString text;
        QFont font;
        QRectF place;
    };

    QRectF printedArea() const;
    double placeHead();
    double placeTable(size_t table, double top, double keptAfter);
    double footerRoom() const;
    double captionHeight(const ReportTable& table) const;
    void paintFoot(QPainter& painter, int page) const;
    void paintSlice(QPainter& painter, const Slice& slice) const;

    Report report_;
    ReportTable footer_;
    QDateTime madeAt_ = QDateTime::currentDateTime();
    std::vector<HeadLine> head_;
    double bodyTop_ = 0;
    std::vector<TableLayout> layouts_;
    std::vector<std::vector<Slice>> pages_;
};

} // namespace tiz
