/*
 * Feeds damaged workbooks to the imports of both programs. Each Exchange exports a workbook once,
 * when it is built, and keeps its bytes and its unpacked parts in memory. A case picks one
 * exchange, writes a freshly damaged copy to the same path, puts the table's rows back and runs
 * the import. The exchanges share the folders, tables and scripted users of two fixtures, so
 * whatever one import leaves behind has to be cleared before the next.
 */
#include "tizoc/core/exchange/workbooks.h"
#include "platform/base/fault.h"
#include "platform/base/files.h"
#include "shared/load_graph_workbook.h"
#include "stress/dice.h"
#include "stress/trials.h"
#include "stress/workbook_parts.h"
#include "tiz10/core/transfer/exchange_workbooks.h"
#include "tiz10/support/test_folder.h"
#include "tizoc/support/method_fixture.h"

#include <QDir>
#include <QRegularExpression>

namespace tiz::stress {
namespace {

using Command = std::function<void()>;

/// Keeps the XML well-formed, so that the damage gets past the parser: an attribute or a text is replaced.
QByteArray withOtherValue(QByteArray xml, Dice& dice, const QByteArrayList& words) {
    const auto [opening, closing] =
        dice.pick<std::pair<const char*, char>>({{"=\"", '"'}, {"<v>", '<'}, {"<t>", '<'}});
    // The search starts at a random offset and takes the next match, so a late start may find none
    // and leave the text as it was. With r="B2" the match is the =" and start is at the B; the
    // next quote is 2 further on, so just B2 is replaced.
    const qsizetype found = xml.indexOf(opening, dice.below(xml.size()));
    if (found < 0)
        return xml;
    const qsizetype start = found + qstrlen(opening);
    return xml.replace(start, xml.indexOf(closing, start) - start, dice.pick(words));
}

/// An exported workbook and the command that reads it back.
class Exchange {
public:
    // The rows are copied into restore_ before anything runs, so the table must already hold its
    // final contents. Only this one table is put back later.
    template <class Place, class Row>
    Exchange(Place& place, Table<Row>& table, const Command& exportIt, Command importIt)
        : folder_(place.folder), user_(place.user), import_(std::move(importIt)),
          restore_([&table, rows = table.rows()] { table.replaceAll(rows); }) {
        exportIt();
        folder_.commit();
        path_ = QDir(folder_.path()).entryInfoList({"*.xlsx"}).constFirst().filePath();
        file_ = readFile(path_);
        parts_ = unzip(path_);
        // The next exchange built on this folder takes the first .xlsx it finds, so this one must
        // be gone by then.
        QFile::remove(path_);
    }

    QString importDamaged(Dice& dice) const {
        damage(dice);
        // Messages of an earlier case would otherwise make this one count as refused.
        user_ = {};
        restore_();
        try {
            import_();
            folder_.commit();
        } catch (const Fault& fault) {
            folder_.rollback();
            // Among faults, just an overflow whose message mentions neither nan nor inf passes as
            // a refusal. The rest are thrown on and fail the case, after the rollback has dropped
            // the changes not yet committed.
            if (fault.kind() != Fault::Kind::Overflow || fault.message().contains(notFinite_))
                throw;
            return "refused, a number is too large";
        }
        return user_.messages.isEmpty() ? "read" : "refused";
    }

private:
    void damage(Dice& dice) const {
        // Damage to the raw file mostly tests the reading of the archive. The other cases damage
        // the XML inside and pack it again soundly, so that the import gets further.
        if (dice.oneIn(5))
            return Disk::system().create(
                path_, mutated(file_, dice, {"PK\1\2", "PK\5\6", "\xFF\xFF\xFF\xFF", {4, '\0'}}));
        Parts parts = parts_;
        const QByteArray anyPart = dice.pick(parts.keys());
        QByteArray& xml = parts[dice.oneIn(2) ? anyPart : "xl/worksheets/sheet1.xml"];
        if (dice.oneIn(3))
            xml = mutated(xml, dice, words_);
        else
            for (int left = dice.from(1, 4); left > 0; --left)
                xml = withOtherValue(xml, dice, words_);
        zipUncompressed(parts, path_);
    }

