#pragma once

#include <QByteArrayView>

namespace tiz {

/// The CRC-32 of zip files and Ethernet frames. It tells any flipped bit, and any run of flipped bits up to
/// 32 long.
quint32 crc32(QByteArrayView bytes);

} // namespace tiz
