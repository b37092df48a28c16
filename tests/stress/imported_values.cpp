// Negative and non-numeric values come into the tables of tiz10 by every road: the exchange workbooks and
// the load graphs, a data set and a copy from another working folder. A workbook that holds one is refused
// and changes nothing; what the other roads bring in is left out of the calculation.

#include "platform/base/fault.h"
#include "platform/base/files.h"
#include "shared/load_graph_workbook.h"
#include "stress/dice.h"
#include "stress/impossible_values.h"
#include "stress/trials.h"
#include "stress/workbook_parts.h"
#include "tiz10/calc/centre_run.h"
#include "tiz10/core/hierarchy/copy_buffer.h"
#include "tiz10/core/input_limits.h"
#include "tiz10/core/transfer/data_set.h"
#include "tiz10/core/transfer/exchange_workbooks.h"
#include "tiz10/core/transfer/other_database.h"
#include "tiz10/support/test_folder.h"

#include <QDir>
#include <QRegularExpression>
#include <QtEndian>

namespace tiz::stress {
namespace {

using namespace tiz10;

/// Two centres with two feeders each, their transformers given by energy, and 0.4 kV lines of every method.
void buildNetwork(Tables& tables) {
    const KeyChain district = addDistrict(tables);
    for (int centre = 0; centre < 2; ++centre) {
        const KeyChain centreKey = addCentre(tables, district);
        for (int feeder = 0; feeder < 2; ++feeder) {
            const KeyChain key = addFeeder(
                tables, centreKey,
                {wire(0, 1, 1.5), wire(1, 2, 0.7), transformer(1, 3, "TM- 400", 40), transformer(2, 4)},
                [](Feeder& row) {
                    row.enerp = 120, row.ener04 = 50, row.ras_doli = LowVoltageSupply::GivenEnergy;
                });
            addLine(tables, key, {}, [](Line04& row) { row.nyzlk = 3, row.dlina = 0.4, row.wp = 20; });
            addLine(tables, key, {span(0, 1), span(1, 2, 60)}, [](Line04& row) { row.nyzlk = 4; });
            addLine(tables, key, {}, [](Line04& row) {
                row.nyzlk = 4, row.n_sx = LineMethod::VoltageDrop, row.ia = row.ib = 20, row.d_u = 4;
            });
        }
    }
}

/// The rows of the tables that every road fills, to put back and to compare with.
class Snapshot {
public:
    explicit Snapshot(Tables& tables) {
        keep(tables.res), keep(tables.zentr), keep(tables.fider), keep(tables.fid04), keep(tables.uch_fid);
        keep(tables.uch_04), keep(tables.uch_uzf), keep(tables.uch_u04), keep(tables.tip_gr);
    }

    void restore() const {
        for (const auto& restoreOne : restorers_)
            restoreOne();
    }

    bool isRestored() const {
        return std::ranges::all_of(comparers_, [](const auto& isEqual) { return isEqual(); });
    }

private:
    template <class Row>
    void keep(Table<Row>& table) {
        restorers_.push_back([&table, rows = table.rows()] { table.replaceAll(rows); });
        comparers_.push_back(
            [&table, rows = table.rows()] { return std::ranges::equal(table.rows(), rows, equalRows<Row>); });
    }

