#pragma once

#include <QString>
#include <QVariant>

#include <concepts>
#include <functional>
#include <optional>
#include <type_traits>

namespace tiz {

/// A value as controls hold it: whole numbers and enums as int, an empty optional as no value.
template <class T>
QVariant toVariant(const T& value) {
    if constexpr (std::is_enum_v<T> || (std::is_integral_v<T> && !std::is_same_v<T, bool>))
        return static_cast<int>(value);
    else if constexpr (std::is_convertible_v<T, QString>)
        return QString(value);
    else if constexpr (requires { value.has_value(); })
        return value ? toVariant(*value) : QVariant();
    else
        return QVariant::fromValue(value);
}

template <class T>
T fromVariant(const QVariant& value) {
    if constexpr (std::is_enum_v<T>)
        return static_cast<T>(value.toInt());
    else
        return value.value<T>();
}

namespace detail {

template <class T>
struct Unwrapped {
    using Type = T;
};
template <class T>
struct Unwrapped<std::optional<T>> {
    using Type = T;
};

/// The type of the value that a getter returning `Result` stands for.
template <class Result>
using ValueOf = typename Unwrapped<std::remove_cvref_t<Result>>::Type;

template <class Result, class First, class... Rest>
std::remove_cvref_t<First> firstParameter(std::function<Result(First, Rest...)>);

/// The type of a lambda's first parameter.
template <class Function>
using ParameterOf = decltype(firstParameter(std::function(std::declval<Function>())));

} // namespace detail

/// Where a control reads and writes its value. Wherever a Binding is asked for, pass one of:
///
///     &options.pk_nagr                  a variable that outlives the form
///     feeder_(&Feeder::enerp)           a member of a table's row (see RowRef)
///     [this] { return total(); }        a getter: read-only, blank for std::nullopt
///     {getter, setter}
struct Binding {
    Binding() = default;

    template <class T>
    requires(!std::is_const_v<T>) Binding(T* variable)
        : Binding([variable] { return *variable; }, [variable](const T& value) { *variable = value; }) {}

    template <std::invocable Getter>
    Binding(Getter getter)
        : get([getter] { return toVariant(getter()); }),
          sample(toVariant(detail::ValueOf<std::invoke_result_t<Getter>>{})) {}

    template <std::invocable Getter, class Setter>
    Binding(Getter getter, Setter setter) : Binding(getter) {
        using Value = detail::ValueOf<std::invoke_result_t<Getter>>;
        set = [setter](const QVariant& value) { setter(fromVariant<Value>(value)); };
    }

    std::function<QVariant()> get; ///< gives an invalid value while there is nothing to show
    std::function<void(const QVariant&)> set;
    QVariant sample;   ///< any value of the bound type
    QString name;      ///< the table column behind the value, if there is one
    int maxLength = 0; ///< of a text column
};

} // namespace tiz
