#include "tizoc/core/exchange/card_format.h"
#include "tizoc/core/text.h"

#include <QByteArrayList>

#include <algorithm>

namespace tiz::tizoc {

namespace {

/// A voltage below this is one that the card does not give, kV.
constexpr double missingVoltage = 0.1;
constexpr double lowestReactiveLimit = -99999;

/// One line of the file. Whatever holds no number, or lies beyond the end of the line, reads 0.
class Card {
public:
    explicit Card(const QByteArray& line) : bytes_(line.left(endOf(line))) {}

    int type() const { return 100 * int(number(0, 2)) + int(number(2, 2)); }
    int code(int n) const { return int(number(2 + 2 * n, 2)); }
    double field(int n) const { return number(8 * n, 8); }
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

private:
    static qsizetype endOf(const QByteArray& line) {
        return std::ranges::find_if(line, [](char c) { return c == ',' || c == '\r'; }) - line.begin();
    }
    double number(int from, int width) const {
        return leadingNumber(QString::fromLatin1(bytes_.mid(from, width)));
    }

    QByteArray bytes_;
};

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

Network parseCards(const QByteArray& file, CodePage namesIn) {
    std::vector<Card> cards;
    for (const QByteArray& line : file.split('\n'))
        cards.emplace_back(line);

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