    std::vector<std::function<void()>> restorers_;
    std::vector<std::function<bool()>> comparers_;
};

/// Fails the trial when a row of the table holds a value that no import may let in.
template <class Row>
void refuseNegatives(const Table<Row>& table, const QString& kind) {
    for (const Row& row : table)
        if (negativeInput(row))
            throw std::runtime_error(qPrintable("a negative value of a " + kind + " was read"));
}

/// Puts one of `words` into a cell of a data row of the first sheet, as a number or as a text.
void spoilCell(QByteArray& xml, Dice& dice, const QByteArrayList& words) {
    static const QRegularExpression cell(R"re(<c r="([A-Z]+)([0-9]+)"[^>]*?(?:/>|>.*?</c>))re");
    std::vector<QRegularExpressionMatch> dataCells;
    for (const QRegularExpressionMatch& match : cell.globalMatch(xml))
        if (match.captured(2).toInt() > 1)
            dataCells.push_back(match);
    if (dataCells.empty())
        return;
    const QRegularExpressionMatch& chosen = dice.pick(dataCells);
    const QByteArray address = (chosen.captured(1) + chosen.captured(2)).toLatin1();
    const QByteArray type = dice.oneIn(2) ? " t=\"str\"" : "";
    xml.replace(chosen.capturedStart(), chosen.capturedLength(),
                "<c r=\"" + address + "\"" + type + "><v>" + dice.pick(words) + "</v></c>");
}

/// A working folder with the network in it.
struct NetworkFolder : TestFolder {
    NetworkFolder() {
        buildNetwork(tables);
        enter({1, 1, 1, 1});
        folder.commit();
    }
};

/// An exported workbook and the command that reads it back.
struct Exchange {
    QString name;
    std::function<void()> exportIt;
    std::function<bool()> importIt;
};

/// The numeric inputs of each table, which a data set or another folder may bring in with any value.
struct SpoiltInputs {
    TableBase* table;
    QStringList columns;
};

class ImportedValues {
public:
    QString run(Dice& dice) {
        switch (dice.below(4)) {
        case 0:
            return throughDataSet(dice);
        case 1:
            return throughOtherFolder(dice);
        default:
            return throughWorkbook(dice);
        }
    }

private:
    QString throughWorkbook(Dice& dice) {
        const Exchange& exchange = dice.pick(exchanges_);
        place_.user = {};
        original_.restore();
        place_.folder.commit(); // which a refused import goes back to
        exchange.exportIt();
        const QString path = QDir(place_.dir.path()).entryInfoList({"*.xlsx"}).constFirst().filePath();
        Parts parts = unzip(path);
        for (int left = dice.from(1, 3); left > 0; --left)
            spoilCell(parts["xl/worksheets/sheet1.xml"], dice, workbookWords_);
        zipUncompressed(parts, path);

        bool read = false;
        try {
            read = exchange.importIt();
            place_.folder.commit();
        } catch (const Fault& fault) {
            place_.folder.rollback();
            if (fault.kind() != Fault::Kind::DamagedFile && fault.kind() != Fault::Kind::Overflow)
                throw;
        }
        QFile::remove(path);
        if (!read && !original_.isRestored())
            throw std::runtime_error(
                qPrintable("a refused workbook of " + exchange.name +
                           " has changed the tables: " + place_.user.messages.join(" | ")));
        refuseNegatives(place_.tables.fid04, "0.4 kV line");
        refuseNegatives(place_.tables.fider, "feeder");
        refuseNegatives(place_.tables.uch_fid, "section");
        refuseNegatives(place_.tables.uch_04, "0.4 kV section");
        return exchange.name + (read ? " read" : " refused");
    }

    QString throughDataSet(Dice& dice) {
        spoilSource(dice);
        source_.user.choices = {sets_.path(), sets_.filePath("set.RS")};
        save_inf(source_.context);
        if (dice.oneIn(3))
            spoilNumberField(sets_.filePath(dice.pick({"set.fd", "set.uh", "set.f4", "set.u04"})), dice);

        TestFolder target;
        target.user.choices = {sets_.filePath("set.RS")};
        bool loaded = false;
        try {
            loaded = read_inf(target.context, Archive::Keep, [] {});
        } catch (const Fault&) {
            target.folder.rollback();
        }
        if (!loaded)
            return "data set refused";
        calculateAll(target.context);
        return "data set loaded and calculated";
    }

    QString throughOtherFolder(Dice& dice) {
        spoilSource(dice);
        TestFolder target;
        const KeyChain district = addDistrict(target.tables);
        CopyBuffer buffer(target.context);
        OtherDatabase other(target.context, source_.dir.path());
        if (!other.copy(pathOf(source_.tables, {1, 1}), buffer) ||
            !buffer.paste(pathOf(target.tables, district)))
            return "copy refused";
        calculateAll(target.context);
        return "copied and calculated";
    }

