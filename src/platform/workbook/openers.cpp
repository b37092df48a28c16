/*
 * Stands between the user and a workbook file, both for output and for import. For output, `xzag`
 * settles the path once, and the `OutputWorkbook` that it returns later saves itself there. For
 * import, `ximpz` asks the user, finds the file and reads it; an empty result means that there is
 * nothing to import, whether the user declined, the file is absent or it is damaged.
 */
#include "platform/workbook/openers.h"

#include "platform/base/disk.h"
#include "platform/base/fault.h"
#include "platform/base/files.h"
#include "platform/base/user.h"
#include "platform/workbook/xlsx_reader.h"
#include "platform/workbook/xlsx_writer.h"

namespace tiz {

QString workbookFileName(const QString& stem) {
    // Dots are replaced so that the only one left is that of the extension: the stem a.b "c"/d
    // becomes a_b c-d.xlsx.
    QString name = QString(stem).remove('"').remove('\'').replace('.', '_');
    for (QChar& letter : name) {
        // Control characters and those that Windows forbids in file names become dashes; the
        // slashes would otherwise be taken for folders.
        if (letter.category() == QChar::Other_Control || QStringView(u"/\\:*?<>|").contains(letter))
            letter = '-';
    }
    return name + ".xlsx";
}

void OutputWorkbook::showProgress(int percent) const {
    user_->status(QString("Выполнено %1%").arg(percent));
}

void OutputWorkbook::save() const {
    writeWorkbook(*this, path_);
}

void OutputWorkbook::saveAndOpen() const {
    // The file is saved first, so a fault thrown in writing keeps it from being shown.
    save();
    user_->showWrittenFile(path_);
}

OutputWorkbook xzag(User& user, const QDir& folder, const QString& stem) {
    const QString wanted = folder.absoluteFilePath(workbookFileName(stem));
    // A file that the search finds is written under the path it was found by; otherwise the wanted
    // path is used.
    const QString path = findFile(wanted).value_or(wanted);
    checkReplaceable(path);
    user.status("Идет подготовка к выводу в Excel");
    return {user, path};
}

std::optional<ImportedSheet> ximpz(User& user, const QDir& folder, const QString& stem) {
    if (!user.agrees({"Заменить информацию на данные из формата EXEL?"}))
        return std::nullopt;
    const QString name = workbookFileName(stem);
    const std::optional<QString> path = findFile(folder.absoluteFilePath(name));
    if (!path) {
        user.tell("Необходимо сначала создать файл " + name, "Предупреждение");
        return std::nullopt;
    }
    user.status("Идет подготовка к чтению из Excel");
    try {
        return readSheet(*path);
    } catch (const Fault& fault) {
        // A damaged file is told to the user here; any other fault goes on to the caller
        // unchanged.
        if (fault.kind() != Fault::Kind::DamagedFile)
            throw;
        user.tell(fault.message() +
                  "\nДанные не изменены."); // the user's own file, so no error of the program to be logged
        return std::nullopt;
    }
}

} // namespace tiz
