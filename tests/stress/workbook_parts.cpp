/*
 * Reads a zip archive through libzip into a map from part name to unpacked bytes, and writes such
 * a map back as a new archive.
 */
#include "stress/workbook_parts.h"

#include <zip.h>

namespace tiz::stress {

Parts unzip(const QString& path) {
    Parts parts;
    zip_t* archive = zip_open(qPrintable(path), ZIP_RDONLY, nullptr);
    for (zip_stat_t entry{}; zip_stat_index(archive, entry.index, 0, &entry) == 0; ++entry.index) {
        QByteArray& xml = parts[entry.name] = QByteArray(entry.size, '\0');
        zip_file_t* file = zip_fopen_index(archive, entry.index, 0);
        zip_fread(file, xml.data(), xml.size());
        zip_fclose(file);
    }
    zip_discard(archive);
    return parts;
}

void zipUncompressed(const Parts& parts, const QString& path) {
    zip_t* archive = zip_open(qPrintable(path), ZIP_CREATE | ZIP_TRUNCATE, nullptr);
    for (const auto& [name, xml] : parts.asKeyValueRange()) {
        // The source does not copy the bytes, and libzip reads them only in zip_close. The arrays
        // in parts must therefore stay alive and unchanged until then; the closing 0 leaves them
        // owned by the map.
        const zip_int64_t index =
            zip_file_add(archive, name, zip_source_buffer(archive, xml.constData(), xml.size(), 0), 0);
        zip_set_file_compression(archive, index, ZIP_CM_STORE, 0);
    }
    zip_close(archive);
}

} // namespace tiz::stress
