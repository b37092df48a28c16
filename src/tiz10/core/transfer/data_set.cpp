#include "tiz10/core/transfer/data_set.h"

#include "platform/base/files.h"
#include "platform/tables/loose_table.h"
#include "shared/outside_files.h"
#include "tiz10/core/catalogue_limits.h"
#include "tiz10/core/context.h"
#include "tiz10/core/transfer/catalogue_merge.h"

#include <QDir>

#include <algorithm>

namespace tiz::tiz10 {
namespace {

constexpr char baseExtension[] = "RS";
constexpr char prompt[] = "Данные:";

enum class IfMissing { Refuse, KeepTable, EmptyTable };

/// One file of a data set.
struct Member {
    QString extension;
    TableBase& table;
    IfMissing ifMissing = IfMissing::Refuse;
};

std::vector<Member> membersOf(Tables& tables) {
    return {{baseExtension, tables.res},
            {"ps", tables.pes, IfMissing::KeepTable},
            {"zp", tables.zentr},
            {"fd", tables.fider},
            {"uh", tables.uch_fid},
            {"uz6", tables.uch_uzf, IfMissing::EmptyTable},
            {"f4", tables.fid04},
            {"u04", tables.uch_04, IfMissing::KeepTable},
            {"uz4", tables.uch_u04, IfMissing::EmptyTable},
            {"tr", tables.kat_tran},
            {"pr", tables.kat_lin},
            {"ar", tables.arx_pot},
            {"arl", tables.arx_zp, IfMissing::KeepTable}};
}

QStringList pathsOf(Tables& tables, const QString& stem) {
    QStringList paths;
    for (const Member& member : membersOf(tables))
        paths << stem + member.extension;
    return paths;
}

/// What the paths of a set's files share: everything up to and including the dot.
QString stemOf(const QString& baseFile) {
    const QString suffix = QString(".") + baseExtension;
    return (baseFile.endsWith(suffix, Qt::CaseInsensitive) ? baseFile.chopped(suffix.size()) : baseFile) +
           '.';
}

void recordName(Context& context, const QString& stem) {
    context.tables.comm_inf.edit(settingsRecord).name_bd = QDir::toNativeSeparators(stem).remove('"');
    context.folder.commit();
}

/// The rows that a table is about to receive, and the file they come from; none for an empty table.
struct Arrival {
    TableBase& table;
    Records records;
    QString path;
};

/// The table layer refuses a file that lacks a key column or has a column twice.
Records readMember(const TableBase& table, const QString& path) {
    requireFile(path);
    return readLiveRecords(table.type(), path);
}

std::vector<Arrival> readSet(Tables& tables, const QString& stem, Archive archive) {
    std::vector<Arrival> arrivals;
    for (const auto& [extension, table, ifMissing] : membersOf(tables)) {
        if (&table == &tables.arx_pot && archive == Archive::Keep)
            continue;
        if (ifMissing == IfMissing::Refuse || findFile(stem + extension))
            arrivals.push_back({table, readMember(table, stem + extension), stem + extension});
        else if (ifMissing == IfMissing::EmptyTable)
            arrivals.push_back({table, {}});
    }
    return arrivals;
}

/// Sets of older versions leave these columns empty.
void fillLaterColumns(Tables& tables) {
    for (RowId id : tables.fider.where([](const Feeder& feeder) { return feeder.ras_doli == 0; }))
        tables.fider.edit(id).ras_doli = LowVoltageSupply::GivenShare;
    for (RowId id : tables.fid04.where([](const Line04& line) { return line.n_sx == 0; }))
        tables.fid04.edit(id).n_sx = LineMethod::Generalised;
    if (tables.kat_tran.firstWhere(&Transformer::pf10) == noRow)
        for (RowId id : tables.kat_tran.ids())
            tables.kat_tran.edit(id).pf10 = true;
}

/// Of a table whose file the set cannot lack.
const Arrival& arrivalOf(const TableBase& table, const std::vector<Arrival>& arrivals) {
    return *std::ranges::find(arrivals, &table, [](const Arrival& arrival) { return &arrival.table; });
}

template <class Row>
std::vector<Row> rowsOf(const Arrival& arrival) {
    std::vector<Row> rows;
    for (const Record& record : arrival.records)
        rows.push_back(*static_cast<const Row*>(record.row.get()));
    return rows;
}

/// The words that tell which file of the set holds a row, before what the row is.
QString inFile(const Arrival& arrival) {
    return "В файле " + shownPath(arrival.path) + " для";
}

/// Of the first catalogue row that the set brings in with a negative value where it cannot have one. The
/// transformers replace the folder's; of the wires, those of new marks are added.
std::optional<QString> negativeArrival(const Tables& tables, const std::vector<Arrival>& arrivals) {
    const Arrival& transformers = arrivalOf(tables.kat_tran, arrivals);
    if (auto message = negativeCatalogueValue(rowsOf<Transformer>(transformers), inFile(transformers)))
        return message;
    const Arrival& wires = arrivalOf(tables.kat_lin, arrivals);
    return negativeCatalogueValue(wiresToAdd(tables.kat_lin, rowsOf<Wire>(wires)), inFile(wires));
}

void replaceTables(Tables& tables, const std::vector<Arrival>& arrivals) {
    for (const auto& [table, records, path] : arrivals) {
        if (&table != &tables.kat_lin)
            table.clear();
        for (const Record& record : records)
            table.appendRaw(record.row.get());
    }
    dropRepeatedWires(tables.kat_lin);
    fillLaterColumns(tables);
}

} // namespace

void save_inf(Context& context) {
    User& user = context.user;
    const QString folder = user.chooseFolder(prompt);
    if (folder.isEmpty())
        return;
    const QString baseFile =
        user.chooseFileToSave({.prompt = prompt, .extension = baseExtension, .suggestion = folder});
    if (baseFile.isEmpty())
        return;

    const QString stem = stemOf(baseFile);
    std::vector<FileContent> files;
    for (const Member& member : membersOf(context.tables))
        files.push_back({stem + member.extension, member.table.liveCopy()});
    replaceFiles(files);
    recordName(context, stem);
    user.pause("Данные сохранены");
}

bool read_inf(Context& context, Archive archive, const std::function<void()>& closeEditors) {
    User& user = context.user;
    if (!user.agrees({"ВСЯ ИНФОРМАЦИЯ в базе данных будет заменена новой!!!\nПродолжить без сохранения?"}))
        return false;
    const QString baseFile =
        user.chooseFileToOpen({.prompt = prompt, .extension = baseExtension, .button = "Oткрыть"});
    if (baseFile.isEmpty())
        return false;
    if (!findFile(baseFile)) {
        user.tell("Такой файл не существует");
        return false;
    }

    const QString stem = stemOf(baseFile);
    std::vector<Arrival> arrivals;
    const auto read = [&] {
        requireWholeSet(baseFile, pathsOf(context.tables, stem));
        arrivals = readSet(context.tables, stem, archive);
    };
    if (!readsWell(user, read))
        return false;
    if (const std::optional<QString> negative = negativeArrival(context.tables, arrivals)) {
        user.tell(*negative + ".\nДанные не изменены.");
        return false;
    }
    closeEditors();
    replaceTables(context.tables, arrivals);
    recordName(context, stem);
    user.notice("Загрузка данных закончена.");
    return true;
}

} // namespace tiz::tiz10
