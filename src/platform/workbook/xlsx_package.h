#pragma once

#include <QByteArray>
#include <QString>

#include <pugixml.hpp>

#include <memory>
#include <string_view>
#include <vector>

struct zip;

namespace tiz {

/// The zip archive of XML parts that an .xlsx file is, opened for reading.
class XlsxPackage {
public:
    explicit XlsxPackage(const QString& path);

    pugi::xml_document part(const QString& name) const;

    /// A reference from one part to another.
    struct Link {
        QString id;
        QString type;   ///< the last word of the type's address, such as "styles"
        QString target; ///< name of the part
    };
    /// The references of a part; those of the package itself for an empty name.
    std::vector<Link> linksOf(const QString& name) const;

    /// Throws the Fault which says that this file is no sound workbook, and why when the reason is known.
    [[noreturn]] void reject(const QString& reason = {}) const;

private:
    QByteArray unpack(const QString& name) const;

    QString path_;
    QByteArray bytes_;
    std::unique_ptr<zip, void (*)(zip*)> archive_;
};

/// Programs choose their own namespace prefixes, so elements and attributes are found by local name.
std::string_view localName(const char* qualifiedName);
pugi::xml_node childNamed(pugi::xml_node parent, std::string_view name);
std::vector<pugi::xml_node> childrenNamed(pugi::xml_node parent, std::string_view name);

} // namespace tiz
