#include "tizoc/core/exchange/card_format.h"
#include "tizoc/core/text.h"

#include <QByteArrayList>
#include <QRegularExpression>

#include <algorithm>
#include <cctype>

namespace tiz::tizoc {

namespace {

/// A voltage below this is one that the card does not give, kV.
constexpr double missingVoltage = 0.1;
constexpr double lowestReactiveLimit = -99999;

/// Where a code or field stands in a card, and whether it holds a whole number.
struct CardPlace {
    int from; ///< the first byte, counted from 0
    int width;
    bool whole = false;

    /// As the format describes it: "поле 4 (колонки 33-40)".
    QString name() const {
        const QString place = width == codeWidth ? QString("код %1").arg(from / codeWidth - 1)
                                                 : QString("поле %1").arg(from / fieldWidth);
        return place + QString(" (колонки %1-%2)").arg(from + 1).arg(from + width);
    }

    static constexpr int codeWidth = 2;
    static constexpr int fieldWidth = 8;
};

constexpr CardPlace code(int n) {
    return {CardPlace::codeWidth * (n + 1), CardPlace::codeWidth, true};
}
constexpr CardPlace field(int n) {
    return {CardPlace::fieldWidth * n, CardPlace::fieldWidth};
}
constexpr CardPlace wholeField(int n) {
    return {CardPlace::fieldWidth * n, CardPlace::fieldWidth, true};
}

/// Blanks, or a number in decimals with an optional sign, between blanks.
bool holdsNumber(const QByteArray& text, bool whole) {
    static const QRegularExpression decimal(R"(^ *[+-]?(\d+\.?\d*|\.\d+) *$|^ *$)");
    static const QRegularExpression integer(R"(^ *[+-]?\d+(\.0*)? *$|^ *$)");
    return (whole ? integer : decimal).match(QString::fromLatin1(text)).hasMatch();
}

/// One line of the file. It ends at its first comma or carriage return: whatever lies beyond reads 0.
class Card {
public:
    explicit Card(const QByteArray& line) : line_(upTo('\r', line)), bytes_(upTo(',', line_)) {}

    int type() const { return 100 * int(number(0, 2)) + int(number(2, 2)); }
    int code(int n) const { return int(value(tizoc::code(n))); }
    double field(int n) const { return value(tizoc::field(n)); }
    int wholeField(int n) const { return int(field(n)); }

    bool isBranchOrShunt() const { return int(number(0, 2)) == 3 && type() != 302; }
    bool isShunt() const { return isBranchOrShunt() && field(2) == 0; }
    bool isBranch() const { return isBranchOrShunt() && type() != 310 && type() != 390 && field(2) > 0; }

    /// Only blanks are cut off: in the DOS code page other white space stands for letters.
    QByteArray name() const {
        QByteArray name = bytes_.mid(16, cardNameWidth);
        while (name.endsWith(' '))
            name.chop(1);
        return name;
    }

    /// What a place holds when that is neither blank nor a number that fits it. A comma within the place
    /// stands there for a decimal point, which the format does not take, and so does one that begins it
    /// before a digit; any other comma before it ends the card.
    std::optional<QByteArray> strangeText(const CardPlace& place) const {
        const QByteArray text = line_.mid(place.from, place.width);
        if (place.from > bytes_.size() || (place.from == bytes_.size() && !startsWithDecimalComma(text)))
            return std::nullopt;
        if (holdsNumber(text, place.whole))
            return std::nullopt;
        return text.trimmed();
    }

private:
    static bool startsWithDecimalComma(const QByteArray& text) {
        return text.size() > 1 && text[0] == ',' && std::isdigit(static_cast<unsigned char>(text[1]));
    }
    static QByteArray upTo(char end, const QByteArray& bytes) {
        return bytes.left(std::ranges::find(bytes, end) - bytes.begin());
    }
    double value(const CardPlace& place) const { return number(place.from, place.width); }
    double number(int from, int width) const {
        return leadingNumber(QString::fromLatin1(bytes_.mid(from, width)));
    }

