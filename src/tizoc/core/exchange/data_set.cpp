#include "tizoc/core/exchange/data_set.h"

#include "platform/base/files.h"
#include "platform/tables/loose_table.h"
#include "shared/outside_files.h"
#include "tizoc/core/branches/negative_inputs.h"
#include "tizoc/core/context.h"
#include "tizoc/core/exchange/chosen_file.h"
#include "tizoc/core/last_flow.h"
#include "tizoc/core/network.h"
#include "tizoc/core/registers.h"
#include "tizoc/core/settings.h"

#include <algorithm>
#include <array>

namespace tiz::tizoc {

namespace {

enum class WhenMissing { Tell, Skip };

/// One file of a data set.
struct Member {
    QString path;
    TableBase& table;
    const char* keyColumn; ///< tells the file from that of another table
    DataSetPart part = DataSetPart::Network;
    WhenMissing whenMissing = WhenMissing::Tell;
};

/// A member that has been read.
struct Arrival {
    TableBase& table;
    Records records;
};

/// What a load has found.
struct ReadSet {
    std::vector<Arrival> arrivals;
    QStringList missing; ///< the files that the user is to be told of
    QString refusal;     ///< why the set cannot be taken although every file reads well

    bool brings(const TableBase& table) const {
        return std::ranges::any_of(arrivals,
                                   [&](const Arrival& arrival) { return &arrival.table == &table; });
    }
};

std::array<Member, 9> membersOf(const QString& nodeFile, Tables& tables) {
    const auto file = [&](const char* suffix) { return companionFile(nodeFile, suffix); };
    return {{
        {nodeFile, tables.uzl, "n_uzl"},
        {file("v"), tables.vtv, "nvn"},
        {file("n"), tables.name_r, "nam_r"},
        {file("k"), tables.korona, "urab"},
        {file("ar"), tables.arx_pot, "mec_god", DataSetPart::Everything},
        {file("pr"), tables.kat_lines, "zr", DataSetPart::Everything},
        {file("tr"), tables.kat_tr, "r_t", DataSetPart::Everything},
        {file("oi"), tables.comm_inf, "mec_top", DataSetPart::Network, WhenMissing::Skip},
        {file("ot"), tables.linotkl, "nzap", DataSetPart::Network, WhenMissing::Skip},
    }};
}

/// A node file whose name ends in the suffix of a companion would be overwritten by that companion.
QString safeNodeFile(const QString& chosen) {
    return QString("vnk").contains(chosen.back(), Qt::CaseInsensitive) ? chosen + ".U" : chosen;
}

/// Registers are found by record number, so a deleted record keeps its place, but marks no district.
QByteArray registerFile(const RegisterTable& name_r) {
    if (name_r.count() == name_r.recordCount())
        return name_r.liveCopy();
    std::vector<RegisterRow> records;
    for (RowId id = 1; id <= name_r.recordCount(); ++id) {
        records.push_back(name_r[id]);
        records.back().sum_r &= name_r.isLive(id);
    }
    return tableFileOf(records);
}

bool agreesToLoad(User& user, DataSetPart part) {
    return user.agrees(
        {part == DataSetPart::Network
             ? "При необходимости сохраните данные с которыми вы работали.\nПродолжить без сохранения?"
             : "Вместе с данными о схеме загрузятся справочники и архив, сохраненные вместе с ними.\nПродолжить?"});
}

template <class Row>
QString negativeIn(const Records& records, const QString& path) {
    std::vector<Row> rows;
    rows.reserve(records.size());
    for (const Record& record : records)
        rows.push_back(*static_cast<const Row*>(record.row.get()));
    return firstNegativeRow(rows, path);
}

/// A value that a member's table cannot take; empty when there is none.
QString impossibleValueIn(const Member& member, const Records& records, const Tables& tables) {
    if (&member.table == &tables.vtv)
        return negativeIn<Branch>(records, member.path);
    if (&member.table == &tables.kat_lines)
        return negativeIn<Wire>(records, member.path);
    if (&member.table == &tables.kat_tr)
        return negativeIn<TransformerType>(records, member.path);
    return {};
}

/// Also the members that this load leaves alone must be of the same save.
void requireWholeSet(const QString& nodeFile, Tables& tables) {
    QStringList paths;
    for (const Member& member : membersOf(nodeFile, tables))
        paths << member.path;
    tiz::requireWholeSet(nodeFile, paths);
}

ReadSet readSet(const QString& nodeFile, DataSetPart part, Tables& tables) {
    requireWholeSet(nodeFile, tables);
    ReadSet set;
    for (const Member& member : membersOf(nodeFile, tables)) {
        if (member.part == DataSetPart::Everything && part != DataSetPart::Everything)
            continue;
        if (!findFile(member.path)) {
            if (member.whenMissing == WhenMissing::Tell)
                set.missing << member.path;
            continue;
        }
        requireColumn(member.path, member.keyColumn);
        Records records = readLiveRecords(member.table.type(), member.path);
        if (set.refusal.isEmpty())
            set.refusal = impossibleValueIn(member, records, tables);
        // The program cannot do without a settings record.
        if (!records.empty() || &member.table != &tables.comm_inf)
            set.arrivals.push_back({member.table, std::move(records)});
    }
    return set;
}

/// All windows close first, since closing one may write into another table.
void replaceTables(Context& context, const std::vector<Arrival>& arrivals) {
    for (const Arrival& arrival : arrivals)
        context.closeWindowsOf(arrival.table);
    for (const Arrival& arrival : arrivals) {
        arrival.table.clear();
        for (const Record& record : arrival.records)
            arrival.table.appendRaw(record.row.get());
    }
}

void settleAfterLoad(Context& context, const QString& nodeFile) {
    Tables& tables = context.tables;
    setWorkingCopies(tables, currentNetwork(tables));
    completeRegisters(tables.name_r);
    tables.comm_inf.edit(settingsRecord).sxema = nodeFile;
    // A set that cannot be stored must leave the settings in memory as they were, too.
    context.folder.commit();
    context.scheme.utable = nodeFile;
    applySettings(context);
}

Node emptyNode(int number, const QString& name, int column) {
    Node node;
    node.n_uzl = number;
    node.name_uz = name;
    node.unom = node.umod = 110;
    node.n_r = 1;
    node.poz_h = column;
    node.poz_v = 2;
    return node;
}

Branch emptyBranch() {
    Branch branch;
    branch.nvn = 1;
    branch.nvk = 2;
    branch.name_vet = "Новая";
    branch.n_r = 1;
    branch.otkl = 1;
    return branch;
}

} // namespace

void saveDataSet(Context& context) {
    const QString chosen = context.user.chooseFileToSave({"Схема сети:", "U", context.scheme.utable, {}});
    if (chosen.isEmpty())
        return;
    const QString nodeFile = safeNodeFile(chosen);
    if (isWorkingTable(context.user, context.folder.path(), nodeFile))
        return;
    std::vector<FileContent> files;
    for (const Member& member : membersOf(nodeFile, context.tables)) {
        const RegisterTable& name_r = context.tables.name_r;
        files.push_back(
            {member.path, &member.table == &name_r ? registerFile(name_r) : member.table.liveCopy()});
    }
    replaceFiles(files);
}

bool loadDataSet(Context& context, DataSetPart part) {
    User& user = context.user;
    if (!agreesToLoad(user, part))
        return false;
    const QString nodeFile = chooseExistingFile(user, "Схема сети:", "U");
    ReadSet set;
    if (nodeFile.isEmpty() || !readsWell(user, [&] { set = readSet(nodeFile, part, context.tables); }))
        return false;
    if (!set.refusal.isEmpty()) {
        user.tell(set.refusal + ".\nДанные не изменены.");
        return false;
    }

    // The results of the last power flow stay, and so does the note of how it ended, which a set's
    // settings record brings from the folder where it was saved.
    const FlowOutcome lastFlow = lastFlowOutcome(context.tables);
    replaceTables(context, set.arrivals);
    rememberFlowOutcome(context.tables, lastFlow);
    settleAfterLoad(context, nodeFile);
    for (const QString& path : set.missing)
        user.pause("Отсутствует файл " + shownPath(path));
    return set.brings(context.tables.comm_inf);
}

void bd_null(Context& context) {
    if (!context.user.agrees({"ИНФОРМАЦИЯ о схеме будет заменена пустой!!!\nПродолжить без сохранения?"}))
        return;
    context.closeWindowsOf(context.tables.korona);
    replaceNetwork(context, {{emptyNode(1, "Первый", 2), emptyNode(2, "Второй", 4)}, {emptyBranch()}});
    context.tables.korona.replaceAll({CoronaGroup{}});
}

} // namespace tiz::tizoc
