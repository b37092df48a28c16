#pragma once

#include <QWidget>

class QLabel;

namespace tiz {

/// The status windows, stacked in the top right corner of the working area. They are plain labels that let
/// clicks through, so they can take neither the focus nor the activation.
class StatusBoard : public QWidget {
public:
    /// Shows over `area`, which is a child of the main window.
    explicit StatusBoard(QWidget& area);

    /// The one text that stays until it is replaced; an empty one removes it. True if it changed.
    bool setStatus(const QString& text);
    /// Adds a text that goes by itself.
    void addNotice(const QString& text, double seconds);
    /// The text that waits for a key; an empty one removes it.
    void setPause(const QString& text);

    QStringList shownTexts() const;

private:
    bool eventFilter(QObject* watched, QEvent* event) override;
    QLabel* addLabel();
    void display(QLabel& label, const QString& text);
    void arrange();

    QWidget& area_;
    QLabel* pause_;
    QLabel* status_;
    QList<QLabel*> notices_;
};

} // namespace tiz
