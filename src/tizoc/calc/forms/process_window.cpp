/*
 * Shows the progress of a calculation as a bar in a frame over the main window's workspace. The
 * first `showProgress` builds the frame, later calls only resize the bar, and after `close` the
 * next call builds it anew.
 */
#include "tizoc/calc/forms/process_window.h"

#include "platform/ui/frame.h"
#include "platform/ui/main_window.h"
#include "platform/ui/shell.h"
#include "tizoc/calc/flow/flow_progress.h"

#include <QLabel>
#include <QVBoxLayout>

namespace tiz::tizoc {
namespace {

constexpr int barHeight = 18;
constexpr int barMargin = 2;

} // namespace

void ProcessWindow::showProgress(double share) {
    // `frame_` is a `QPointer` and becomes null when the frame is deleted, here or by its parent.
    // `bar_` is a plain pointer that dies with the frame, so this test must come before its use.
    if (!frame_)
        build();
    // `share` is a fraction from 0 to 1 and is not clamped: 0.5 fills half the track, 1 fills
    // `polzun::full` pixels.
    bar_->resize(qRound(share * polzun::full), barHeight);
}

void ProcessWindow::close() {
    delete frame_;
}

void ProcessWindow::build() {
    // A QProgressBar would paint itself at every value, thousands of times in a series of runs.
    auto* track = new QFrame;
    track->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    track->setFixedSize(polzun::full + 2 * barMargin, barHeight + 2 * barMargin);
    bar_ = new QWidget(track);
    bar_->move(barMargin, barMargin);
    bar_->setBackgroundRole(QPalette::Highlight);
    bar_->setAutoFillBackground(true);

    auto* content = new QWidget;
    auto* layout = new QVBoxLayout(content);
    layout->addWidget(track, 0, Qt::AlignHCenter);
    layout->addWidget(new QLabel("Принудительное окончание расчета - Esc"), 0, Qt::AlignHCenter);

    auto* frame = new Frame(shell_.mainWindow().workspace(), {}, [] {});
    frame->setObjectName("process");
    frame->setTitle("Расчет УР");
    frame->setContent(*content);
    frame->place(Qt::AlignCenter, {});
    frame->show();
    frame->raise();
    frame_ = frame;
}

} // namespace tiz::tizoc
