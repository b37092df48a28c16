#pragma once

#include <QString>

#include <initializer_list>
#include <optional>
#include <utility>

/// What both programs say of an input that holds a negative value where it cannot have one.
namespace tiz {

/// An input that holds a value it cannot take.
struct NegativeValue {
    QString what; ///< the quantity, as the messages name it
    double value = 0;

    /// "длина = -0.85"
    QString text() const;
};

/// What the messages say of a negative input. After `holder`, the words that tell what holds it: "Для ветви
/// 1 - 2 задано отрицательное значение: длина = -10"; by itself: "Задано отрицательное значение: длина =
/// -10".
QString negativeValueMessage(const NegativeValue& negative, const QString& holder = {});

/// The members of a row that cannot be negative, each with the quantity that the messages name.
template <class Row>
using Quantities = std::initializer_list<std::pair<double Row::*, const char*>>;

/// The first of them that is negative.
template <class Row>
std::optional<NegativeValue> firstNegative(const Row& row, Quantities<Row> quantities) {
    for (const auto& [member, what] : quantities) {
        if (row.*member < 0)
            return NegativeValue{what, row.*member};
    }
    return std::nullopt;
}

} // namespace tiz
