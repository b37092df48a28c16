/*
 * Builds the preview window and ties its tools to the view of the pages. Buttons and the page box
 * call the view; the view reports back through onChange, and showPosition then refreshes the page
 * box and the zoom label. The view thus holds the position and the zoom, and the tools merely
 * mirror them. Printing works on the same pages_ as the view.
 */
#include "platform/report/forms/report_preview.h"

#include "platform/report/forms/pages_view.h"
#include "platform/report/forms/report_printing.h"

#include <QBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QScreen>
#include <QSpinBox>
#include <QToolButton>

namespace tiz {

namespace {

void addButton(QBoxLayout& bar, const QString& caption, const QString& tip, std::function<void()> action,
               const QKeySequence& key = {}) {
    // The button has no parent yet; it gets one when its bar is added to the layout of the window.
    auto* button = new QToolButton;
    button->setText(caption);
    button->setToolTip(tip);
    // Has to follow setText, which resets the shortcut of a button.
    button->setShortcut(key);
    // A click leaves the keyboard focus in the view, so paging and scrolling by keys go on
    // working.
    button->setFocusPolicy(Qt::NoFocus);
    button->setMinimumSize(std::max(32, button->sizeHint().width()), 26);
    QObject::connect(button, &QToolButton::clicked, button, std::move(action));
    bar.addWidget(button);
}

} // namespace

// pages_ is declared before view_ and so is built first, which the view needs because it takes a
// reference and reads the page size at once.
ReportPreview::ReportPreview(Report report, QWidget* parent)
    : QDialog(parent), pages_(std::move(report)), view_(new PagesView(pages_)), page_(new QSpinBox),
      zoom_(new QLabel) {
    setObjectName(pages_.report().layout);
    setWindowTitle("Просмотр: " + pages_.report().title.simplified());
    setWindowFlag(Qt::WindowMaximizeButtonHint);

    auto* bar = new QHBoxLayout;
    bar->setContentsMargins(6, 6, 6, 6);
    bar->setSpacing(4);
    addButton(
        *bar, "Печать...", "Выбрать принтер и напечатать (Ctrl+P)", [this] { print(); }, QKeySequence::Print);
    bar->addStretch();
    addPagingTools(*bar);
    bar->addSpacing(24);
    addZoomTools(*bar);
    bar->addStretch();
    addButton(*bar, "Закрыть", "Закрыть просмотр (Esc)", [this] { reject(); });

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->setSpacing(0);
    layout->addLayout(bar);
    layout->addWidget(view_);

    // Set once page_ and zoom_ exist, as showPosition uses both.
    view_->onChange = [this] { showPosition(); };
    view_->setFocus();
    const QSize room = screen()->availableSize() * 0.9;
    // At most nine tenths of the screen: a turned report on a free area of 1366 by 768 opens at
    // 1229 by 691, not 1400 by 1000.
    resize(room.boundedTo({pages_.report().orientation == PageOrientation::Portrait ? 920 : 1400, 1000}));
}

void ReportPreview::addPagingTools(QBoxLayout& bar) {
    // The range is set before the signal is connected, since it lifts the value from 0 to 1 and
    // would call the view.
    page_->setRange(1, pages_.count());
    page_->setButtonSymbols(QAbstractSpinBox::NoButtons);
    page_->setAlignment(Qt::AlignRight);
    // Typing 12 goes to page 12 when the entry is finished, without a jump to page 1 on the way.
    page_->setKeyboardTracking(false);
    connect(page_, &QSpinBox::valueChanged, this, [this](int page) { view_->goToPage(page - 1); });

    addButton(bar, "|<", "Первая страница", [this] { view_->goToPage(0); });
    // No check for the first page is needed, as goToPage clamps the number; the button for the
    // next page relies on this too.
    addButton(bar, "<", "Предыдущая страница", [this] { view_->goToPage(view_->currentPage() - 1); });
    bar.addWidget(page_);
    bar.addWidget(new QLabel(QString("из %1").arg(pages_.count())));
    addButton(bar, ">", "Следующая страница", [this] { view_->goToPage(view_->currentPage() + 1); });
    addButton(bar, ">|", "Последняя страница", [this] { view_->goToPage(pages_.count() - 1); });
}

void ReportPreview::addZoomTools(QBoxLayout& bar) {
    zoom_->setAlignment(Qt::AlignCenter);
    zoom_->setMinimumWidth(fontMetrics().horizontalAdvance(" 400% "));
    addButton(
        bar, "−", "Уменьшить", [this] { view_->zoomBy(-1); }, QKeySequence::ZoomOut);
    bar.addWidget(zoom_);
    addButton(
        bar, "+", "Увеличить", [this] { view_->zoomBy(1); }, QKeySequence::ZoomIn);
    addButton(bar, "По ширине", "Страница по ширине окна", [this] { view_->fitWidth(); });
}

void ReportPreview::showPosition() {
    // Without the blocker, setValue would call goToPage and snap the view to the top of a page in
    // the middle of scrolling.
    const QSignalBlocker quiet(page_);
    page_->setValue(view_->currentPage() + 1);
    zoom_->setText(QString("%1%").arg(view_->zoom()));
}

void ReportPreview::tell(QMessageBox::Icon icon, const QString& text) {
    QMessageBox box(icon, "Ошибка", text, QMessageBox::NoButton, this);
    box.addButton("ОК", QMessageBox::AcceptRole);
    box.exec();
}

void ReportPreview::print() {
    if (QPrinterInfo::availablePrinters().isEmpty()) { // the system's own prompt would say nothing
        tell(QMessageBox::Warning, "В системе нет ни одного принтера.\n"
                                   "Установите или подключите принтер в настройках системы.");
        return;
    }
    QPrinter printer(QPrinter::HighResolution);
    // Done before the prompt so that it opens with the paper and orientation of the report; the
    // choices made there come back in the same printer.
    preparePrinter(printer, pages_);
    QPrintDialog prompt(&printer, this);
    prompt.setMinMax(1, pages_.count());
    // A cancelled prompt ends quietly: printReport runs, and can fail, only after the prompt is
    // accepted.
    if (prompt.exec() == QDialog::Accepted && !printReport(printer, pages_))
        tell(QMessageBox::Critical, "Не удалось напечатать отчет");
}

} // namespace tiz
