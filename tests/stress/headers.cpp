#include "stress/headers.h"

#include "platform/base/disk.h"
#include "platform/tables/folder.h"
#include "platform/tables/table_base.h"
#include "shared/structure_check.h"
#include "stress/dice.h"
#include "support/header_edit.h"
#include "support/temp_folder.h"

#include <set>

namespace tiz::stress {
namespace {

using Files = std::map<QString, QByteArray>;
using Records = std::vector<std::map<QByteArray, QByteArray>>;

/// A field is changed, or the count of records lowered as an append of another program leaves it when it is
/// cut short.
enum class Change { Renamed, Doubled, Dropped, Retyped, Resized, Recounted };

const char* wordFor(Change change) {
    constexpr const char* words[] = {"renamed", "doubled", "dropped", "retyped", "resized", "recounted"};
    return words[static_cast<int>(change)];
}

/// A name as the reader takes it: up to the first zero byte, without blanks around it, in upper case.
QString readerName(const QByteArray& name) {
    return QString::fromLatin1(name).trimmed().toUpper();
}

/// Another name, often one with a single bit flipped, as in a damaged file.
QByteArray otherName(const QByteArray& name, Dice& dice) {
    if (dice.oneIn(2)) {
        QByteArray flipped = name;
        const int at = dice.below(name.size());
        flipped[at] = static_cast<char>(0x40 | ((flipped[at] ^ (1 << dice.below(5))) & 0x1F));
        return flipped;
    }
    constexpr char letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ_0123456789";
    QByteArray made;
    for (int i = dice.from(1, 10); i > 0; --i)
        made += letters[dice.below(sizeof letters - 1)];
    return made;
}

QByteArray changed(const HeaderEdit& header, int field, Change change, Dice& dice) {
    switch (change) {
    case Change::Renamed:
        return header.renamed(field, otherName(header.name(field), dice));
    case Change::Doubled: {
        if (header.fieldCount() < 2)
            return header.renamed(field, otherName(header.name(field), dice));
        const int other = (field + dice.from(1, header.fieldCount() - 1)) % header.fieldCount();
        const QByteArray name = header.name(other);
        return header.renamed(field, dice.oneIn(2) ? name.toLower() : name);
    }
    case Change::Dropped:
        return header.removed(field);
    case Change::Retyped:
        return header.retyped(field, dice.pick(QByteArrayView("CNFBILDTMY0@+")));
    case Change::Resized:
        return header.resized(field, dice.from(1, 2 * header.width(field) + 2));
    case Change::Recounted:
        return header.recounted(dice.below(header.recordCount()));
    }
    return {};
}

/// Whether a field has a width that its type never has, so that the file is damaged rather than of another
/// structure.
bool hasImpossibleWidth(const HeaderEdit& header) {
    const std::map<char, std::set<int>> fixed = {{'B', {8, 10}}, {'D', {8}}, {'T', {8}}, {'I', {4}}};
    for (int i = 0; i < header.fieldCount(); ++i)
        if (fixed.contains(header.type(i)) && !fixed.at(header.type(i)).contains(header.width(i)))
            return true;
    return false;
}

/// Whether the table layer must refuse the header as of the wrong structure: a name twice, or a required
/// column missing or held in a field that is no number.
bool mustBeRefused(const HeaderEdit& header, const QStringList& required) {
    if (hasImpossibleWidth(header))
        return false;
    std::map<QString, char> types;
    for (int i = 0; i < header.fieldCount(); ++i)
        if (!types.emplace(readerName(header.name(i)), header.type(i)).second)
            return true;
    return std::ranges::any_of(required, [&](const QString& column) {
        const auto found = types.find(column);
        return found == types.end() || !QByteArrayView("NFIB").contains(found->second);
    });
}

bool lacks(const HeaderEdit& header, const QString& column) {
    for (int i = 0; i < header.fieldCount(); ++i)
        if (readerName(header.name(i)) == column)
            return false;
    return true;
}

/// The fields of each table whose values a start changes in a sound folder, and "" when it changes the rows.
std::map<QString, std::set<QByteArray>> changedByStart(const Files& before, const Files& after) {
    std::map<QString, std::set<QByteArray>> changes;
    for (const auto& [name, bytes] : before) {
        if (!name.endsWith(".dbf"))
            continue;
        const Records old = HeaderEdit(bytes).liveRecords(), now = HeaderEdit(after.at(name)).liveRecords();
        if (old.size() != now.size())
            changes[name].insert({});
        for (std::size_t i = 0; i < std::min(old.size(), now.size()); ++i)
            for (const auto& [field, cell] : old[i])
                if (!now[i].contains(field) || now[i].at(field) != cell)
                    changes[name].insert(field);
    }
    return changes;
}

/// Throws unless every live record of every table is still there, with every value that it had, apart from
/// what a start changes in a sound folder.
void requireNothingLost(const Files& before, const Files& after,
                        const std::map<QString, std::set<QByteArray>>& expected) {
    for (const auto& [name, fields] : changedByStart(before, after)) {
        const std::set<QByteArray> allowed =
            expected.contains(name) ? expected.at(name) : std::set<QByteArray>{};
        for (const QByteArray& field : fields)
            if (!allowed.contains(field) && !allowed.contains("*"))
                throw std::runtime_error(
                    QString("the start has changed %1 in %2")
                        .arg(field.isEmpty() ? "the rows" : QString::fromLatin1(field), name)
                        .toStdString());
    }
}

Files startedIn(const Files& files, const Start& start, ScriptedUser& user, QStringList& faults, bool& went) {
    const TempFolder place;
    for (const auto& [name, bytes] : files)
        Disk::system().create(place.filePath(name), bytes);
    went = start(place.path(), user, faults);
    return filesOf(place.path());
}

} // namespace

ColumnsByTable requiredColumnsOf(const Folder& folder) {
    ColumnsByTable required;
    for (const TableBase* table : folder.tables()) {
        QStringList& columns = required[table->name()];
        for (const Column& column : table->columns())
            if (column.required)
                columns.append(column.name.toUpper());
    }
    return required;
}

Trial damagedHeaders(const QString& demo, const ColumnsByTable& required, const ColumnsByTable& derived,
                     const CurrentStructure& current, const Start& start) {
    const Files sound = filesOf(demo);
    QStringList tables;
    for (const auto& [name, columns] : required)
        if (sound.contains(name + ".dbf"))
            tables.append(name);

    ScriptedUser user;
    QStringList faults;
    bool went = false;
    const Files started = startedIn(sound, start, user, faults, went);
    if (!went || !user.messages.isEmpty() || !faults.isEmpty())
        throw std::logic_error("the program does not start in the sound folder");
    auto changedAnyway = changedByStart(sound, started);
    for (const auto& [table, columns] : derived)
        for (const QString& column : columns)
            changedAnyway[table + ".dbf"].insert(column.toLatin1());

    return [=](Dice& dice) -> QString {
        const QString table = tables.at(static_cast<int>(dice.seed() % tables.size()));
        const QString file = table + ".dbf";
        const HeaderEdit header(sound.at(file));
        auto change = static_cast<Change>(dice.below(6));
        if (change == Change::Recounted && header.recordCount() == 0)
            change = Change::Renamed;
        Files damaged = sound;
        const int field = dice.below(header.fieldCount());
        damaged[file] = changed(header, field, change, dice);
        const bool refusable = mustBeRefused(HeaderEdit(damaged[file]), required.at(table));
        // The table layer refuses first, naming the table; the program's own check comes after it.
        const bool outdated =
            !refusable && table == current.table && lacks(HeaderEdit(damaged[file]), current.column);
        const bool touchesRequired = required.at(table).contains(readerName(header.name(field)));

        ScriptedUser user;
        QStringList faults;
        bool went = false;
        const Files after = startedIn(damaged, start, user, faults, went);
        const bool recounted = change == Change::Recounted;
        const QString outcome = QString(wordFor(change)) + (recounted         ? ": "
                                                            : touchesRequired ? " required column: "
                                                                              : " other column: ");
        if (!went && after != damaged)
            throw std::runtime_error("a refused folder was changed");
        // Any change would cut off the records beyond the count.
        if (recounted && after.at(file) != damaged[file])
            throw std::runtime_error("a table with records beyond its count was written: " +
                                     file.toStdString());
        if (!faults.isEmpty()) {
            // A table that cannot be read at all is reported as damaged, as before; it is never written.
            if (!faults.join(' ').contains(file, Qt::CaseInsensitive))
                throw std::runtime_error("the fault does not name " + file.toStdString());
            requireNothingLost(damaged, after, changedAnyway);
            return outcome + (went ? "started, the damage reported" : "refused, the damage reported");
        }
        if (!went && outdated) {
            if (user.messages != QStringList{current.message})
                throw std::runtime_error(
                    "the refusal of " + file.toStdString() + " without " + current.column.toStdString() +
                    " is not the program's own: " + user.messages.join(' ').toStdString());
            return outcome + "refused as of an older structure";
        }
        if (!went) {
            if (user.messages.size() != 1 || !user.messages[0].startsWith(outdatedStructure + '\n') ||
                !user.messages[0].contains(table, Qt::CaseInsensitive))
                throw std::runtime_error("the refusal does not name " + file.toStdString() + ": " +
                                         user.messages.join(' ').toStdString());
            return outcome + "refused with the structure message";
        }
        if (refusable || outdated)
            throw std::runtime_error(
                QString("the program started with field %1 of %2 %3: %4")
                    .arg(field + 1)
                    .arg(file, wordFor(change),
                         HeaderEdit(damaged[file]).name(std::min(field, header.fieldCount() - 2)))
                    .toStdString());
        if (!user.messages.isEmpty())
            throw std::runtime_error("a start said " + user.messages.join(' ').toStdString());
        requireNothingLost(damaged, after, changedAnyway);
        return outcome + "started";
    };
}

} // namespace tiz::stress
