/*
 * Reworks the rows of `vtv`, mostly through `changeAll`, which stores only those that come out
 * different. Runs over the catalogues share `changeAllBranches`: it asks, closes the catalogue
 * windows, builds one `Catalogues`, hands each branch to a callback and gathers the refusals into
 * a single message. The midpoint check takes two passes, first counting what meets at each node
 * and then judging the windings by those counts. Texts and classes that depend on the end nodes
 * look them up by number and allow for a node that does not exist.
 */
#include "tizoc/core/branches/upkeep.h"

#include "tizoc/core/branches/negative_inputs.h"
#include "tizoc/core/branches/parameters.h"
#include "tizoc/core/branches/restoration.h"
#include "tizoc/core/context.h"
#include "tizoc/core/editing.h"
#include "tizoc/core/network.h"
#include "tizoc/core/reports.h"
#include "tizoc/core/voltage_classes.h"

#include <QHash>

#include <algorithm>
#include <unordered_map>

namespace tiz::tizoc {

namespace {

const Node* findNode(const Tables& tables, int number) {
    const RowId id = tables.uzl.find({number});
    return id == noRow ? nullptr : &tables.uzl[id];
}

// The higher end voltage decides: ends of 10 and 110 kV give 110. A missing end node is passed
// over, but a missing start counts as 35 kV, so with an end of 10 kV the result comes from 35.
QString classOfEnds(const Tables& tables, const Branch& branch) {
    constexpr double voltageOfMissingStart = 35;
    const Node* start = findNode(tables, branch.nvn);
    double kV = start ? start->unom : voltageOfMissingStart;
    if (const Node* end = findNode(tables, branch.nvk))
        kV = std::max(kV, end->unom);
    return classText(punk[voltageClass(kV)]);
}

/// The branches that meet at a node.
struct Junction {
    int lines = 0;
    int transformers = 0;

    bool isMidpoint() const { return lines == 0 && transformers == 3; }

    /// Why the node is no midpoint.
    QString flaw() const {
        // Call only where `isMidpoint` is false and at least one transformer branch ends, since
        // the last text also covers every count below two. Lines are tested first: a node with one
        // line and four transformer branches is reported for the line.
        if (lines > 0)
            return " средняя точка тр-ра связана с ВЛ";
        if (transformers > 3)
            return " средняя точка тр-ра связана более чем с тремя узлами";
        return transformers == 2 ? " средняя точка тр-ра связана только с двумя узлами"
                                 : " средняя точка тр-ра связана только с одним узлом";
    }
};

// Counts a branch at both ends, switched off or not, and once if both ends are the same node.
// Every node that a branch names gets an entry, so `checkMidpoints` can use `at` without a test.
std::unordered_map<int, Junction> junctionsOf(const Table<Branch>& vtv) {
    std::unordered_map<int, Junction> junctions;
    for (const Branch& branch : vtv) {
        int Junction::*const kind = branch.isLine() ? &Junction::lines : &Junction::transformers;
        ++(junctions[branch.nvn].*kind);
        if (branch.nvk != branch.nvn)
            ++(junctions[branch.nvk].*kind);
    }
    return junctions;
}

/// Why branches have been left as they were: each reason once, in the order met, with the ends of the
/// branches that it does not name itself.
class Refusals {
public:
    void add(const QString& reason, const Branch& branch) {
        if (reason.isEmpty())
            return;
        // Counts branches, not reasons: two branches refused for one shared reason make 2, and
        // `text` then closes in the plural.
        ++branches_;
        if (!reasons_.contains(reason))
            reasons_ << reason;
        // A reason about the branch's own values names it already.
        if (!reason.contains(holderOf(branch)))
            unnamed_[reason] << QString("%1 - %2").arg(branch.nvn).arg(branch.nvk);
    }

    bool isEmpty() const { return branches_ == 0; }

