#pragma once

#include <QStringList>

#include <functional>
#include <vector>

namespace tiz {

class Driver;
class Form;

/// One thing that the user can do, such as pressing a button or clicking a grid's heading.
struct Move {
    QString name; ///< tells it from the other moves of its window
    std::function<void()> make;
};

/// What the form's controls offer now, on all its pages: first the buttons, which so meet unchanged settings,
/// then the pages, grids, lists and options.
std::vector<Move> movesIn(Driver& ui, const Form& form);

/// The buttons that the toolbar shows now, and the entries of its list.
std::vector<Move> toolbarMoves(Driver& ui);

/// The entries of all menus.
std::vector<Move> menuMoves(Driver& ui);

/// Every key that could be a hot key.
std::vector<Move> keyMoves(Driver& ui);

/// What is wrong with the form as it is shown now: it needs scroll bars, or captions lack room.
QStringList layoutFaults(const Form& form);

} // namespace tiz
