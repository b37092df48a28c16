/*
 * Loads a zip archive whole into memory and gives out its parts as parsed XML. linksOf reads
 * through part, and part through unpack; a file that is too large, unreadable or malformed ends in
 * reject, which throws. The archive reads from `bytes_` for as long as it is open, so that buffer
 * must stay unchanged and outlive it.
 */
#include "platform/workbook/xlsx_package.h"

#include "platform/base/fault.h"
#include "platform/base/files.h"

#include <QDir>
#include <QFileInfo>

#include <zip.h>

#include <algorithm>

namespace tiz {

namespace {

constexpr qint64 megabyte = 1 << 20;
constexpr qint64 largestFile = 64 * megabyte;

/// Sheets pack about tenfold. What unpacks to much more is made to exhaust the memory.
qint64 largestPart(qint64 fileSize) {
    // A file of 1 MB may unpack to 58 MB a part; from about 5 MB on, the cap of 256 MB holds.
    return std::min(8 * megabyte + 50 * fileSize, 256 * megabyte);
}

} // namespace

XlsxPackage::XlsxPackage(const QString& path) : path_(path), archive_(nullptr, zip_discard) {
    if (QFileInfo(path).size() > largestFile)
        reject();
    bytes_ = readFile(path);
    zip_source_t* source = zip_source_buffer_create(bytes_.constData(), bytes_.size(), 0, nullptr);
    archive_.reset(zip_open_from_source(source, ZIP_RDONLY, nullptr));
    if (!archive_) {
        // A failed open leaves the source to the caller; after a successful one the archive owns
        // it.
        zip_source_free(source);
        reject();
    }
}

pugi::xml_document XlsxPackage::part(const QString& name) const {
    const QByteArray xml = unpack(name);
    pugi::xml_document document;
    // The second flag keeps a text of nothing but spaces when it is all that an element holds. By
    // default such a string would be read as empty.
    if (!document.load_buffer(xml.constData(), xml.size(),
                              pugi::parse_default | pugi::parse_ws_pcdata_single))
        reject();
    return document;
}

std::vector<XlsxPackage::Link> XlsxPackage::linksOf(const QString& name) const {
    // "xl/workbook.xml" has its links in "xl/_rels/workbook.xml.rels"; an empty name leads to
    // "_rels/.rels".
    const QString folder = name.left(name.lastIndexOf('/') + 1);
    const pugi::xml_document list = part(folder + "_rels/" + name.mid(folder.size()) + ".rels");
    std::vector<Link> links;
    for (const pugi::xml_node link : childrenNamed(list.document_element(), "Relationship")) {
        const QString target = link.attribute("Target").value();
        links.push_back({link.attribute("Id").value(),
                         QString(link.attribute("Type").value()).section('/', -1),
                         QDir::cleanPath(target.startsWith('/') ? target.mid(1) : folder + target)});
    }
    return links;
}

void XlsxPackage::reject(const QString& reason) const {
    throw Fault::damagedFile(path_, reason.isEmpty() ? "это не книга Excel или она не читается" : reason);
}

QByteArray XlsxPackage::unpack(const QString& name) const {
    const std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> entry(
        zip_fopen(archive_.get(), name.toUtf8().constData(), ZIP_FL_NOCASE), zip_fclose);
    if (!entry)
        reject();
    QByteArray content;
    QByteArray chunk(64 * 1024, Qt::Uninitialized);
    // A negative count, which reports an error, also enters the loop. The limit is tested on what
    // really unpacks, before the chunk is kept.
    while (const zip_int64_t count = zip_fread(entry.get(), chunk.data(), chunk.size())) {
        if (count < 0 || content.size() + count > largestPart(bytes_.size()))
            reject();
        content.append(chunk.constData(), count);
    }
    return content;
}

std::string_view localName(const char* qualifiedName) {
    const std::string_view name = qualifiedName;
    // Without a colon find gives npos, and npos + 1 wraps to 0, which leaves the whole name.
    return name.substr(name.find(':') + 1);
}

pugi::xml_node childNamed(pugi::xml_node parent, std::string_view name) {
    return parent.find_child([name](pugi::xml_node child) { return localName(child.name()) == name; });
}

std::vector<pugi::xml_node> childrenNamed(pugi::xml_node parent, std::string_view name) {
    std::vector<pugi::xml_node> found;
    for (const pugi::xml_node child : parent.children()) {
        if (localName(child.name()) == name)
            found.push_back(child);
    }
    return found;
}

} // namespace tiz
