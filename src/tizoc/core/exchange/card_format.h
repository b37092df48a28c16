#pragma once

#include "platform/base/code_page.h"
#include "tizoc/core/network.h"

#include <QByteArray>

#include <variant>

namespace tiz::tizoc {

// The dispatch office's text format: one card per line, in fixed columns that count bytes.
//
//   columns   1-2    3-4   5-6     7-8     9-16     17-24   ...  73-80
//             class  kind  code 1  code 2  field 1  field 2 ...  field 9
//
//   0102  balancing node     0201  node      0202  its voltage and angle     0290  its name
//   03xx  branch (0399: switched off), or a node's shunt when the end node is 0

/// Radians per degree as the format has it; not quite π / 180.
inline constexpr double cardAngleFactor = 0.017444;

/// The largest district that the two columns of a code hold.
inline constexpr int largestCardDistrict = 99;

/// Columns of a name card that hold the node name.
inline constexpr int cardNameWidth = 16;

/// A code or field of a card that the reader takes, and that holds something other than a number that fits.
struct CardMistake {
    int line;      ///< counted from 1
    int card;      ///< class and kind, as 201
    QString place; ///< "поле 4 (колонки 33-40)"
    QString text;  ///< what it holds, without blanks around it
    bool whole;    ///< a whole number is due there

    /// What the user is told: the file is not read.
    QString message() const;
};

/// The network that the cards describe; lines that are no known card are skipped. A blank code or field
/// reads 0, and one that holds anything but a number that fits it refuses the whole file.
std::variant<Network, CardMistake> parseCards(const QByteArray& file, CodePage namesIn);

/// A number that does not fit its columns even without decimals.
struct CardOverflow {
    double value;
};

/// The cards of a network. Node types, branch names, marks and the diagram are not carried.
std::variant<QByteArray, CardOverflow> formatCards(const Network& network);

} // namespace tiz::tizoc
