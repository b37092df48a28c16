#pragma once

#include <QPointer>
#include <QWidget>

#include <functional>

class QLabel;

namespace tiz {

/// The status windows, stacked in the middle of the form in which the user works, where the eye is; what a
/// field refuses is told just below it. They are plain labels that let clicks through, so they can take
/// neither the focus nor the activation.
class StatusBoard : public QWidget {
public:
    /// Shows over `area`, which is a child of the main window, and there over what `workingForm` names; over
    /// the middle of the area when that is null.
    StatusBoard(QWidget& area, std::function<const QWidget*()> workingForm);

    /// The one text that stays until it is replaced; an empty one removes it. True if it changed.
    bool setStatus(const QString& text);
    /// Adds a text that goes by itself.
    void addNotice(const QString& text, double seconds);
    /// Adds a text that goes by itself, below `field`, a rectangle on the screen, or above it where there is
    /// no room below; it replaces the one shown there.
    void addNoticeBeside(const QString& text, const QRect& field, double seconds = 2);
    /// The text that waits for a key; an empty one removes it.
    void setPause(const QString& text);

    QStringList shownTexts() const;

private:
    bool eventFilter(QObject* watched, QEvent* event) override;
    QLabel* addLabel(QWidget* parent);
    /// Wraps the label's text where it would be wider than the area.
    void fit(QLabel& label) const;
    QPoint besidePlace(const QRect& field, const QSize& size) const;
    void display(QLabel& label, const QString& text);
    void arrange();
    QRect target() const;

    QWidget& area_;
    std::function<const QWidget*()> workingForm_;
    QLabel* pause_;
    QLabel* status_;
    QList<QLabel*> notices_;
    QPointer<QLabel> beside_;
};

} // namespace tiz
