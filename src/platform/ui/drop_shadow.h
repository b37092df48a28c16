#pragma once

#include <QImage>
#include <QWidget>

namespace tiz {

/// The soft shadow that lifts a form off those beneath it. It lies just under its owner in their common
/// parent and follows the owner wherever it goes.
class DropShadow : public QWidget {
public:
    explicit DropShadow(QWidget& owner);

private:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

    QWidget& owner_;
    QImage image_; ///< of the shadow's present size
};

} // namespace tiz
