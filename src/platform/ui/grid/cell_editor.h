#pragma once

#include "platform/ui/grid/column_rules.h"

#include <QObject>

class QComboBox;
class QKeyEvent;
class QLineEdit;

namespace tiz {

/// The box that lies over a grid cell while the user types in it or picks from its list.
class CellEditor : public QObject {
public:
    /// `done` is called when the user leaves the box, with the key that did it, if any; `refused` with what
    /// the cell takes when it refuses a key or a paste.
    CellEditor(QWidget& viewport, const QRect& place, RowId row, const ColumnRules& column,
               const QStringList& choices, const QString& text, std::function<void(QKeyEvent*)> done,
               std::function<void(const QString&)> refused);

    RowId row() const { return row_; }
    const ColumnRules& column() const { return column_; }

    void type(QKeyEvent& key);
    void dropDown();
    /// What the user has entered; invalid if nothing, so that a cell merely visited is never rounded, and if
    /// the mask cannot take it, which the user is then told.
    QVariant value() const;
    /// Removes the box; the editor goes with it.
    void dismiss();

private:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void makeList(QWidget& viewport, const QStringList& choices, const QString& text);
    bool leavesCell(int key) const;

    RowId row_;
    const ColumnRules& column_;
    std::function<void(QKeyEvent*)> done_;
    std::function<void(const QString&)> refused_;
    QString shown_;
    QWidget* box_ = nullptr;
    QComboBox* list_ = nullptr;
    QLineEdit* edit_ = nullptr;
    bool touched_ = false;
};

} // namespace tiz
