// Texts that are no numbers, and negative numbers, through every import of tizoc: dispatch cards and
// exchange workbooks. Whatever is no number refuses the import, which then changes no file and names the
// place; every number is taken but a negative length, count, cross-section or rating of a branch, a negative
// step of a load graph, and a number that is no whole number in the range of a key column, which refuse the
// import as a text does, and the network that results can be calculated and stored.

#include "platform/base/fault.h"
#include "platform/base/files.h"
#include "platform/base/text.h"
#include "platform/workbook/exchange.h"
#include "platform/workbook/sheet.h"
#include "platform/workbook/xlsx_reader.h"
#include "platform/workbook/xlsx_writer.h"
#include "shared/load_graph_workbook.h"
#include "stress/dice.h"
#include "stress/trials.h"
#include "support/temp_folder.h"
#include "tizoc/calc/flow/plain_run.h"
#include "tizoc/calc/methods/basic_methods.h"
#include "tizoc/calc/telemetry/hourly_method.h"
#include "tizoc/core/exchange/card_format.h"
#include "tizoc/core/exchange/cards.h"
#include "tizoc/core/exchange/workbooks.h"
#include "tizoc/core/settings.h"
#include "tizoc/support/method_fixture.h"

#include <QDir>

#include <cmath>
#include <map>
#include <set>
#include <stdexcept>

namespace tiz::stress {
namespace {

using namespace tizoc;

/// Texts that no numeric field or cell takes.
const QStringList noNumbers{"abc", "nan",   "inf", "-inf", "*****", "1.2.3",
                            "--1", "12 34", "-",   ".",    "0x1F",  "№5"};
/// Numbers in a workbook, which a card does not take: it knows no exponent and no decimal comma.
const QStringList noCardNumbers{"1e308", "1,5", "1e-3"};
/// Numbers, most of them negative; those with a fraction do not fit a whole-number field.
const QStringList numbers{"0", "-0", "-1", "-.5", "-0.001", "-99999", "-9999999", "7", "+3", "-2."};

bool isWhole(const QString& number) {
    return !number.contains('.') || number.endsWith('.');
}

void require(bool condition, const QString& what) {
    if (!condition)
        throw std::runtime_error(what.toStdString());
}

/// What a place of a card takes.
enum class Takes {
    Number,
    Whole,
    NodeNumber, ///< a whole number other than 0: the network may not lose the node, or the branch, at the
                ///< next start
};

/// Columns counted from 1, as the format describes them.
struct CardPlace {
    int from, to;
    Takes takes;
};

/// The codes and fields that the reader of the format takes from a card of the file.
std::vector<CardPlace> placesOf(const QString& card) {
    const auto field = [](int n, Takes takes = Takes::Number) {
        return CardPlace{8 * n + 1, 8 * n + 8, takes};
    };
    const CardPlace code1{5, 6, Takes::Whole}, code2{7, 8, Takes::Whole};
    if (card.startsWith("0102"))
        return {field(3, Takes::Whole)};
    if (card.startsWith("0201"))
        return {code1,    code2,    field(1, Takes::NodeNumber),
                field(2), field(3), field(4),
                field(5), field(6), field(7),
                field(8), field(9)};
    if (card.startsWith("0202"))
        return {field(1, Takes::Whole), field(2), field(3)};
    if (card.startsWith("0290"))
        return {field(1, Takes::Whole), field(4, Takes::Whole)};
    if (!card.startsWith("03"))
        return {};
    // The end node in field 2 tells a branch from a shunt, and stays as it is.
    if (card.mid(16, 8).trimmed() == "0")
        return {field(1, Takes::Whole), field(3), field(4)};
    return {code2, field(1, Takes::NodeNumber), field(3), field(4), field(5), field(6), field(7), field(8)};
}

/// How an import must end for a word.
enum class Outcome {
    Read,
    TextRefused,
    NumberMissing,   ///< after all texts: a node or the start of a branch has the number 0
    KeyRefused,      ///< after all texts: a key column has a number that is no whole one in its range
    NegativeRefused, ///< after the keys: a column that takes no negative number has one
};

/// One word put into a place of a card or a cell of a sheet.
struct Placed {
    int line; ///< of the file or the sheet
    int column;
    QString word;
    Outcome outcome;

