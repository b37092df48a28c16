#include "platform/workbook/xlsx_reader.h"

#include "platform/workbook/xlsx_package.h"

#include <QRegularExpression>
#include <QStringList>

#include <algorithm>
#include <cmath>

namespace tiz {

namespace {

constexpr int lastSheetRow = 1'048'576;
constexpr int lastSheetColumn = 16'384;
constexpr int daysFrom1900To1904 = 1462; // between the two epochs that a workbook may count dates from

using Links = std::vector<XlsxPackage::Link>;

QString targetOf(const Links& links, QString XlsxPackage::Link::*key, const QString& wanted) {
    const auto link = std::ranges::find(links, wanted, key);
    return link == links.end() ? QString() : link->target;
}

/// Characters that XML cannot carry are stored as _xHHHH_.
QString unescaped(const QString& text) {
    if (!text.contains("_x"))
        return text;
    static const QRegularExpression escape("_x([0-9A-Fa-f]{4})_");
    QString result;
    qsizetype copied = 0;
    for (const QRegularExpressionMatch& match : escape.globalMatch(text)) {
        result +=
            text.mid(copied, match.capturedStart() - copied) + QChar(match.captured(1).toUShort(nullptr, 16));
        copied = match.capturedEnd();
    }
    return result + text.mid(copied);
}

/// A plain string, or the runs of a rich one joined.
QString stringOf(pugi::xml_node item) {
    QString text = childNamed(item, "t").child_value();
    for (const pugi::xml_node run : childrenNamed(item, "r"))
        text += childNamed(run, "t").child_value();
    return unescaped(text);
}

NumberKind builtInKind(int formatId) {
    if (formatId >= 14 && formatId <= 17)
        return NumberKind::Date;
    if ((formatId >= 18 && formatId <= 21) || (formatId >= 45 && formatId <= 47))
        return NumberKind::Time;
    return formatId == 22 ? NumberKind::DateTime : NumberKind::Plain;
}

NumberKind customKind(const QString& formatCode) {
    static const QRegularExpression literals(R"("[^"]*"|[\\_*].|\[(?![hs]+\])[^\]]*\])");
    const QString code = formatCode.left(255).toLower().remove(literals);
    const bool date = code.contains('d') || code.contains('y');
    const bool time = code.contains('h') || code.contains('s');
    if (date)
        return time ? NumberKind::DateTime : NumberKind::Date;
    return time ? NumberKind::Time : NumberKind::Plain;
}

/// Reads a sheet with the help of what the sheets of a workbook share: strings and number formats.
class SheetReader {
public:
    explicit SheetReader(const QString& path) : package_(path) {
        const QString bookName = targetOf(package_.linksOf({}), &XlsxPackage::Link::type, "officeDocument");
        book_ = package_.part(bookName);
        links_ = package_.linksOf(bookName);
        countsFrom1904_ = childNamed(book_.document_element(), "workbookPr").attribute("date1904").as_bool();
        readStrings();
        readNumberKinds();
    }

    ImportedSheet read(int sheetNumber) const {
        const pugi::xml_document document = package_.part(sheetPartName(sheetNumber));
        const pugi::xml_node data = childNamed(document.document_element(), "sheetData");
        if (!data)
            package_.reject();
        ImportedSheet sheet;
        int number = 0;
        for (const pugi::xml_node row : childrenNamed(data, "row")) {
            number = row.attribute("r").as_int(number + 1);
            if (number < 1 || number > lastSheetRow)
                package_.reject();
            readRow(row, number, sheet);
        }
        return sheet;
    }

private:
    pugi::xml_document optionalPart(const QString& type) const {
        const QString name = targetOf(links_, &XlsxPackage::Link::type, type);
        return name.isEmpty() ? pugi::xml_document() : package_.part(name);
    }

    void readStrings() {
        const pugi::xml_document document = optionalPart("sharedStrings");
        for (const pugi::xml_node item : childrenNamed(document.document_element(), "si"))
            strings_ << stringOf(item);
    }

    void readNumberKinds() {
        const pugi::xml_document document = optionalPart("styles");
        const pugi::xml_node styles = document.document_element();
        std::map<int, NumberKind> custom;
        for (const pugi::xml_node format : childrenNamed(childNamed(styles, "numFmts"), "numFmt"))
            custom[format.attribute("numFmtId").as_int()] =
                customKind(format.attribute("formatCode").value());
        for (const pugi::xml_node style : childrenNamed(childNamed(styles, "cellXfs"), "xf")) {
            const int id = style.attribute("numFmtId").as_int();
            kindsByStyle_ << (custom.contains(id) ? custom[id] : builtInKind(id));
        }
    }

    QString sheetPartName(int number) const {
        const auto sheets = childrenNamed(childNamed(book_.document_element(), "sheets"), "sheet");
        if (number < 1 || number > std::ssize(sheets))
            package_.reject();
        const pugi::xml_attribute id = sheets[number - 1].find_attribute(
            [](pugi::xml_attribute attribute) { return localName(attribute.name()) == "id"; });
        return targetOf(links_, &XlsxPackage::Link::id, id.value());
    }

    void readRow(pugi::xml_node row, int number, ImportedSheet& sheet) const {
        int column = 0;
        for (const pugi::xml_node node : childrenNamed(row, "c")) {
            const pugi::xml_attribute address = node.attribute("r");
            column = address ? ColumnRef(address.value()).number : column + 1;
            if (column < 1 || column > lastSheetColumn)
                package_.reject();
            if (ImportedCell cell = cellOf(node); !cell.value.isEmpty())
                sheet.set(number, column, std::move(cell));
        }
    }

    ImportedCell cellOf(pugi::xml_node cell) const {
        const std::string_view type = cell.attribute("t").as_string("n");
        const QByteArray stored = childNamed(cell, "v").child_value();
        if (type == "inlineStr")
            return {stringOf(childNamed(cell, "is"))};
        if (type == "str" || type == "e" || type == "d")
            return {unescaped(stored)};
        if (stored.isEmpty()) { // a formula that was never computed must not pass for a blank, which is 0
            const pugi::xml_node formula = childNamed(cell, "f");
            return {formula ? "=" + QString(formula.child_value()) : QString()};
        }
        const double number = numberOf(stored);
        if (type == "s")
            return {sharedString(number)};
        const NumberKind kind = kindsByStyle_.value(cell.attribute("s").as_int(), NumberKind::Plain);
        const bool hasDate = kind == NumberKind::Date || kind == NumberKind::DateTime;
        return {hasDate && countsFrom1904_ ? number + daysFrom1900To1904 : number, kind};
    }

    double numberOf(const QByteArray& stored) const {
        bool sound = false;
        const double number = stored.toDouble(&sound);
        if (!sound || !std::isfinite(number))
            package_.reject();
        return number;
    }

    QString sharedString(double index) const {
        if (index < 0 || index >= static_cast<double>(strings_.size()))
            package_.reject();
        return strings_[static_cast<qsizetype>(index)];
    }

    XlsxPackage package_;
    pugi::xml_document book_;
    Links links_;
    bool countsFrom1904_ = false;
    QStringList strings_;
    QList<NumberKind> kindsByStyle_;
};

} // namespace

ImportedSheet readSheet(const QString& path, int sheetNumber) {
    return SheetReader(path).read(sheetNumber);
}

} // namespace tiz
