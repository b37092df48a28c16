/*
 * Passes the bytes to zlib's crc32_z, which takes the length as a size_t.
 */
#include "platform/base/checksum.h"

#include <zlib.h>

namespace tiz {

quint32 crc32(QByteArrayView bytes) {
    return static_cast<quint32>(
        crc32_z(0, reinterpret_cast<const Bytef*>(bytes.data()), static_cast<size_t>(bytes.size())));
}

} // namespace tiz