    bool isRefused() const { return outcome != Outcome::Read; }
};

Outcome outcomeIn(const CardPlace& place, const QString& word) {
    if (!numbers.contains(word) || (place.takes != Takes::Number && !isWhole(word)))
        return Outcome::TextRefused;
    return place.takes == Takes::NodeNumber && parseNumber(word) == 0 ? Outcome::NumberMissing
                                                                      : Outcome::Read;
}

/// Whether a number is a whole one in the range of a key.
bool fits(const KeyRange& range, double number) {
    return number == std::trunc(number) && number >= range.lowest && number <= range.highest;
}

/// The words and their places, for the report of a failed case.
std::string described(const std::vector<Placed>& placed) {
    QString text;
    for (const Placed& one : placed)
        text += QString("; line %1, column %2: \"%3\"").arg(one.line).arg(one.column).arg(one.word);
    return text.toStdString();
}

/// A word replaces the one that was put there before.
void add(std::vector<Placed>& placed, const Placed& word) {
    std::erase_if(placed,
                  [&](const Placed& one) { return one.line == word.line && one.column == word.column; });
    placed.push_back(word);
}

/// A word that fits the width of a place.
QString wordFor(Dice& dice, const QStringList& words, int width) {
    QStringList fitting;
    for (const QString& word : words)
        if (word.size() <= width)
            fitting << word;
    return fitting.isEmpty() ? QString() : dice.pick(fitting);
}

/// A working folder with a small network and a telemetry set, and what its imports read when nothing is
/// changed.
class ImportTrial : MarchFolder {
public:
    ImportTrial() {
        tables.uzl.edit(3).b_sh = 100;
        tables.nabor_ti.replaceAll(constantSets(2, 20));
        tables.tip_gr.keepOnly({1});
        folder.commit();
        inputs_ = {tables.uzl.rows(), tables.vtv.rows()};
        sets_ = tables.nabor_ti.rows();
        graphs_ = tables.tip_gr.rows();
        settings_ = tables.comm_inf.rows();

        cards_ = QString::fromLatin1("0102                           1\r\n" +
                                     std::get<QByteArray>(formatCards(inputs_)))
                     .split("\r\n");
        for (int line = 0; line < cards_.size(); ++line)
            for (const CardPlace& place : placesOf(cards_[line]))
                cardPlaces_.emplace_back(line, place);
        addWorkbook(
            "Узлы", [&] { xexpu(context, tables.uzl.ids()); }, [&] { ximpu(context); }, true);
        addWorkbook(
            "Ветви", [&] { xexpv(context, tables.vtv.ids()); }, [&] { ximpv(context); }, true, {14, 15},
            {{2, {0}}, {3, {0}}}); // the ends of a branch, 0 while not given
        addWorkbook(
            "ener", [&] { xexpe(context, tables.uzl.ids()); }, [&] { ximpe(context); }, true);
        addWorkbook(
            "nabor_ti", [&] { xexpti(context); }, [&] { ximpti(context); }, false);
        std::set<int> steps; // B to Y
        for (int column = 2; column <= 25; ++column)
            steps.insert(column);
        addWorkbook(
            "tip_gr", [&] { xexpgr(user, folder.path(), tables.tip_gr); },
            [&] { ximpgr(user, folder.path(), tables.tip_gr); }, true, steps);
    }

