/*
 * Turns a network into the text of a dispatch card file with fixed columns. `formatCards` passes
 * one writer through the nodes, branches and shunts, ends them with the 7777 card, then adds the
 * node names and the closing 0 card. The writer notes a value that does not fit and carries on, so
 * no step in between has to check for failure. `result` then gives that value in place of the
 * file.
 */
#include "platform/base/text.h"
#include "tizoc/core/exchange/card_format.h"

#include <algorithm>
#include <optional>

namespace tiz::tizoc {

namespace {

constexpr int codeWidth = 2;
constexpr int fieldWidth = 8;

/// Builds the file card by card. A value never shifts the columns that follow it.
class CardWriter {
public:
    CardWriter& text(const QByteArray& bytes) {
        file_ += bytes;
        return *this;
    }

    /// Drops as many decimals as it takes to fit.
    CardWriter& number(double value, int width, int decimals = 0) {
        // Asterisks in the formatted text mean that the value does not fit its columns. Only the
        // first such value is kept for the message.
        const QByteArray digits = formatFixed(value, width, decimals).toLatin1();
        if (digits.contains('*') && !overflow_)
            overflow_ = CardOverflow{value};
        return text(digits);
    }

    CardWriter& field(double value, int decimals = 0) { return number(value, fieldWidth, decimals); }
    // A district above `largestCardDistrict` is written as that number instead of being reported
    // as an overflow.
    CardWriter& district(int n_r) { return number(std::min(n_r, largestCardDistrict), codeWidth); }
    CardWriter& noCodes() { return text(QByteArray(2 * codeWidth, ' ')); }
    void end() { text("\r\n"); }

    std::variant<QByteArray, CardOverflow> result() const {
        if (overflow_)
            return *overflow_;
        return file_;
    }

private:
    QByteArray file_;
    std::optional<CardOverflow> overflow_;
};

void writeNode(CardWriter& out, const Node& node) {
    out.text("0201").district(node.n_r).number(node.tip_cxn, codeWidth);
    out.field(node.n_uzl).field(node.unom, 2).field(node.p_load, 1).field(node.q_load, 1);
    out.field(node.p_gen, 1).field(node.q_gen, 1).field(node.umod, 2);
    // The limits are the last columns of the card, so leaving out a pair of zeros shifts nothing.
    if (node.qmin != 0 || node.qmax != 0)
        out.field(node.qmin, 1).field(node.qmax, 1);
    out.end();

    out.text("0202").noCodes().field(node.n_uzl).field(node.umod, 2);
    out.field(node.angle / cardAngleFactor, 4).field(node.p_load, 1).field(node.q_load, 1).end();
}

void writeBranch(CardWriter& out, const Branch& branch) {
    // Six columns of code and blanks plus two of district put the start node in column 9, where
    // the other cards have their node number.
    out.text(branch.otkl > 0 ? "0301  " : "0399  ").district(branch.n_r);
    out.field(branch.nvn).field(branch.nvk);
    out.field(branch.r_vet, 2).field(branch.x_vet, 2).field(branch.b_vet, 2);
    out.field(branch.kt1, 4).field(branch.kt2, 4).field(branch.g_vet, 2).end();
}

void writeShunt(CardWriter& out, const Node& node) {
    // A shunt is a branch card whose end is 0, which is how the reader tells the two apart.
    out.text("0301").noCodes().field(node.n_uzl).field(0);
    out.field(node.g_sh, 2).field(node.b_sh, 2).end();
}

/// A comma would end the card for the reader, and a line break would start another.
QByteArray nameColumns(const QString& name) {
    // Encoding comes first because columns are counted in bytes, and Windows-1251 has one per
    // character. A name that is too long is cut.
    QByteArray bytes = encodeText(name, CodePage::Windows1251);
    std::ranges::replace_if(
        bytes, [](char c) { return c == ',' || c == '\r' || c == '\n'; }, ' ');
    return bytes.leftJustified(cardNameWidth, ' ', true);
}

void writeName(CardWriter& out, const Node& node) {
    out.text("0290").noCodes().field(node.n_uzl).text(nameColumns(node.name_uz));
    out.number(node.n_r, 4).end();
}

} // namespace

std::variant<QByteArray, CardOverflow> formatCards(const Network& network) {
    CardWriter out;
    for (const Node& node : network.nodes)
        writeNode(out, node);
    for (const Branch& branch : network.branches) {
        if (branch.nvk != 0) // else its R and X would be read back as a shunt of its start node
            writeBranch(out, branch);
    }
    for (const Node& node : network.nodes) {
        if (node.g_sh > 0 || node.b_sh != 0)
            writeShunt(out, node);
    }
    out.text("7777").end();
    for (const Node& node : network.nodes) {
        if (!node.name_uz.trimmed().isEmpty())
            writeName(out, node);
    }
    out.text("0").end();
    return out.result();
}

} // namespace tiz::tizoc
