/*
 * Converts text to and from two single-byte code pages and compares texts by their bytes. The
 * lower 128 bytes are ASCII in both pages; the upper 128 come from a string that lists their
 * characters in byte order. Decoding indexes that string directly, while encoding and sorting use
 * a reverse table from character to byte. Both reverse tables are built at the first call of
 * bytesOf and then kept.
 */
#include "platform/base/code_page.h"

#include <algorithm>
#include <vector>

namespace tiz {
namespace {

// Also the exact length that each upper half must have, as it is indexed by the byte minus 128: in
// page 1251 byte 192 is entry 64, "А". Byte 152, which that page leaves unassigned, has U+0098 as
// its entry so that it survives a round trip.
constexpr int asciiSize = 128;

/// The characters of the bytes 128 to 255.
constexpr QStringView upperHalf1251 = u"ЂЃ\u201Aѓ\u201E\u2026\u2020\u2021\u20AC\u2030Љ\u2039ЊЌЋЏ"
                                      u"ђ\u2018\u2019\u201C\u201D\u2022\u2013\u2014\u0098\u2122љ\u203Aњќћџ"
                                      u"\u00A0ЎўЈ\u00A4Ґ\u00A6\u00A7Ё\u00A9Є«\u00AC\u00AD\u00AEЇ"
                                      u"°±Ііґµ\u00B6·ё№є»јЅѕї"
                                      u"АБВГДЕЖЗИЙКЛМНОП"
                                      u"РСТУФХЦЧШЩЪЫЬЭЮЯ"
                                      u"абвгдежзийклмноп"
                                      u"рстуфхцчшщъыьэюя";
constexpr QStringView upperHalf866 =
    u"АБВГДЕЖЗИЙКЛМНОП"
    u"РСТУФХЦЧШЩЪЫЬЭЮЯ"
    u"абвгдежзийклмноп"
    u"\u2591\u2592\u2593\u2502\u2524\u2561\u2562\u2556\u2555\u2563\u2551\u2557\u255D\u255C\u255B\u2510"
    u"\u2514\u2534\u252C\u251C\u2500\u253C\u255E\u255F\u255A\u2554\u2569\u2566\u2560\u2550\u256C\u2567"
    u"\u2568\u2564\u2565\u2559\u2558\u2552\u2553\u256B\u256A\u2518\u250C\u2588\u2584\u258C\u2590\u2580"
    u"рстуфхцчшщъыьэюя"
    u"ЁёЄєЇїЎў°\u2219·\u221A№\u00A4\u25A0\u00A0";

/// The byte of every 16-bit character.
std::vector<char> bytesByCharacter(QStringView upperHalf) {
    std::vector<char> bytes(0x10000, '?');
    for (int i = 0; i < asciiSize; ++i) {
        bytes[i] = static_cast<char>(i);
        bytes[upperHalf[i].unicode()] = static_cast<char>(asciiSize + i);
    }
    return bytes;
}

const std::vector<char>& bytesOf(CodePage page) {
    static const std::vector<char> windows = bytesByCharacter(upperHalf1251);
    static const std::vector<char> dos = bytesByCharacter(upperHalf866);
    return page == CodePage::Dos866 ? dos : windows;
}

} // namespace

QString decodeText(QByteArrayView bytes, CodePage page) {
    const QStringView upperHalf = page == CodePage::Dos866 ? upperHalf866 : upperHalf1251;
    QString text(bytes.size(), Qt::Uninitialized);
    // The parameter is unsigned because a plain char may be signed, and bytes from 128 up would
    // then be negative and pass for ASCII.
    std::transform(bytes.begin(), bytes.end(), text.begin(), [&](unsigned char byte) {
        return byte < asciiSize ? QChar(byte) : upperHalf[byte - asciiSize];
    });
    return text;
}

QByteArray encodeText(QStringView text, CodePage page) {
    const std::vector<char>& byteOf = bytesOf(page);
    QByteArray bytes(text.size(), Qt::Uninitialized);
    std::transform(text.begin(), text.end(), bytes.begin(), [&](QChar c) { return byteOf[c.unicode()]; });
    return bytes;
}

bool sortsBefore(QStringView a, QStringView b) {
    const std::vector<char>& byteOf = bytesOf(CodePage::Windows1251);
    // Unsigned ranks put Cyrillic after ASCII. "Ё" has byte 168 and so comes before "А" with 192;
    // characters that the page lacks all rank as "?", equal to one another.
    const auto rank = [&](QChar c) { return static_cast<unsigned char>(byteOf[c.unicode()]); };
    return std::ranges::lexicographical_compare(a, b, {}, rank, rank);
}

} // namespace tiz
