#include "platform/base/fault.h"

#include <QDir>
#include <QFileInfo>

namespace tiz {

Fault::Fault(Kind kind, QString message, std::source_location where)
    : kind_(kind), message_(std::move(message)), utf8_(message_.toUtf8()), where_(where) {}

Fault Fault::missingFile(const QString& path, std::source_location where) {
    return {Kind::MissingFile, "Не найден файл " + QDir::toNativeSeparators(path), where};
}

Fault Fault::damagedFile(const QString& path, const QString& reason, std::source_location where) {
    return {Kind::DamagedFile, QString("Файл %1 поврежден: %2").arg(QDir::toNativeSeparators(path), reason),
            where};
}

Fault Fault::wrongStructure(const QString& path, const QString& lack, std::source_location where) {
    return {Kind::WrongStructure, QString("В файле %1 %2").arg(QDir::toNativeSeparators(path), lack), where};
}

Fault Fault::accessDenied(const QString& path, std::source_location where) {
    return {Kind::AccessDenied, "Нет доступа к файлу " + QDir::toNativeSeparators(path), where};
}

QString Fault::place() const {
    return QString("%1:%2").arg(QFileInfo(where_.file_name()).fileName()).arg(where_.line());
}

} // namespace tiz
