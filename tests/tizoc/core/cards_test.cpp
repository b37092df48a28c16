/*
 * Checks how a network is read from fixed-width text cards and written back to them. A card opens
 * with a four-digit type and two codes of two columns; fields of eight columns follow, so field n
 * starts at column 8n + 1. Small helpers turn lists of lines into encoded bytes for parseCards and
 * turn the result of formatCards back into lines. The tests of read_cdu and save_cdu run in a
 * temporary folder with a scripted user and compare messages and files, because a refused file
 * must leave the stored tables as they were.
 */
#include "platform/base/files.h"
#include "tizoc/core/exchange/card_format.h"
#include "tizoc/core/exchange/cards.h"
#include "tizoc/support/builders.h"
#include "tizoc/support/test_folder.h"

#include "platform/base/files.h"
#include "support/temp_folder.h"
#include "gmock/gmock.h"
#include <QFile>

namespace tiz::tizoc {
namespace {

using testing::ElementsAre;

std::variant<Network, CardMistake> parsedOrNot(const QStringList& cards) {
    return parseCards(encodeText(cards.join("\r\n"), CodePage::Windows1251), CodePage::Windows1251);
}

// std::get throws when the reader returned a CardMistake, so an unexpected refusal fails the test
// here. Tests that expect a refusal call parsedOrNot.
Network parsed(const QStringList& cards) {
    return std::get<Network>(parsedOrNot(cards));
}

QStringList cardsOf(const Network& network) {
    return decodeText(std::get<QByteArray>(formatCards(network)), CodePage::Windows1251).split("\r\n");
}

TEST(Cards, NodeCardsAreCompletedAndDetailsFindTheirNodes) {
    // The 0202 card of node 2 stands before its 0201 card, so details are matched by node number
    // and not by position. Name card 9 has no node and must not create one.
    const Network network = parsed({
        "0202           2   118.5     -10",
        "0201 3 1       1       0      10       5       0      15     115",
        "0102                           1",
        "0201 4         2     110       0       0      50       0       0 -999999 1000039",
        "0201           3     110,      7",
        "0290           1Первый               150",
        "0290           2Второй",
        "0290           9Лишний",
    });
    ASSERT_EQ(network.nodes.size(), 3u);
    const Node& first = network.nodes[0];
    EXPECT_EQ(first.tip_uz, NodeType::Load) << "its card comes before the balancing card";
    // The card gives 0 as nominal voltage and no limits: unom is filled from the voltage 115, and
    // qmin and qmax from the reactive generation 15.
    EXPECT_THAT((std::array{first.unom, first.umod, first.qmin, first.qmax}), ElementsAre(115, 115, 15, 15));
    EXPECT_EQ(first.n_r, 99);
    EXPECT_EQ(first.tip_cxn, 1);
    const Node& second = network.nodes[1];
    // The 20 is the mean of the limits as written, (-999999 + 1000039) / 2. The lower limit itself
    // is cut to -99999, and a mean taken after that cut would be 450020.
    EXPECT_THAT((std::array{second.umod, second.q_gen, second.qmin}), ElementsAre(118.5, 20, -99999));
    EXPECT_DOUBLE_EQ(second.angle, -0.17444);
    EXPECT_EQ(second.n_r, 4);
    EXPECT_EQ(second.name_uz, "Второй");
    EXPECT_EQ(network.nodes[2].p_load, 0) << "a comma ends the card";
}

TEST(Cards, BranchCardsGiveStateSignAndDistrict) {
    const Network network = parsed({
        "0201 7         1     110",
        "0399           1       2       3       4     250",
        "0301   5       1       3     0.5      40       3   0.095    0.01     1.5",
        "0302           1       4",
        "0310           1       5",
    });
    ASSERT_EQ(network.branches.size(), 2u);
    const Branch& off = network.branches[0];
    // Type 0399 gives otkl 0 where 0301 gives 1. The card has no district code, so the branch
    // takes the 7 of its start node. npl counts the branches in card order, not the parallels
    // between two nodes.
    EXPECT_THAT((std::array{off.otkl, off.n_r, off.npl}), ElementsAre(0, 7, 1));
    // An unsigned 250 becomes -250 on this branch without a ratio, whereas the branch below, with
    // a ratio of 0.095, keeps its 3 positive.
    EXPECT_EQ(off.b_vet, -250);
    const Branch& unit = network.branches[1];
    EXPECT_THAT((std::array{unit.otkl, unit.n_r, unit.npl}), ElementsAre(1, 5, 2));
    EXPECT_THAT((std::array{unit.b_vet, unit.kt1, unit.kt2, unit.g_vet}), ElementsAre(3, 0.095, 0.01, 1.5));
}

/// A file in which every code and field that the reader takes holds a number.
const QStringList soundCards{
    "0102                           1",
    "0201 1 2       1     110",
    "0201           2     110       5       2       0       0     112       0       0",
    "0301   3       1       2       3       4    -250       0       0       0",
    "0301           2       0       0      10",
    "0290           2Второй                 3",
    "0202           2   112.5      -3",
};

/// The sound cards with `text` right-aligned in the columns `from` … `to` of a line, both counted from 1.
QStringList withText(int line, int from, int to, const QString& text) {
    QStringList cards = soundCards;
    QString& card = cards[line - 1];
    // Padding to column `to` lets a short card take a value beyond its end: card 7 has 32 columns
    // and grows to 40 for columns 33-40. The text must fit its columns, because rightJustified
    // does not shorten it and the later fields would move.
    card = card.leftJustified(to).replace(from - 1, to - from + 1, text.rightJustified(to - from + 1));
    return cards;
}

TEST(Cards, AnythingButANumberThatFitsRefusesTheFile) {
    struct Case {
        int line, from, to;
        QString text;
        QString expected;
    };
    // Exponents are refused even for a small value such as 1e3. A comma with a digit right behind
    // it makes a bad number, while a comma followed by a blank ends the card in the other tests.
    const Case cases[] = {
        {4, 33, 40, "nan", "В строке 4 (карта 0301), поле 4 (колонки 33-40): задано \"nan\" вместо числа."},
        {4, 33, 40, "inf", "поле 4 (колонки 33-40): задано \"inf\""},
        {4, 33, 40, "-inf", "поле 4 (колонки 33-40): задано \"-inf\""},
        {4, 33, 40, "abc", "поле 4 (колонки 33-40): задано \"abc\""},
        {4, 33, 40, "*****", "поле 4 (колонки 33-40): задано \"*****\""},
        {4, 33, 40, "1e308", "поле 4 (колонки 33-40): задано \"1e308\""},
        {4, 33, 40, "1,5", "поле 4 (колонки 33-40): задано \"1,5\""},
        {4, 33, 40, ",5      ", "поле 4 (колонки 33-40): задано \",5\""},
        {4, 33, 40, "1.2.3", "поле 4 (колонки 33-40): задано \"1.2.3\""},
        {4, 33, 40, "- 5", "поле 4 (колонки 33-40): задано \"- 5\""},
        {4, 33, 40, "12 34", "поле 4 (колонки 33-40): задано \"12 34\""},
        {4, 33, 40, ".", "поле 4 (колонки 33-40): задано \".\""},
        {4, 7, 8, "x", "В строке 4 (карта 0301), код 2 (колонки 7-8): задано \"x\" вместо целого числа."},
        {4, 17, 24, "2.5",
         "В строке 4 (карта 0301), поле 2 (колонки 17-24): задано \"2.5\" вместо целого числа."},
        {3, 9, 16, "12.5",
         "В строке 3 (карта 0201), поле 1 (колонки 9-16): задано \"12.5\" вместо целого числа."},
        {3, 5, 6, "-", "В строке 3 (карта 0201), код 1 (колонки 5-6): задано \"-\" вместо целого числа."},
        {3, 73, 80, "Qmax", "В строке 3 (карта 0201), поле 9 (колонки 73-80): задано \"Qmax\" вместо числа."},
        {1, 25, 32, "один",
         "В строке 1 (карта 0102), поле 3 (колонки 25-32): задано \"один\" вместо целого числа."},
        {5, 33, 40, "1e3", "В строке 5 (карта 0301), поле 4 (колонки 33-40): задано \"1e3\" вместо числа."},
        {6, 33, 40, "три",
         "В строке 6 (карта 0290), поле 4 (колонки 33-40): задано \"три\" вместо целого числа."},
        {7, 25, 32, "-3°", "В строке 7 (карта 0202), поле 3 (колонки 25-32): задано \"-3°\" вместо числа."},
    };
    for (const Case& c : cases) {
        const auto result = parsedOrNot(withText(c.line, c.from, c.to, c.text));
        const auto* mistake = std::get_if<CardMistake>(&result);
        ASSERT_NE(mistake, nullptr) << c.text.toStdString();
        EXPECT_THAT(mistake->message().toStdString(), testing::HasSubstr(c.expected.toStdString()));
        EXPECT_TRUE(mistake->message().endsWith("\nИнформация о схеме не изменена."));
    }
}

TEST(Cards, BlanksReadZeroAndNumbersReadAsTheyStand) {
    struct Case {
        int line, from, to;
        QString text;
        double Branch::*field;
        double expected;
    };
    // 99999.99 and -9999999 fill the eight columns completely. The text ", кабель" ends the card
    // at its comma, so x_vet reads as a blank, which is 0.
    const Case cases[] = {
        {4, 33, 40, "", &Branch::x_vet, 0},
        {4, 33, 40, "-.5", &Branch::x_vet, -0.5},
        {4, 33, 40, "+3", &Branch::x_vet, 3},
        {4, 33, 40, "5.", &Branch::x_vet, 5},
        {4, 33, 40, "-0", &Branch::x_vet, 0},
        {4, 33, 40, ", кабель", &Branch::x_vet, 0},
        {4, 25, 32, "99999.99", &Branch::r_vet, 99999.99},
        {4, 25, 32, "-9999999", &Branch::r_vet, -9999999},
    };
    for (const Case& c : cases) {
        const Network network = parsed(withText(c.line, c.from, c.to, c.text));
        ASSERT_EQ(network.branches.size(), 1u) << c.text.toStdString();
        EXPECT_EQ(network.branches[0].*c.field, c.expected) << c.text.toStdString();
    }
    // A whole number may carry zero decimals: 2.00 is node 2, while 12.5 in the same columns is
    // refused above.
    EXPECT_EQ(parsed(withText(3, 9, 16, "2.00")).nodes.at(1).n_uzl, 2);
    EXPECT_EQ(parsed(withText(7, 33, 40, "abc")).nodes.at(1).umod, 112.5) << "a field that is not read";
}

TEST(Cards, ARefusedFileChangesNothing) {
    TestFolder work(FolderContent::Demo);
    work.folder.commit();
    const auto before = filesOf(work.dir.path());
    const TempFolder elsewhere;
    const QString path = elsewhere.filePath("cards.txt");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(encodeText(withText(4, 33, 40, "*****").join("\r\n"), CodePage::Windows1251));
    file.close();

    work.user.choices = {path};
    read_cdu(work.context);
    // Without this commit a change left in the tables might not reach the files, and the
    // comparison below would miss it.
    work.folder.commit();
    EXPECT_THAT(
        work.user.messages,
        ElementsAre("В строке 4 (карта 0301), поле 4 (колонки 33-40): задано \"*****\" вместо числа.\n"
                    "Информация о схеме не изменена."));
    EXPECT_EQ(work.user.questions.size(), 1) << "none about the names";
    EXPECT_EQ(filesOf(work.dir.path()), before);
}

TEST(Cards, NoValueShiftsTheColumns) {
    Node node = loadNode(12, 110, 1234567.89, -2.26);
    node.name_uz = "Шахта, ствол номер два";
    node.n_r = 150;
    node.angle = 0.17444;
    node.b_sh = -30;
    // A number too wide for eight columns loses decimals: 1234567.89 becomes 1234568. District 150
    // does not fit the two-column code, which holds 99, so the name card carries the 150. The
    // comma in the name becomes a blank, since it would end the card, and the name is cut to 16
    // characters. The shunt of -30 is written as a 0301 card with end node 0.
    EXPECT_THAT(cardsOf({{node}, {line(12, 13, 3, 4, -27)}}),
                ElementsAre("020199 0      12  110.00 1234568    -2.3     0.0     0.0  110.00",
                            "0202          12  110.00 10.0000 1234568    -2.3",
                            "0301   1      12      13    3.00    4.00  -27.00  0.0000  0.0000    0.00",
                            "0301          12       0    0.00  -30.00", "7777",
                            "0290          12Шахта  ствол ном 150", "0", ""));
}

TEST(Cards, ABranchWithoutAnEndDoesNotComeBackAsAShunt) {
    // A 0301 card with end node 0 stands for a shunt, as the test above writes it, so this branch
    // must not return as a g_sh on node 1.
    const auto file = formatCards({{loadNode(1)}, {line(1, 0, 3, 4)}});
    EXPECT_EQ(
        std::get<Network>(parseCards(std::get<QByteArray>(file), CodePage::Windows1251)).nodes.at(0).g_sh, 0);
}

// Such a node or branch would be dropped at the next start.
TEST(Cards, ACardWithoutItsNodeNumberChangesNothing) {
    TestFolder work(FolderContent::Demo);
    const QString path = work.dir.filePath("cards.txt");
    const QString node1 = "0201           1     110", node2 = "0201           2     110";
    // The message counts cards of one kind: the faulty branch card is the fourth line but the
    // second branch card.
    const std::pair<QStringList, QString> cases[] = {
        {{node1, "0201                 110"}, "В 2-й карточке узла нет номера узла."},
        {{node1, node2, "0301           1       2     1.0    10.0",
          "0301                   2     1.0    10.0"},
         "В 2-й карточке ветви нет номера начала ветви."},
    };
    for (const auto& [cards, message] : cases) {
        replaceFile(path, encodeText(cards.join("\r\n"), CodePage::Windows1251));
        // Taken after the card file is written, because that file lies in the compared folder
        // here.
        const auto before = filesOf(work.dir.path());
        work.user.choices = {path};
        work.user.messages.clear();
        read_cdu(work.context);
        work.folder.commit();
        EXPECT_THAT(work.user.messages, ElementsAre(message + "\nСхема не изменена."));
        EXPECT_TRUE(filesOf(work.dir.path()) == before);
    }
}

TEST(Cards, ANumberThatCannotFitWritesNoFile) {
    TestFolder work;
    work.user.choices = {work.dir.filePath("cards.txt")};
    save_cdu(work.context, {{loadNode(123456789)}, {}});
    // Nine digits exceed the eight columns, and a node number has no decimals to drop. value(0)
    // gives an empty string when there is no message, so the check fails without an index error.
    EXPECT_TRUE(work.user.messages.value(0).contains("123456789"));
    EXPECT_FALSE(QFile::exists(work.dir.filePath("cards.txt")));
}

TEST(Cards, AreWrittenAsDosTextInCodePage1251OnEveryPlatform) {
    TestFolder work;
    Node node = loadNode(7, 110, 1.5, 0.5);
    node.name_uz = "Ёлка №1";
    work.user.choices = {work.dir.filePath("Карточки сети.txt")};
    save_cdu(work.context, {{node}, {}});
    // The literal is split after \xB9 because the hexadecimal escape would otherwise take in the
    // digit 1 that follows.
    EXPECT_EQ(readFile(work.dir.filePath("Карточки сети.txt")).toStdString(),
              QByteArray("0201 1 0       7  110.00     1.5     0.5     0.0     0.0  110.00\r\n"
                         "0202           7  110.00  0.0000     1.5     0.5\r\n"
                         "7777\r\n"
                         "0290           7\xA8\xEB\xEA\xE0 \xB9"
                         "1            1\r\n" // 16 columns of name, 4 of district
                         "0\r\n")
                  .toStdString());
}

} // namespace
} // namespace tiz::tizoc
