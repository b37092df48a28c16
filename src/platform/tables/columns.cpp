/*
 * Collects the columns of a row struct and finds them by name or by a member's place in the sample
 * row. A column keeps only an offset from the sample, so it fits other rows of the same struct.
 */
#include "platform/tables/columns.h"

#include <algorithm>
#include <stdexcept>

namespace tiz {

// Relies on stored names being in lower case, which split sees to. The pointer leads into the
// vector, so appending another column may invalidate it.
const Column* Columns::find(const QString& name) const {
    const auto found = std::ranges::find(all_, name.toLower(), &Column::name);
    return found == all_.end() ? nullptr : &*found;
}

const Column& Columns::named(const QString& name) const {
    if (const Column* column = find(name))
        return *column;
    throw std::logic_error("no column " + name.toStdString());
}

const Column& Columns::ofMember(const void* memberOfSample) const {
    if (const Column* column = findMember(memberOfSample))
        return *column;
    throw std::logic_error("the member is not declared as a column");
}

const Column* Columns::findMember(const void* memberOfSample) const {
    const auto found = std::ranges::find(all_, offsetOf(memberOfSample), &Column::offset);
    return found == all_.end() ? nullptr : &*found;
}

QStringList Columns::split(const char* names) {
    return QString(names).remove(u' ').toLower().split(u',');
}

void Columns::append(const QString& name, Column::Type type, int width, const void* member) {
    constexpr int longestName = 10;
    constexpr int longestText = 254;
    // Only a text has a width, from 1 to 254; other types must come with 0, as COLUMNS passes it.
    const bool widthFits = type == Column::Type::Text ? width > 0 && width <= longestText : width == 0;
    if (name.size() > longestName || !widthFits || find(name))
        throw std::logic_error("column " + name.toStdString() + ": too long a name, a wrong width, or twice");
    all_.push_back({name, type, width, offsetOf(member)});
}

std::ptrdiff_t Columns::offsetOf(const void* member) const {
    // The member must lie in the sample itself; an address in another row gives a meaningless
    // offset.
    return static_cast<const std::byte*>(member) - static_cast<const std::byte*>(sample_);
}

} // namespace tiz