    QString run(Dice& dice) {
        restoreInputs();
        user = {};
        const int import = dice.below(1 + std::ssize(exchanges_));
        const std::vector<Placed> placed =
            import == 0 ? writeCards(dice) : writeSheet(exchanges_[import - 1], dice);
        if (placed.empty())
            return "nothing changed";

        try {
            return importAndCalculate(import, placed, dice);
        } catch (const std::exception& error) {
            folder.rollback(); // so that the next cases start as they should
            throw std::runtime_error(error.what() + described(placed));
        }
    }

private:
    QString importAndCalculate(int import, const std::vector<Placed>& placed, Dice& dice) {
        folder.commit();
        const auto before = filesOf(dir.path());
        user.answers = {Answer::Yes, dice.pick({Answer::Yes, Answer::No})};
        try {
            import == 0 ? read_cdu(context) : exchanges_[import - 1].read();
            folder.commit();
        } catch (const Fault& fault) {
            // A number too large for a whole-number field reaches the error handler, which rolls back.
            folder.rollback();
            require(fault.kind() == Fault::Kind::Overflow, fault.message());
            require(filesOf(dir.path()) == before, "an import that overflowed changed the folder");
            return "refused, a number is too large";
        }
        if (std::ranges::any_of(placed, &Placed::isRefused)) {
            checkRefusal(placed, import == 0);
            require(filesOf(dir.path()) == before, "a refused import changed the folder");
            return "refused";
        }
        require(user.messages.isEmpty(), "a number was refused: " + user.messages.value(0));
        calculate(import == 4);
        return "read and calculated";
    }

    /// An exchange workbook as exported, and the import that reads it back.
    struct Exchange {
        QString file;
        std::function<void()> read;
        std::map<std::pair<int, int>, CellValue> cells; ///< by row and column
        std::vector<std::pair<int, int>> numbers; ///< the cells of data that hold numbers, keys in A apart
        std::set<int> notNegative;                ///< the columns that take no negative number
        std::map<int, KeyRange> keys;             ///< the key columns among them, and their ranges
    };

    /// `keyed`: column A holds the keys, and a blank in it ends the data.
    void addWorkbook(const QString& stem, const std::function<void()>& write, std::function<void()> read,
                     bool keyed, std::set<int> notNegative = {}, std::map<int, KeyRange> keys = {}) {
        constexpr int lastColumn = 60;
        write();
        folder.commit();
        Exchange book{dir.filePath(stem + ".xlsx"), std::move(read), {}, {},
                      std::move(notNegative),       std::move(keys)};
        const ImportedSheet sound = readSheet(book.file);
        for (int row = 1; row <= sound.lastRow(); ++row) {
            for (int column = 1; column <= lastColumn; ++column) {
                const ImportedCell cell = sound.row(row)[column];
                if (!cell.value.isEmpty())
                    book.cells[{row, column}] = cell.value;
                const bool isData = keyed ? row > 1 && column > 1 && sound.row(row)["A"].isNumber() : row > 1;
                if (isData && cell.isNumber())
                    book.numbers.emplace_back(row, column);
            }
        }
        exchanges_.push_back(std::move(book));
    }

    /// How the import of the book must end for a word put into a cell of the column.
    static Outcome sheetOutcome(const Exchange& book, int column, const QString& word) {
        if (noNumbers.contains(word))
            return Outcome::TextRefused;
        const double number = *parseNumber(word);
        if (const auto key = book.keys.find(column); key != book.keys.end() && !fits(key->second, number))
            return Outcome::KeyRefused;
        return number < 0 && book.notNegative.contains(column) ? Outcome::NegativeRefused : Outcome::Read;
    }

    void restoreInputs() {
        setNetwork(inputs_);
        tables.nabor_ti.replaceAll(sets_);
        tables.tip_gr.replaceAll(graphs_);
        tables.comm_inf.replaceAll(settings_);
        applySettings(context);
    }

    std::vector<Placed> writeCards(Dice& dice) {
        QStringList cards = cards_;
        std::vector<Placed> placed;
        for (int left = dice.from(1, 3); left > 0; --left) {
            const auto [line, place] = dice.pick(cardPlaces_);
            const int width = place.to - place.from + 1;
            const QString word =
                wordFor(dice, dice.pick({noNumbers, noCardNumbers, numbers, numbers}), width);
            if (word.isEmpty())
                continue;
            cards[line] = cards[line].leftJustified(place.to).replace(place.from - 1, width,
                                                                      word.rightJustified(width));
            add(placed, {line + 1, place.from, word, outcomeIn(place, word)});
        }
        user.choices = {dir.filePath("cards.txt")};
        Disk::system().create(dir.filePath("cards.txt"),
                              encodeText(cards.join("\r\n"), CodePage::Windows1251));
        return placed;
    }

