#include "platform/base/checksum.h"

#include <array>

namespace tiz {
namespace {

constexpr quint32 reversedPolynomial = 0xEDB88320;

/// The remainder of each byte's value.
constexpr std::array<quint32, 256> remainders = [] {
    std::array<quint32, 256> table{};
    for (quint32 value = 0; value < table.size(); ++value) {
        quint32 remainder = value;
        for (int bit = 0; bit < 8; ++bit)
            remainder = remainder & 1 ? reversedPolynomial ^ (remainder >> 1) : remainder >> 1;
        table[value] = remainder;
    }
    return table;
}();

} // namespace

quint32 crc32(QByteArrayView bytes) {
    quint32 crc = ~quint32{0};
    for (const char byte : bytes)
        crc = remainders[(crc ^ static_cast<quint8>(byte)) & 0xFF] ^ (crc >> 8);
    return ~crc;
}

} // namespace tiz
