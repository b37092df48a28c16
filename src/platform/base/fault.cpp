/*
 * Builds the faults that stop an action, with the Russian text that the user reads. Refusals,
 * which name a file or a folder, share one path: a factory or about() calls refusal(), which takes
 * the wording from wordingOf() and keeps the raw path for callers to compare. The other factories
 * compose their message themselves. As a fault climbs, the layers it passes can add table, record
 * and column, and whereInTables() joins what they gave.
 */
#include "platform/base/fault.h"

#include "platform/base/files.h"

#include <QFileInfo>

namespace tiz {
namespace {

/// A refusal's text, told of a file or of a folder.
struct Wording {
    const char* ofFile;
    const char* ofFolder;
};

// The default serves InUse, and whatever other kind about() hands over, since about() does not
// check isRefusal() first.
Wording wordingOf(Fault::Kind kind) {
    switch (kind) {
    case Fault::Kind::NotWritable:
        return {"Файл %1 недоступен для записи\n"
                "Снимите с файла атрибут \"Только чтение\" или проверьте право записи и повторите попытку",
                "Папка %1 недоступна для записи\n"
                "Проверьте право записи в папку и повторите попытку"};
    case Fault::Kind::DiskFull:
        return {"Недостаточно места на диске для записи файла %1\n"
                "Освободите место на диске и повторите попытку",
                "Недостаточно места на диске для записи в папку %1\n"
                "Освободите место на диске и повторите попытку"};
    case Fault::Kind::DiskError:
        return {"Диск не смог прочитать или записать файл %1\n"
                "Проверьте диск или сетевое подключение и повторите попытку",
                "Диск не смог прочитать или записать папку %1\n"
                "Проверьте диск или сетевое подключение и повторите попытку"};
    default:
        return {"Нет доступа к файлу %1", "Нет доступа к папке %1"};
    }
}

} // namespace

// utf8_ is made from message_, not from the moved parameter, which relies on message_ being
// declared before it in the class.
Fault::Fault(Kind kind, QString message, std::source_location where)
    : kind_(kind), message_(std::move(message)), utf8_(message_.toUtf8()), where_(where) {}

Fault Fault::missingFile(const QString& path, std::source_location where) {
    return {Kind::MissingFile, "Не найден файл " + shownPath(path), where};
}

Fault Fault::damagedFile(const QString& path, const QString& reason, std::source_location where) {
    // Both texts go into one arg() call, so a "%2" within the path is not taken for a placeholder.
    return {Kind::DamagedFile, QString("Файл %1 поврежден: %2").arg(shownPath(path), reason), where};
}

Fault Fault::wrongStructure(const QString& path, const QString& lack, std::source_location where) {
    return {Kind::WrongStructure, QString("В файле %1 %2").arg(shownPath(path), lack), where};
}

Fault Fault::inUse(const QString& path, std::source_location where) {
    return refusal(Kind::InUse, path, where);
}

Fault Fault::notWritable(const QString& path, std::source_location where) {
    return refusal(Kind::NotWritable, path, where);
}

Fault Fault::diskFull(const QString& path, std::source_location where) {
    return refusal(Kind::DiskFull, path, where);
}

Fault Fault::diskError(const QString& path, std::source_location where) {
    return refusal(Kind::DiskError, path, where);
}

bool Fault::isRefusal() const {
    return kind_ == Kind::InUse || kind_ == Kind::NotWritable || kind_ == Kind::DiskFull ||
           kind_ == Kind::DiskError;
}

Fault Fault::about(const QString& path) const {
    // where_ goes along, so place() still names the line that first refused; table, record and
    // column start empty.
    return refusal(kind_, path, where_);
}

Fault Fault::refusal(Kind kind, const QString& path, std::source_location where) {
    const Wording wording = wordingOf(kind);
    // A path that does not exist is no folder and gets the file's wording.
    Fault fault(kind,
                QString(QFileInfo(path).isDir() ? wording.ofFolder : wording.ofFile).arg(shownPath(path)),
                where);
    fault.path_ = path;
    return fault;
}

QString Fault::place() const {
    return QString("%1:%2").arg(QFileInfo(where_.file_name()).fileName()).arg(where_.line());
}

Fault& Fault::inTable(const QString& name) {
    // The first name given stays, so a layer further out cannot overwrite what an inner one knew.
    if (table_.isEmpty())
        table_ = name;
    return *this;
}

Fault& Fault::atRecord(int record) {
    // 0 means not known, so records count from 1.
    if (record_ == 0)
        record_ = record;
    return *this;
}

Fault& Fault::inColumn(const QString& name) {
    if (column_.isEmpty())
        column_ = name;
    return *this;
}

QString Fault::whereInTables() const {
    QStringList parts;
    if (!table_.isEmpty())
        parts << "таблица " + table_;
    if (record_ > 0)
        parts << QString("запись %1").arg(record_);
    if (!column_.isEmpty())
        parts << "поле " + column_;
    return parts.join(", ");
}

} // namespace tiz