    QByteArray line_;  ///< with what follows the end of the card
    QByteArray bytes_; ///< of the card
};

/// The codes and fields that the reader takes from a card.
std::vector<CardPlace> placesRead(const Card& card) {
    switch (card.type()) {
    case 102:
        return {wholeField(3)};
    case 201:
        return {code(1),  code(2),  wholeField(1), field(2), field(3), field(4),
                field(5), field(6), field(7),      field(8), field(9)};
    case 202:
        return {wholeField(1), field(2), field(3)};
    case 290:
        return {wholeField(1), wholeField(4)};
    default:
        break;
    }
    if (card.isBranch())
        return {code(2),  wholeField(1), wholeField(2), field(3), field(4),
                field(5), field(6),      field(7),      field(8)};
    if (card.isShunt())
        return {wholeField(1), wholeField(2), field(3), field(4)};
    // The end node decides whether a card of class 03 is a branch, a shunt or neither.
    return card.isBranchOrShunt() ? std::vector{wholeField(2)} : std::vector<CardPlace>{};
}

std::optional<CardMistake> mistakeIn(const Card& card, int line) {
    for (const CardPlace& place : placesRead(card)) {
        if (const auto text = card.strangeText(place))
            return CardMistake{line, card.type(), place.name(), decodeText(*text, CodePage::Windows1251),
                               place.whole};
    }
    return std::nullopt;
}

void fillInWhatIsMissing(Node& node) {
    if (node.unom < missingVoltage)
        node.unom = node.umod;
    if (node.umod < missingVoltage)
        node.umod = node.unom;
    if (node.qmin == 0 && node.qmax == 0)
        node.qmin = node.qmax = node.q_gen;
    if (node.q_gen == 0 && node.p_gen > 0 && node.qmin + node.qmax > 0)
        node.q_gen = (node.qmin + node.qmax) / 2;
    node.qmin = std::max(node.qmin, lowestReactiveLimit);
}

Node nodeOf(const Card& card, std::optional<int> balancingNode) {
    Node node;
    node.n_r = card.code(1);
    node.tip_cxn = card.code(2);
    node.n_uzl = card.wholeField(1);
    node.tip_uz = node.n_uzl == balancingNode ? NodeType::Balancing : NodeType::Load;
    node.unom = card.field(2);
    node.p_load = card.field(3);
    node.q_load = card.field(4);
    node.p_gen = card.field(5);
    node.q_gen = card.field(6);
    node.umod = card.field(7);
    node.qmin = card.field(8);
    node.qmax = card.field(9);
    fillInWhatIsMissing(node);
    return node;
}

Branch branchOf(const Card& card, int id) {
    Branch branch;
    branch.npl = id;
    branch.otkl = card.type() == 399 ? 0 : 1;
    branch.n_r = card.code(2);
    branch.nvn = card.wholeField(1);
    branch.nvk = card.wholeField(2);
    branch.r_vet = card.field(3);
    branch.x_vet = card.field(4);
    branch.b_vet = card.field(5);
    branch.kt1 = card.field(6);
    branch.kt2 = card.field(7);
    branch.g_vet = card.field(8);
    if (branch.isLine() && branch.b_vet > 0)
        branch.b_vet = -branch.b_vet;
    return branch;
}

/// A balancing-node card acts only on the node cards that follow it.
Network nodesAndBranches(const std::vector<Card>& cards) {
    Network network;
    std::optional<int> balancingNode;
    for (const Card& card : cards) {
        if (card.type() == 102)
            balancingNode = card.wholeField(3);
        else if (card.type() == 201)
            network.nodes.push_back(nodeOf(card, balancingNode));
        else if (card.isBranch())
            network.branches.push_back(branchOf(card, int(network.branches.size()) + 1));
    }
    return network;
}

void addDetail(Node& node, const Card& card, CodePage namesIn) {
    if (card.isShunt()) {
        node.g_sh += card.field(3);
        node.b_sh += card.field(4);
    } else if (card.type() == 290) {
        node.name_uz = decodeText(card.name(), namesIn);
        if (const int district = card.wholeField(4); district > 0)
            node.n_r = std::min(district, largestCardDistrict);
    } else if (card.type() == 202) {
        node.umod = card.field(2);
        node.angle = card.field(3) * cardAngleFactor;
        if (node.unom < missingVoltage)
            node.unom = node.umod;
    }
}

} // namespace

QString CardMistake::message() const {
    return QString("В строке %1 (карта %2), %3: задано \"%4\" вместо %5.\nИнформация о схеме не изменена.")
        .arg(line)
        .arg(card, 4, 10, QChar('0'))
        .arg(place, text, whole ? "целого числа" : "числа");
}

std::variant<Network, CardMistake> parseCards(const QByteArray& file, CodePage namesIn) {
    std::vector<Card> cards;
    for (const QByteArray& line : file.split('\n')) {
        cards.emplace_back(line);
        if (const auto mistake = mistakeIn(cards.back(), int(cards.size())))
            return *mistake;
    }

    Network network = nodesAndBranches(cards);
    const NodeIndex index(network.nodes);
    for (const Card& card : cards) {
        if (const auto place = index.placeOf(card.wholeField(1)))
            addDetail(network.nodes[*place], card, namesIn);
    }
    for (Branch& branch : network.branches) {
        if (const auto start = index.placeOf(branch.nvn); start && branch.n_r == 0)
            branch.n_r = std::max(network.nodes[*start].n_r, 0);
    }
    return network;
}

} // namespace tiz::tizoc
