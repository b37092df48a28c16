#include "tiz10/core/transfer/exchange_workbooks.h"

#include "platform/base/fault.h"
#include "platform/workbook/openers.h"
#include "shared/exchange_columns.h"
#include "tiz10/core/context.h"
#include "tiz10/core/hierarchy/object_table.h"
#include "tiz10/core/input_limits.h"
#include "tiz10/core/transfer/exchange_sheets.h"

#include <algorithm>
#include <set>

namespace tiz::tiz10 {
namespace {

/// Writes the rows in the order of their feeders, or of their lines.
template <class Row, class Order = decltype(&FeederKey::feederKey)>
void exportRows(Context& context, const ExchangeSheet<Row>& form, const Table<Row>& table, const RowIds& ids,
                Order order = &FeederKey::feederKey) {
    std::vector<Row> rows = table.rows(ids);
    std::ranges::stable_sort(rows, std::less{}, order);

    OutputWorkbook workbook = xzag(context.user, context.folder.path(), form.fileStem);
    Sheet& sheet = workbook.addSheet(form.title);
    if (table.recordCount() == 0)
        writeNothingToExport(sheet);
    else
        writeExchangeSheet(sheet, form.columns, rows, form.look);
    workbook.save();
    context.user.notice("Вывод данных закончен ");
}

/// How many records of a sheet may give the key of its first `columns` cells: as many as there are rows of
/// the table for them to take, since one more would overwrite one of them; any number for the rows that a key
/// brings in anew, each of its own. Parallel sections share their key.
template <class Row>
struct UniqueKeys {
    int columns = 0;
    std::function<int(const Row&)> times;
};

/// Whether the records can be read in: nothing in them that the tables or the forms would not take.
template <class Row>
bool fitsTable(Context& context, const ExchangeSheet<Row>& form, const ImportedSheet& sheet,
               const std::vector<ImportedRow>& records, const UniqueKeys<Row>& unique) {
    const int lastRow = static_cast<int>(records.size()) + 1;
    const auto ofKind = [&](const ImportedRow&) { return form.kind; };
    const auto negativeIn = [](const Row& row) { return negativeInput(row); };
    const auto times = [&](const ImportedRow& cells) {
        Row given = form.kind;
        readExchangeRow(cells, form.columns, given);
        return unique.times(given);
    };
    return fitsColumns(context.user, sheet, lastRow, form.columns, Blanks::AreRefused) &&
           holdsNoNegative(context.user, sheet, lastRow, form.columns, ofKind, negativeIn) &&
           holdsNoRepeatedKey(context.user, records, unique.columns, times);
}

/// Reads the records of the sheet that end at the first row without a number in `stopColumn`. `target` gets
/// each row as the sheet gives it, and answers which row of the table is to take its data columns, if any.
template <class Row, class Target>
std::optional<ImportedSheet> importRows(Context& context, const ExchangeSheet<Row>& form, Table<Row>& table,
                                        ColumnRef stopColumn, const Target& target,
                                        const UniqueKeys<Row>& unique) {
    std::optional<ImportedSheet> sheet = ximpz(context.user, context.folder.path(), form.fileStem);
    if (!sheet)
        return std::nullopt;
    const std::optional<std::vector<ImportedRow>> rows = exchangeRecords(context.user, *sheet, stopColumn);
    if (!rows || !fitsTable(context, form, *sheet, *rows, unique))
        return std::nullopt;

    for (const ImportedRow& cells : *rows) {
        Row given = form.kind;
        readExchangeRow(cells, form.columns, given);
        if (const RowId id = target(given); id != noRow)
            readExchangeRow(cells, form.columns, table.edit(id), form.look.keyColumns + 1);
    }
    context.folder.commit();
    context.user.notice("Ввод данных закончен ");
    return sheet;
}

/// The sections among `candidates` that run between the ends of `given`: parallel sections share them.
template <class Section>
RowIds withEndsOf(const Table<Section>& table, RowIds candidates, const Section& given) {
    std::erase_if(candidates,
                  [&](RowId id) { return table[id].nyzln != given.nyzln || table[id].nyzlk != given.nyzlk; });
    return candidates;
}

/// Finds the sections that the rows of one sheet name by their ends. Parallel sections have the same ends, so
/// they are given out in turn, as they were exported; the import refuses more rows than there are of them.
template <class Section>
class SectionFinder {
public:
    explicit SectionFinder(const Table<Section>& table) : table_(table) {}

