#pragma once

#include "platform/ui/action.h"

#include <QFrame>
#include <QPointer>

class QLabel;
class QScrollArea;
class QSizeGrip;
class QToolButton;

namespace tiz {

/// The window of one form inside the main window: title bar, close box, size grip and keyboard travel.
///
/// Forms live inside the main window so that the program, and not a window manager, decides which of them is
/// active, on top or blocked by a modal one.
class Frame : public QFrame {
public:
    /// `onCloseBox` may be empty: the frame then has no close box. `beforeTravel` runs before Tab or Enter
    /// moves the focus.
    Frame(QWidget& workspace, const Action& onCloseBox, Action beforeTravel);

    QString title() const;
    void setTitle(const QString& title);
    void enableCloseBox(bool enabled);
    void setContent(QWidget& content);

    /// Sizes the frame to its content, or to `wanted` if that is larger, and places it in the workspace.
    void place(Qt::Alignment where, QSize wanted);
    /// Makes the frame cover the whole workspace from now on.
    void maximize();
    /// Grows to show content that has appeared, and keeps inside the workspace.
    void fit();
    /// Gives up the room that the content no longer needs.
    void shrinkToContent();
    /// Whether the content is shown whole, without scroll bars.
    bool showsWholeContent() const;

    void setActive(bool active);
    /// Gives the focus to `widget` now, or when the frame next becomes active.
    void focusOn(QWidget& widget);
    /// Follows the form's refresh: makes room for its controls, and returns the focus to a button that was
    /// disabled only while the window that it had opened was there. `shownOrHidden` tells that some controls
    /// came or went.
    void controlsRefreshed(bool shownOrHidden);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QWidget* makeTitleBar(const Action& onCloseBox);
    QSize around(QSize content) const;
    int leastHeightAt(int width) const;
    /// Makes the layouts measure their content anew, which they would do only in the event loop: a size
    /// taken in between would mix controls just shown with those just hidden, and the frame never gives up
    /// what it has grown to.
    void forgetMeasures();
    void drag(const QMouseEvent& event);
    void restoreFocus();

    QLabel* title_ = nullptr;
    QWidget* titleBar_;
    QScrollArea* scroller_;
    QWidget* body_;
    QSizeGrip* grip_;
    Action beforeTravel_;
    QPointer<QWidget> lastFocus_;
    QPointer<QWidget> awaitedFocus_; ///< had the focus, but was disabled when the form became active again
    QPoint grabbedAt_;
    Qt::Alignment anchor_; ///< where the frame keeps itself until the user drags it
    QSize wanted_;
    int preferredWidth_ = 0; ///< the width that the content asked for when the frame last grew for it
    bool active_ = false;
    bool maximized_ = false;
};

} // namespace tiz