    QString text() const {
        QStringList lines;
        // A reason shared by branches 1 - 2 and 3 - 4 appears once, followed by "(ветви 1 - 2, 3 -
        // 4)".
        for (const QString& reason : reasons_) {
            const QStringList ends = unnamed_.value(reason);
            if (ends.isEmpty())
                lines << reason;
            else
                lines << reason + (ends.size() == 1 ? " (ветвь " : " (ветви ") + ends.join(", ") + ")";
        }
        return lines.join(".\n") + (branches_ == 1 ? ".\nПараметры этой ветви не пересчитаны."
                                                   : ".\nПараметры этих ветвей не пересчитаны.");
    }

private:
    QStringList reasons_;
    QHash<QString, QStringList> unnamed_;
    int branches_ = 0;
};

/// Whether the user agrees to change all branches by the catalogues, which is then done. `change` tells why
/// it has left a branch as it was, if it has; the user is told each reason once.
bool changeAllBranches(Context& context, const QString& question,
                       const std::function<QString(Branch&, const Catalogues&)>& change) {
    if (!context.user.agrees({question}))
        return false;
    // Must precede `Catalogues`, because closing a window can still complete the table that it
    // works on.
    context.closeWindowsOf(context.tables.kat_lines);
    context.closeWindowsOf(context.tables.kat_tr);
    const Catalogues catalogues(context.tables);
    Refusals refusals;
    changeAll(context.tables.vtv, [&](Branch& branch) { refusals.add(change(branch, catalogues), branch); });
    if (!refusals.isEmpty())
        context.user.tell(refusals.text());
    return true;
}

} // namespace

void prepareBranches(Tables& tables) {
    renumberBranches(tables);
    changeAll(tables.vtv, [&](Branch& branch) {
        if (branch.kt1 > 0 && branch.s_prov > 0 && branch.dlina == 0)
            branch.dlina = 1;
        // Left without a class, the branch would get `defaultClass` from `ras_rx`, whatever its
        // nodes say.
        if (classVoltage(branch.unom) == 0)
            branch.unom = classOfEnds(tables, branch);
    });
}

void checkMidpoints(Context& context) {
    Tables& tables = context.tables;
    tables.err_tab.clear();
    renumberBranches(tables);
    const auto junctions = junctionsOf(tables.vtv);
    // Swapping the ends of a winding leaves the same two nodes joined, so the counts taken before
    // the pass stay valid throughout it.
    changeAll(tables.vtv, [&](Branch& winding) {
        if (!winding.isHigherWinding() || junctions.at(winding.nvk).isMidpoint())
            return;
        // Built before the swap, so the log shows the ends as they were entered.
        const QString ends = QString("%1%2").arg(winding.nvn, 8).arg(winding.nvk, 8);
        if (junctions.at(winding.nvn).isMidpoint()) {
            std::swap(winding.nvn, winding.nvk);
            tables.err_tab.append({"Ветвь" + ends + " проведена замена начального и конечного узлов"});
        } else {
            tables.err_tab.append({"***ОШИБКА! Ветвь" + ends + junctions.at(winding.nvk).flaw()});
        }
    });
    if (!tables.err_tab.isEmpty())
        context.user.preview(logReport(context), Preview::NotWaiting);
}

void recalculateBranch(Context& context, RowId branch) {
    Tables& tables = context.tables;
    // Closing its window completes a catalogue.
    if (tables.vtv[branch].isLine())
        context.closeWindowsOf(tables.kat_lines);
    else
        context.closeWindowsOf(tables.kat_tr);
    // Worked out on a copy, so that a refused branch is never opened for editing.
    Branch calculated = tables.vtv[branch];
    if (const QString refused = ras_rx(calculated, Catalogues(tables)); !refused.isEmpty())
        context.user.tell(refused + ".\nПараметры ветви не рассчитаны.");
    else
        tables.vtv.edit(branch) = calculated;
}

bool recalculateAllBranches(Context& context) {
    return changeAllBranches(context, "Пересчитать параметры всех ветвей?", recalculateIfMarked);
}

bool restoreAllMarks(Context& context) {
    return changeAllBranches(context, "Добавить информацию о марках линий?",
                             [](Branch& branch, const Catalogues& catalogues) {
                                 // Restoration has no refusals, so the empty text keeps `Refusals`
                                 // empty and no message follows.
                                 restoreMark(branch, catalogues);
                                 return QString();
                             });
}

void go_nazv(Context& context) {
    if (!context.user.agrees(
            {"Будут сформированы наименования для тех ветвей, которые их не имеют.\nПродолжить?"}))
        return;
    changeAll(context.tables.vtv, [&](Branch& branch) {
        if (!branch.name_vet.trimmed().isEmpty())
            return;
        const Node* start = findNode(context.tables, branch.nvn);
        const Node* end = findNode(context.tables, branch.nvk);
        // Without a start node the hyphen goes too, leaving just the end's name. With neither node
        // the name stays empty, and the next run tries the branch again.
        branch.name_vet =
            (start ? start->name_uz.trimmed() + "-" : QString()) + (end ? end->name_uz.trimmed() : QString());
    });
    // Runs even when no branch needed a name; the other actions here leave committing to their
    // callers.
    context.folder.commit();
    context.user.notice("Формирование названий закончено.");
}

} // namespace tiz::tizoc
