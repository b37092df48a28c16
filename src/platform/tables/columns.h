#pragma once

#include "platform/tables/column.h"

#include <QStringList>
#include <array>
#include <type_traits>
#include <vector>

/// Declare the members of a row as the columns of the same names.
#define COLUMNS(list, ...) (list).add(#__VA_ARGS__, 0, __VA_ARGS__)
#define TEXT_COLUMNS(list, width, ...) (list).add(#__VA_ARGS__, width, __VA_ARGS__)
/// Whole-number columns that also continue the key chain, by which `Table::under` finds rows. They are
/// required.
#define KEY_COLUMNS(list, ...) (list).addKeys(#__VA_ARGS__, __VA_ARGS__)
/// Columns without which the rows lose their ties, such as the ends of a branch; see `Column::required`.
#define REQUIRED_COLUMNS(list, ...) (list).addRequired(#__VA_ARGS__, __VA_ARGS__)

namespace tiz {

/// The columns of a row struct, which lists them in a member function:
///
///     struct Feeder : CentreKey, LossResults {
///         int nfid = 0;
///         QString name;
///         double enerp = 0;
///         void declare(Columns& list) const;
///     };
///
///     void Feeder::declare(Columns& list) const {
///         CentreKey::declare(list);
///         KEY_COLUMNS(list, nfid);
///         TEXT_COLUMNS(list, 30, name);
///         COLUMNS(list, enerp);
///         LossResults::declare(list);
///     }
///
/// An array `stup` gives the columns `stup1`, `stup2` and so on. A column that a file lacks reads
/// as the member's initial value, unless it is required. Names have at most ten letters.
class Columns {
public:
    /// `sample` is the row whose members are about to be declared.
    explicit Columns(const void* sample) : sample_(sample) {}

    template <class... Members>
    void add(const char* names, int width, const Members&... members) {
        QStringList remaining = split(names);
        (addMember(remaining.takeFirst(), width, members), ...);
    }

    template <class... Members>
    void addKeys(const char* names, const Members&... members) {
        static_assert((std::is_same_v<Members, int> && ...));
        addRequired(names, members...);
        keys_.insert(keys_.end(), all_.end() - sizeof...(members), all_.end());
    }

    template <class... Members>
    void addRequired(const char* names, const Members&... members) {
        const std::size_t first = all_.size();
        add(names, 0, members...);
        for (std::size_t i = first; i < all_.size(); ++i)
            all_[i].required = true;
    }

    auto begin() const { return all_.begin(); }
    auto end() const { return all_.end(); }
    const std::vector<Column>& keys() const { return keys_; }

    /// The column of this name in any letter case, or null.
    const Column* find(const QString& name) const;
    /// These throw `std::logic_error` when there is no such column.
    const Column& named(const QString& name) const;
    const Column& ofMember(const void* memberOfSample) const;
    /// The same, or null.
    const Column* findMember(const void* memberOfSample) const;

private:
    template <class T>
    static constexpr Column::Type typeOf() {
        if constexpr (std::is_same_v<T, double>) {
            return Column::Type::Real;
        } else if constexpr (std::is_same_v<T, QString>) {
            return Column::Type::Text;
        } else if constexpr (std::is_same_v<T, bool>) {
            return Column::Type::Flag;
        } else if constexpr (std::is_same_v<T, QDateTime>) {
            return Column::Type::Time;
        } else {
            static_assert(std::is_same_v<T, int> || (std::is_enum_v<T> && sizeof(T) == sizeof(int)));
            return Column::Type::Whole;
        }
    }

    template <class T>
    void addMember(const QString& name, int width, const T& member) {
        append(name, typeOf<T>(), width, &member);
    }

    template <class T, std::size_t count>
    void addMember(const QString& name, int width, const std::array<T, count>& members) {
        for (std::size_t i = 0; i < count; ++i)
            addMember(name + QString::number(i + 1), width, members[i]);
    }

    static QStringList split(const char* names);
    void append(const QString& name, Column::Type type, int width, const void* member);
    std::ptrdiff_t offsetOf(const void* member) const;

    const void* sample_;
    std::vector<Column> all_;
    std::vector<Column> keys_;
};

} // namespace tiz
