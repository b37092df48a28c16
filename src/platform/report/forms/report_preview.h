#pragma once

#include "platform/report/forms/report_pages.h"

#include <QDialog>
#include <QMessageBox>

class QBoxLayout;
class QLabel;
class QSpinBox;

namespace tiz {

class PagesView;

/// The window in which a report is paged through, zoomed and printed; Esc closes it. It owns its report, so
/// the caller may wait for it (`exec`) or go on working (`show`). Its object name is the layout's name.
class ReportPreview : public QDialog {
public:
    explicit ReportPreview(Report report, QWidget* parent = nullptr);

    const Report& report() const { return pages_.report(); }
    const ReportPages& pages() const { return pages_; }

private:
    void addPagingTools(QBoxLayout& bar);
    void addZoomTools(QBoxLayout& bar);
    void showPosition();
    void print();
    void tell(QMessageBox::Icon icon, const QString& text);

    ReportPages pages_;
    PagesView* view_;
    QSpinBox* page_;
    QLabel* zoom_;
};

} // namespace tiz
