#pragma once

#include <QByteArray>
#include <QStringList>
#include <initializer_list>
#include <random>

namespace tiz {
class TableBase;
}

namespace tiz::stress {

/// Random choices that one seed repeats with any compiler, which the standard distributions do not.
class Dice {
public:
    explicit Dice(unsigned seed) : seed_(seed), engine_(seed) {}

    /// The number of the case, for a trial that deals its cases out in turn.
    unsigned seed() const { return seed_; }

    int below(qsizetype limit) { return static_cast<int>(engine_() % limit); }
    int from(int low, int high) { return low + below(high - low + 1); }
    double between(double low, double high) { return low + (high - low) * engine_() / engine_.max(); }
    bool oneIn(int chances) { return below(chances) == 0; }

    template <class List>
    auto pick(const List& list) {
        return std::begin(list)[below(std::ssize(list))];
    }
    template <class T>
    T pick(std::initializer_list<T> list) {
        return list.begin()[below(std::ssize(list))];
    }

private:
    unsigned seed_;
    std::mt19937 engine_;
};

/// The bytes with a few of them changed, dropped, repeated or overwritten by one of the format's `words`.
QByteArray mutated(QByteArray bytes, Dice& dice, const QByteArrayList& words);

/// Makes one mistake in a table: a row is lost or entered twice, or a cell of one of `columns` gets an
/// awkward value or that of another row.
void spoil(TableBase& table, Dice& dice, const QStringList& columns);

} // namespace tiz::stress