    // Among these are the limits of a 32-bit int, 2 to the power of 32, a number too large for a
    // double, cell type codes, an address in the last column of a sheet, an escaped lone surrogate
    // and a character reference that XML forbids.
    const QByteArrayList words_ = {
        "",           "0",           "-1",         "1",     "14",           "22",    "0.5",
        "2147483647", "-2147483648", "4294967296", "1e308", "-1e308",       "1e999", "nan",
        "s",          "b",           "e",          "str",   "inlineStr",    "A1",    "XFD9",
        "ZZZZZZZZ1",  "_xD800_",     "&#0;",       "../..", "dd.mm.yy h:mm"};
    const QRegularExpression notFinite_{"nan|inf"};
    Folder& folder_;
    ScriptedUser& user_;
    Command import_;
    Command restore_;
    QString path_;
    QByteArray file_;
    Parts parts_;
};

/// A small network in each program, with every kind of exchange workbook.
struct Exchanges {
    Exchanges() {
        addThoseOfTiz10();
        addThoseOfTizoc();
    }

    void addThoseOfTiz10() {
        using namespace tiz10;
        Tables& tables = tiz10.tables;
        const KeyChain feeder = addFeeder(tables, addCentre(tables, addDistrict(tables)),
                                          {wire(0, 1), transformer(1, 2, "TM- 400", 9)});
        addLine(tables, feeder, {span(0, 1)});
        tiz10.enter(feeder);
        const auto add = [this](auto& table, auto exportIt, auto importIt) {
            Context& context = tiz10.context;
            // The export runs within the constructor, so it may refer to locals. The import is
            // kept for later and therefore holds its own copy of importIt.
            all.emplace_back(
                tiz10, table, [&] { exportIt(context, context.current); },
                [&context, importIt] { importIt(context, context.current); });
        };
        add(tables.fider, xexpf, ximpf);
        add(tables.fid04, xexp04, ximp04);
        add(tables.uch_fid, xexptp, ximptp);
        add(tables.uch_04, xexpu04, ximpu04);
    }

    void addThoseOfTizoc() {
        using namespace tizoc;
        Context& context = tizoc.context;
        Tables& tables = tizoc.tables;
        // Both tables are filled before their exchanges are built, as the constructor saves and
        // exports the rows at once.
        tables.nabor_ti.replaceAll(constantSets(2, 20));
        tables.tip_gr.keepOnly({1});
        all.emplace_back(
            tizoc, tables.uzl, [&] { xexpu(context, {3}); }, [&] { ximpu(context); });
        all.emplace_back(
            tizoc, tables.vtv, [&] { xexpv(context, {2}); }, [&] { ximpv(context); });
        all.emplace_back(
            tizoc, tables.uzl, [&] { xexpe(context, {3}); }, [&] { ximpe(context); });
        all.emplace_back(
            tizoc, tables.nabor_ti, [&] { xexpti(context); }, [&] { ximpti(context); });
        all.emplace_back(
            tizoc, tables.tip_gr, [&] { xexpgr(context.user, context.folder.path(), tables.tip_gr); },
            [&] { ximpgr(context.user, context.folder.path(), tables.tip_gr); });
    }

    tiz10::TestFolder tiz10;
    tizoc::MarchFolder tizoc;
    // Declared after the fixtures, so that it is destroyed before the folders, users and tables it
    // refers to.
    std::vector<Exchange> all;
};

} // namespace

Trial damagedWorkbooks() {
    // The workbooks are exported once, when the trial is made; copies of the trial share them.
    return [exchanges = std::make_shared<Exchanges>()](Dice& dice) {
        return exchanges->all[dice.below(std::ssize(exchanges->all))].importDamaged(dice);
    };
}

} // namespace tiz::stress