    std::vector<Placed> writeSheet(const Exchange& book, Dice& dice) {
        std::map<std::pair<int, int>, CellValue> cells = book.cells;
        std::vector<Placed> placed;
        for (int left = dice.from(1, 3); left > 0; --left) {
            const auto [row, column] = dice.pick(book.numbers);
            const QString word = dice.pick(dice.pick({noNumbers, noCardNumbers, numbers, numbers}));
            const bool asText = noNumbers.contains(word) || dice.oneIn(2);
            cells[{row, column}] = asText ? CellValue(word) : CellValue(*parseNumber(word));
            add(placed, {row, column, word, sheetOutcome(book, column, word)});
        }
        Workbook workbook;
        Sheet& sheet = workbook.addSheet("Лист");
        for (const auto& [place, value] : cells)
            sheet.cell(place.first, place.second).set(value);
        writeWorkbook(workbook, book.file);
        return placed;
    }

    void checkRefusal(const std::vector<Placed>& placed, bool cards) const {
        require(user.messages.size() == 1, "a refusal without its message");
        const QString& message = user.messages[0];
        const auto names = [&](const Placed& one) {
            const QString place = cards ? QString("В строке %1 (карта ").arg(one.line)
                                        : QString("В строке %1, столбце %2 ").arg(one.line).arg(one.column);
            return one.outcome == Outcome::TextRefused && message.startsWith(place) &&
                   (!cards || message.contains(QString("(колонки %1-").arg(one.column))) &&
                   message.contains('"' + one.word.trimmed() + '"');
        };
        const auto namesKey = [&](const Placed& one) {
            return one.outcome == Outcome::KeyRefused &&
                   message.startsWith(QString("В строке %1, столбце %2 вместо номера задано \"")
                                          .arg(one.line)
                                          .arg(one.column)) &&
                   message.contains("\": нужно целое число ");
        };
        const auto namesNegative = [&](const Placed& one) {
            return one.outcome == Outcome::NegativeRefused &&
                   message.startsWith(QString("В строке %1, столбце %2 задано отрицательное значение: ")
                                          .arg(one.line)
                                          .arg(one.column));
        };
        const auto refusesAs = [&](Outcome outcome) {
            return std::ranges::any_of(placed, [&](const Placed& one) { return one.outcome == outcome; });
        };
        if (refusesAs(Outcome::TextRefused))
            require(std::ranges::any_of(placed, names), "the refusal names no place of a text: " + message);
        else if (refusesAs(Outcome::KeyRefused))
            require(std::ranges::any_of(placed, namesKey), "the refusal names no place of a key: " + message);
        else if (refusesAs(Outcome::NegativeRefused))
            require(std::ranges::any_of(placed, namesNegative),
                    "the refusal names no place of a negative number: " + message);
        else
            require(message.contains("нет номера"), "the refusal names no missing number: " + message);
    }

    /// A commit faults on any number that is not finite.
    void calculate(bool withTelemetry) {
        UR(context);
        folder.commit();
        runAverageLoads(context, GraphShape::FromFillFactor);
        folder.commit();
        if (withTelemetry) {
            runHourlyTelemetry(context, [](const HourlyProgress&) {});
            folder.commit();
        }
    }

    Network inputs_;
    std::vector<TelemetrySet> sets_;
    std::vector<LoadGraph> graphs_;
    std::vector<Settings> settings_;
    QStringList cards_;
    std::vector<std::pair<int, CardPlace>> cardPlaces_; ///< by line, counted from 0
    std::vector<Exchange> exchanges_;
};

} // namespace

Trial valuesThroughTizocImports() {
    return std::bind_front(&ImportTrial::run, std::make_shared<ImportTrial>());
}

} // namespace tiz::stress