    /// Gives a few inputs of the source values that no object can have, or sound ones.
    void spoilSource(Dice& dice) {
        sourceOriginal_.restore();
        Tables& tables = source_.tables;
        const SpoiltInputs inputs[] = {
            {&tables.zentr, {"ener_stor", "k_zapol", "k_min", "tg_zp", "unom"}},
            {&tables.fider, {"enerp", "ener04", "podkl", "dola04", "k_zapol", "k_zapr", "k_min"}},
            {&tables.fid04,
             {"kol_vo", "wp", "k_zap", "k_min", "d_rasp", "d_n", "dlina", "dlina3f", "f_faz", "ia", "rnf",
              "d_u"}},
            {&tables.uch_fid, {"dl", "nagr", "k_zapol", "ind_graf"}},
            {&tables.uch_04, {"dl", "nagra", "nagrb", "nagrc"}},
        };
        for (int left = dice.from(1, 4); left > 0; --left) {
            const SpoiltInputs& spoilt = dice.pick(inputs);
            const Column& column = spoilt.table->columns().named(dice.pick(spoilt.columns));
            const RowId id = dice.pick(spoilt.table->ids());
            spoilt.table->setValue(id, column, dice.pick<double>({-1, -0.85, -1e6, -1e-9, 0, 0.5, 1.5, 2}));
        }
        source_.folder.commit();
    }

    /// Writes a word into a whole-number cell of a table file, where the format keeps its digits as text.
    static void spoilNumberField(const QString& path, Dice& dice) {
        QByteArray file = readFile(path);
        const int headerLength = qFromLittleEndian<quint16>(file.constData() + 8);
        const int recordLength = qFromLittleEndian<quint16>(file.constData() + 10);
        const int records = (file.size() - headerLength) / std::max(recordLength, 1);
        std::vector<std::pair<int, int>> numberFields; // offset in the record and width
        for (int at = 32, offset = 1; at + 32 <= headerLength && file[at] != '\r'; at += 32) {
            const int width = static_cast<unsigned char>(file[at + 16]);
            if (file[at + 11] == 'N')
                numberFields.emplace_back(offset, width);
            offset += width;
        }
        if (numberFields.empty() || records < 1)
            return;
        const auto [offset, width] = dice.pick(numberFields);
        const QByteArray word =
            dice.pick<QByteArray>({"abc", "-", "*****", " ", "1,5", "-1", "nan", "1e5", "--3"});
        file.replace(headerLength + dice.below(records) * recordLength + offset, width,
                     word.rightJustified(width, ' ', true));
        replaceFile(path, file);
    }

    /// From results cleared first, so that any that stand have been calculated now.
    static void calculateAll(Context& context) {
        Tables& tables = context.tables;
        for (const RowId id : tables.fider.ids())
            tables.fider.edit(id).dwps = 0;
        for (const RowId id : tables.fid04.ids())
            tables.fid04.edit(id).dw = 0;
        const RefusedObjects refused = refusedObjects(tables);
        for (const Centre& centre : tables.zentr.rows())
            calculateCentre(context, centre.centreKey(), settingsPeriod(context));
        checkNoResultOf(refused, tables);
        context.folder.commit();
    }

    Exchange exchangeOf(const QString& name, void (*exportIt)(Context&, const ObjectPath&),
                        bool (*importIt)(Context&, const ObjectPath&)) {
        Context& context = place_.context;
        return {name, [&context, exportIt] { exportIt(context, context.current); },
                [&context, importIt] { return importIt(context, context.current); }};
    }

    NetworkFolder place_;
    NetworkFolder source_;
    TempFolder sets_;
    const Snapshot original_{place_.tables};
    const Snapshot sourceOriginal_{source_.tables};
    const QByteArrayList workbookWords_ = {"-1",    "-0.85", "-1e308", "-0",   "0",     "0.5", "2",
                                           "abc",   "nan",   "inf",    "1,5",  "",      " ",   "*****",
                                           "1e308", "-2,5",  "1e999",  "0x10", "1e-300"};
    const std::vector<Exchange> exchanges_ = {
        exchangeOf("feeders", xexpf, ximpf),
        exchangeOf("0.4 kV lines", xexp04, ximp04),
        exchangeOf("transformers", xexptp, ximptp),
        exchangeOf("0.4 kV schemes", xexpu04, ximpu04),
        {"load graphs", [this] { xexpgr(place_.user, place_.folder.path(), place_.tables.tip_gr); },
         [this] { return ximpgr(place_.user, place_.folder.path(), place_.tables.tip_gr); }},
    };
};

} // namespace

Trial importedValues() {
    return std::bind_front(&ImportedValues::run, std::make_shared<ImportedValues>());
}

} // namespace tiz::stress
