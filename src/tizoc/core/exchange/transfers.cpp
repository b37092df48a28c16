/*
 * Brings parts of other data into the working tables: `read_graf` takes the drawing from a chosen
 * data set, and `go_arx` takes the loss archive and catalogues from another folder. Both read into
 * memory first and write to the tables afterwards. In `read_graf` a failed read changes nothing,
 * while in `go_arx` each of the three tables may fail alone and the others still go ahead. A
 * negative value in a catalogue entry to be added stops the whole transfer, the archive included.
 */
#include "tizoc/core/exchange/transfers.h"

#include "platform/tables/loose_table.h"
#include "shared/outside_files.h"
#include "tizoc/core/branches/negative_inputs.h"
#include "tizoc/core/context.h"
#include "tizoc/core/exchange/chosen_file.h"
#include "tizoc/core/network.h"

#include <QDir>
#include <QHash>

#include <algorithm>
#include <iterator>
#include <map>

namespace tiz::tizoc {

namespace {

/// Older sets lack some drawing fields, and then their neighbours meant something else.
void clearOutdatedDrawing(Network& source, const QString& nodeFile) {
    // The node file decides about the label marks of the branches, and the branch file about the
    // second bend.
    const bool hasLabelMarks = fieldNamesOf(nodeFile).contains("PR_TEXT");
    const bool hasSecondBend = fieldNamesOf(companionFile(nodeFile)).contains("DIFF_V2");
    for (Branch& branch : source.branches) {
        if (!hasLabelMarks)
            branch.pr_text = 0;
        if (!hasSecondBend)
            branch.diff_h2 = 0;
    }
}

// Source nodes that our table lacks are skipped, not added, and our nodes that the source lacks
// keep their places.
void takeNodePlaces(Table<Node>& uzl, const std::vector<Node>& sources) {
    for (const Node& source : sources) {
        const RowId id = uzl.find({source.n_uzl});
        if (id == noRow)
            continue;
        Node& node = uzl.edit(id);
        for (int Node::*field : {&Node::poz_h, &Node::poz_v, &Node::bus_s, &Node::pr_text})
            node.*field = source.*field;
        node.text_h = source.text_h;
        node.text_v = source.text_v;
    }
}

void takeBranchRoutes(Table<Branch>& vtv, const std::vector<Branch>& sources) {
    // The ends are an ordered pair, so a source branch 1-2 does not match ours written as 2-1. Of
    // parallel branches with the same ends, `try_emplace` keeps the first, and only that one gets
    // a route. If the source itself has several, each overwrites the one before, and the last
    // stays.
    std::map<std::pair<int, int>, RowId> firstByEnds;
    for (RowId id : vtv.ids())
        firstByEnds.try_emplace({vtv[id].nvn, vtv[id].nvk}, id);
    for (const Branch& source : sources) {
        const auto found = firstByEnds.find({source.nvn, source.nvk});
        if (found == firstByEnds.end())
            continue;
        Branch& branch = vtv.edit(found->second);
        for (double Branch::*offset : {&Branch::diff_h, &Branch::diff_v, &Branch::diff_h2, &Branch::diff_v2,
                                       &Branch::text_h, &Branch::text_v})
            branch.*offset = source.*offset;
        branch.line_pol = source.line_pol;
        branch.pr_text = source.pr_text;
    }
}

/// The file of the same table in another folder.
QString fileIn(const QString& otherFolder, const TableBase& ours) {
    return QDir(otherFolder).filePath(ours.name() + ".dbf");
}

/// The rows of the same table in another folder; nothing when the user has been told why not.
/// `ownColumn` tells the table from a namesake, such as the archive of `tiz10`.
template <class Row>
std::optional<std::vector<Row>> rowsFrom(const QString& otherFolder, const Table<Row>& ours,
                                         const QString& ownColumn, User& user) {
    const QString path = fileIn(otherFolder, ours);
    std::optional<std::vector<Row>> rows;
    // The assignment to `rows` is the last step, so a failure in any step before it leaves `rows`
    // empty. That is how callers tell a table that could not be read from one without rows.
    readsWell(user, [&] {
        requireFile(path);
        requireColumn(path, ownColumn);
        Folder folder(otherFolder, Folder::Access::ReadOnly);
        rows = Table<Row>(folder, ours.name()).rows();
    });
    return rows;
}

/// The entries of another folder's catalogue that ours lacks: those that a merge adds.
template <class Entry>
std::vector<Entry> entriesToAdd(const Table<Entry>& ours, const std::vector<Entry>& theirs) {
    // The name is only the hash key; the whole entry must be equal to count as held. A known name
    // with other data is therefore still an entry to add. Repeats within `theirs` are all returned
    // here and are dropped later by `mergeCatalogue`.
    QMultiHash<QString, Entry> held;
    for (const Entry& entry : ours)
        held.insert(entry.name, entry);
    std::vector<Entry> added;
    std::ranges::copy_if(theirs, std::back_inserter(added),
                         [&](const Entry& entry) { return !held.contains(entry.name, entry); });
    return added;
}

/// The message about the first entry that another folder's catalogue would add to ours and that holds a
/// value ours cannot take.
template <class Entry>
QString impossibleValueIn(const std::optional<std::vector<Entry>>& entries, const QString& otherFolder,
                          const Table<Entry>& ours) {
    // An unread table has nothing to check. Entries we already hold are left out of the check, so
    // a negative value that is in both catalogues does not block the merge.
    if (!entries)
        return {};
    return firstNegativeRow(entriesToAdd(ours, *entries), fileIn(otherFolder, ours));
}

/// Our entries come first, so a mark that both catalogues have keeps its meaning.
template <class Entry>
void mergeCatalogue(Context& context, Table<Entry>& catalogue, const std::vector<Entry>& theirs) {
    context.closeWindowsOf(catalogue);
    catalogue.appendAll(theirs);
    // The pass covers our own rows too, so repeats that were there before the merge also go. Ours
    // A, A and theirs A, B end as A, B, while two entries named A with different data both stay.
    QMultiHash<QString, Entry> seen;
    for (RowId id : catalogue.ids()) {
        const Entry& entry = catalogue[id];
        if (seen.contains(entry.name, entry))
            catalogue.remove(id);
        else
            seen.insert(entry.name, entry);
    }
    catalogue.pack();
}

} // namespace

void read_graf(Context& context) {
    User& user = context.user;
    if (!user.agrees({"При необходимости сохраните набранную схему.\nПродолжить без сохранения?"}))
        return;
    const QString nodeFile = chooseExistingFile(user, "Данные:", "u");
    std::optional<Network> source;
    const auto read = [&] {
        // Returning without a source marks a file that reads well but has no coordinates. It gets
        // its own message below, unlike a failed read, which `readsWell` reports.
        if (!fieldNamesOf(nodeFile).contains("POZ_H"))
            return;
        source = readNetworkCase(nodeFile);
        clearOutdatedDrawing(*source, nodeFile);
    };
    if (nodeFile.isEmpty() || !readsWell(user, read))
        return;
    if (!source) {
        user.notice("Этот файл не содежит описания координат!");
        return;
    }
    takeNodePlaces(context.tables.uzl, source->nodes);
    takeBranchRoutes(context.tables.vtv, source->branches);
    context.folder.commit();
    user.notice("Cчитывание координат закончено.");
}

void go_arx(Context& context) {
    User& user = context.user;
    if (!user.agrees({"При необходимости сохраните архив и справочники.\n"
                      "Выберите ТОЛЬКО КАТАЛОГ, где лежит информация.\n"
                      "Продолжить без сохранения?"}))
        return;
    const QString other = user.chooseFolder("Каталог с архивом потерь и справочниками");
    // Our own folder is refused as a source, also when it is reached by another spelling of its
    // path.
    if (other.isEmpty() || QDir(other).canonicalPath() == QDir(context.folder.path()).canonicalPath()) {
        user.notice("Неверный путь");
        return;
    }
    Tables& tables = context.tables;
    const auto archive = rowsFrom(other, tables.arx_pot, "nom_ras", user);
    const auto wires = rowsFrom(other, tables.kat_lines, "zr", user);
    const auto transformers = rowsFrom(other, tables.kat_tr, "r_t", user);
    // Both catalogues are checked before the first table changes, so the message that the data are
    // unchanged holds for the archive as well.
    QString refusal = impossibleValueIn(wires, other, tables.kat_lines);
    if (refusal.isEmpty())
        refusal = impossibleValueIn(transformers, other, tables.kat_tr);
    if (!refusal.isEmpty()) {
        user.tell(refusal + ".\nДанные не изменены.");
        return;
    }
    if (archive) {
        context.closeWindowsOf(tables.arx_pot);
        tables.arx_pot.replaceAll(*archive);
    }
    if (wires)
        mergeCatalogue(context, tables.kat_lines, *wires);
    if (transformers)
        mergeCatalogue(context, tables.kat_tr, *transformers);
}

} // namespace tiz::tizoc
