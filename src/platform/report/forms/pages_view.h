#pragma once

#include <QAbstractScrollArea>

#include <functional>

namespace tiz {

class ReportPages;

/// The pages of a report one under another. Only what is in sight is painted.
class PagesView : public QAbstractScrollArea {
public:
    /// `pages` must outlive the view.
    explicit PagesView(const ReportPages& pages, QWidget* parent = nullptr);

    /// The page at the top of the view, from 0.
    int currentPage() const { return currentPage_; }
    void goToPage(int page);

    /// Per cent of the paper's size.
    int zoom() const;
    void setZoom(int percent);
    void zoomBy(int steps);
    /// Keeps the page as wide as the view, until a zoom is set.
    void fitWidth();

    std::function<void()> onChange; ///< the page or the zoom has changed

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    double naturalScale() const;
    QSize pageSize() const;
    int pagePitch() const;
    void rescale(double scale);
    void announce();

    const ReportPages& pages_;
    double scale_; ///< pixels per unit of the page
    bool fitsWidth_ = true;
    int currentPage_ = 0;
};

} // namespace tiz
