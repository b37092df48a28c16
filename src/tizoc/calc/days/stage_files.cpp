/*
 * Builds, updates, saves and loads the 24 stages of the design day, each a node file with a
 * companion branch file. Building and updating compute the hourly loads through DesignDay, while
 * saving and loading run the same copy routine in opposite directions. All of them gather the
 * complete new contents in memory first and then hand them over in a single replaceFiles call, so
 * a problem met while gathering leaves the existing files as they were.
 */
#include "tizoc/calc/days/stage_files.h"

#include "platform/base/files.h"
#include "platform/tables/loose_table.h"
#include "shared/outside_files.h"
#include "tizoc/calc/days/design_day.h"
#include "tizoc/core/context.h"
#include "tizoc/core/exchange/chosen_file.h"
#include "tizoc/core/network.h"

namespace tiz::tizoc {
namespace {

constexpr const char* savedSetPrompt = "Данные:";
constexpr const char* firstSavedExtension = "u01";

/// One of the 48 files, in the working folder and in a saved set.
struct StageMember {
    QString working;
    QString saved;
};

QString stagePath(const Context& context, int stage) {
    return context.folder.filePath(stageFile(stage));
}

QString missingFileMessage(const QString& name) {
    return "Не существует файла " + shownPath(name);
}

/// `chosen` is any file of the saved set; its three-letter extension tells the members apart.
std::vector<StageMember> membersOf(const Context& context, const QString& chosen) {
    // Cutting the extension but not its dot turns day.u01 into "day.", to which stage 3 adds u03
    // and v03. The name must therefore end in exactly three characters after the dot.
    const QString base = chosen.left(chosen.size() - 3);
    std::vector<StageMember> members;
    for (int stage = 1; stage <= stageCount; ++stage) {
        const QString number = QString::number(stage).rightJustified(2, '0');
        members.push_back({stagePath(context, stage), base + 'u' + number});
        members.push_back({companionFile(stagePath(context, stage)), base + 'v' + number});
    }
    return members;
}

QStringList savedPaths(const std::vector<StageMember>& members) {
    QStringList paths;
    for (const StageMember& member : members)
        paths << member.saved;
    return paths;
}

/// Copies all members or, when one is missing, none, and tells the user which.
bool copyMembers(User& user, const std::vector<StageMember>& members, QString StageMember::*from,
                 QString StageMember::*to) {
    // The two member pointers set the direction of the copy. Every source is found and read before
    // the first target is written, so a gap at stage 20 does not leave 19 stages replaced.
    std::vector<FileContent> copies;
    for (const StageMember& member : members) {
        if (!findFile(member.*from)) {
            user.tell(missingFileMessage(member.*from));
            return false;
        }
        fieldNamesOf(member.*from); // faults for what is not a table
        copies.push_back({member.*to, readFile(member.*from)});
    }
    replaceFiles(copies);
    return true;
}

std::vector<FileContent> newStages(const Context& context) {
    const DesignDay day(context);
    // All stages start with the same branches, so one copy of the table serves for each companion
    // file.
    const QByteArray branches = context.tables.vtv.liveCopy();
    std::vector<FileContent> files;
    for (int stage = 1; stage <= stageCount; ++stage) {
        // Each stage starts from a fresh copy of the network's nodes.
        std::vector<Node> nodes = context.tables.uzl.rows();
        // The same row can be both source and target, because load() reads the energies and graph
        // numbers and writes the powers, which are other fields.
        for (Node& node : nodes)
            day.load(node, node, stage);
        files.push_back({stagePath(context, stage), tableFileOf(nodes)});
        files.push_back({companionFile(stagePath(context, stage)), branches});
    }
    return files;
}

/// A stage's node that the network no longer has keeps its loads.
std::vector<FileContent> updatedStages(const Context& context) {
    const DesignDay day(context);
    const std::vector<Node> nodes = context.tables.uzl.rows();
    // The index gives places in this very list, so the list must keep its order as long as the
    // index is used.
    const NodeIndex index(nodes);
    std::vector<FileContent> files;
    for (int stage = 1; stage <= stageCount; ++stage) {
        const QString path = stagePath(context, stage);
        if (!findFile(path)) {
            // A missing stage is reported and skipped, and the rest are still updated.
            context.user.pause(missingFileMessage(stageFile(stage)));
            continue;
        }
        std::vector<Node> stageNodes = readRows<Node>(path);
        for (Node& stageNode : stageNodes) {
            // Rows are matched by node number, and just their loads and generations change, so
            // other values adjusted by hand survive. Nodes that are new in the network are not
            // added to the stage.
            if (const auto place = index.placeOf(stageNode.n_uzl))
                day.load(stageNode, nodes[*place], stage);
        }
        // The companion file is not rewritten, which keeps the branch changes made in a stage.
        files.push_back({path, tableFileOf(stageNodes)});
    }
    return files;
}

} // namespace

QString stageFile(int stage) {
    return QString("stup%1.u").arg(stage);
}

bool hasStages(const Context& context) {
    return findFile(stagePath(context, 1)).has_value();
}

void razmn(Context& context, StageBuild build) {
    const bool creates = build == StageBuild::Create;
    const std::vector<FileContent> files = creates ? newStages(context) : updatedStages(context);
    // An update that found none of the stage files has already reported each of them, so it ends
    // without a message of success.
    if (files.empty())
        return;
    replaceFiles(files);
    const QString done =
        creates ? "Созданы новые файлы STUP1-24." : "Обновлена информация в файлах STUP1-24.";
    context.user.tell(done + "\nПри необходимости откорректируйте схемные и режимные параметры", "Информация",
                      Icon::Information);
}

void save_stup(Context& context) {
    User& user = context.user;
    // This looks at the first stage alone; a gap further on is found by copyMembers, which then
    // copies nothing.
    if (!hasStages(context))
        return user.tell("Не созданы файлы STUP1-24");
    const QString folder = user.chooseFolder("Папка для файлов STUP1-24");
    if (folder.isEmpty())
        return;
    const QString chosen = user.chooseFileToSave(
        {.prompt = savedSetPrompt, .extension = firstSavedExtension, .suggestion = folder});
    // An empty name skips the copying and the closing notice.
    if (!chosen.isEmpty() &&
        copyMembers(user, membersOf(context, chosen), &StageMember::working, &StageMember::saved))
        user.notice("Ступени сохранены");
}

void read_stup(Context& context) {
    User& user = context.user;
    // Loading overwrites the working stages, so consent is asked before anything else.
    if (!user.agrees({"При необходимости сохраните набранные ступени.\nПродолжить без сохранения?"}))
        return;
    const QString chosen = chooseExistingFile(user, savedSetPrompt, firstSavedExtension);
    if (chosen.isEmpty())
        return;
    const std::vector<StageMember> members = membersOf(context, chosen);
    // The set is checked as a whole first, and copying is not attempted when that check fails.
    if (readsWell(user, [&] { requireWholeSet(chosen, savedPaths(members)); }) &&
        copyMembers(user, members, &StageMember::saved, &StageMember::working))
        user.notice("Загрузка cтупеней закончена.");
}

} // namespace tiz::tizoc