    RowId next(const RowIds& sections, const Section& given) {
        const RowIds candidates = withEndsOf(table_, sections, given);
        for (const RowId id : candidates) {
            if (found_.insert(id).second)
                return id;
        }
        return candidates.empty() ? noRow : candidates.front();
    }

private:
    const Table<Section>& table_;
    std::set<RowId> found_;
};

RowIds transformersOf(const Table<FeederSection>& sections, const KeyChain& object) {
    RowIds transformers = sections.under(object);
    std::erase_if(transformers, [&](RowId id) { return !sections[id].isTransformer(); });
    return transformers;
}

RowId appendLine(Tables& tables, const KeyChain& feeder) {
    const int number = lastChildNumber(tables, feeder) + 1;
    if (number > greatestNumber(Level::Line))
        throw Fault(Fault::Kind::Overflow, "Слишком большой номер линии 0,4 кВ");
    Line04 line;
    setKey(line, childOf(feeder, number));
    line.n_sx = LineMethod::Generalised;
    return tables.fid04.append(line);
}

} // namespace

void xexpf(Context& context, const ObjectPath& object) {
    const Table<Feeder>& feeders = context.tables.fider;
    exportRows(context, feederSheet(object), feeders, feeders.under(object.districtKey()));
}

bool ximpf(Context& context, const ObjectPath& object) {
    Table<Feeder>& feeders = context.tables.fider;
    const auto target = [&](const Feeder& given) {
        return given.districtKey() == object.districtKey() ? feeders.find(given.feederKey()) : noRow;
    };
    const UniqueKeys<Feeder> unique{4, [](const Feeder&) { return 1; }};
    return importRows(context, feederSheet(object), feeders, "A", target, unique).has_value();
}

void xexp04(Context& context, const ObjectPath& object) {
    const Table<Line04>& lines = context.tables.fid04;
    exportRows(context, lineSheet(object), lines, lines.under(object.districtKey()));
}

bool ximp04(Context& context, const ObjectPath& object) {
    Table<Line04>& lines = context.tables.fid04;
    const RowId lastOldLine = lines.recordCount();
    const auto oldLineOf = [&](const Line04& given) {
        if (given.districtKey() != object.districtKey())
            return noRow;
        const RowId id = lines.find(childOf(given.feederKey(), given.nfd04));
        return id <= lastOldLine ? id : noRow;
    };
    const auto target = [&](const Line04& given) {
        if (given.districtKey() != object.districtKey())
            return noRow;
        const RowId id = oldLineOf(given);
        return id != noRow ? id : appendLine(context.tables, given.feederKey());
    };
    const UniqueKeys<Line04> unique{5,
                                    [&](const Line04& given) { return oldLineOf(given) != noRow ? 1 : 0; }};
    return importRows(context, lineSheet(object), lines, "A", target, unique).has_value();
}

void xexptp(Context& context, const ObjectPath& object) {
    const Table<FeederSection>& sections = context.tables.uch_fid;
    exportRows(context, transformerSheet(object), sections, transformersOf(sections, object.districtKey()));
}

bool ximptp(Context& context, const ObjectPath& object) {
    Table<FeederSection>& sections = context.tables.uch_fid;
    SectionFinder finder(sections);
    const auto target = [&](const FeederSection& given) {
        if (given.districtKey() != object.districtKey())
            return noRow;
        const RowId id = finder.next(transformersOf(sections, given.feederKey()), given);
        return id != noRow && sections[id].tip_nagr == LoadKind::Energy ? id : noRow;
    };
    // A row with the ends of no transformer of the district is skipped.
    const UniqueKeys<FeederSection> unique{
        6, [&](const FeederSection& given) {
            if (given.districtKey() != object.districtKey())
                return 0;
            const RowIds transformers = transformersOf(sections, given.feederKey());
            return static_cast<int>(withEndsOf(sections, transformers, given).size());
        }};
    return importRows(context, transformerSheet(object), sections, "A", target, unique).has_value();
}

void xexpu04(Context& context, const ObjectPath& object) {
    const Table<LineSection>& sections = context.tables.uch_04;
    exportRows(context, lineSchemeSheet(object), sections, sections.under(object.feederKey()),
               &LineKey::lineKey);
}

bool ximpu04(Context& context, const ObjectPath& object) {
    Table<LineSection>& sections = context.tables.uch_04;
    SectionFinder finder(sections);
    const auto target = [&](const LineSection& given) {
        const RowId id = finder.next(sections.under(given.lineKey()), given);
        return id != noRow ? id : sections.append(given);
    };
    // Ends that the line does not have yet give one new section.
    const UniqueKeys<LineSection> unique{7, [&](const LineSection& given) {
                                             const RowIds sharing =
                                                 withEndsOf(sections, sections.under(given.lineKey()), given);
                                             return std::max(static_cast<int>(sharing.size()), 1);
                                         }};
    const ColumnRef lineNumber = "E";
    const std::optional<ImportedSheet> sheet =
        importRows(context, lineSchemeSheet(object), sections, lineNumber, target, unique);
    if (!sheet)
        return false;
    const int stopRow = static_cast<int>(sheet->keyedRows(lineNumber).size()) + 2;
    if (sheet->row(stopRow)[lineNumber].isNumber())
        context.user.notice("Неверная кодировка линии ", 1);
    return true;
}

} // namespace tiz::tiz10
