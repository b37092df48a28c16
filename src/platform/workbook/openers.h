#pragma once

#include "platform/workbook/imported_sheet.h"
#include "platform/workbook/sheet.h"

#include <QDir>
#include <QString>

#include <optional>

namespace tiz {

class User;

/// The .xlsx file name for a workbook called after an object: quotes are dropped, "." becomes "_", and
/// whatever could change the path or is refused by a file system becomes "-".
QString workbookFileName(const QString& stem);

/// A workbook on its way to a file of the working folder. Nothing is written until it is saved.
class OutputWorkbook : public Workbook {
public:
    OutputWorkbook(User& user, QString path) : user_(&user), path_(std::move(path)) {}

    /// Shows "Выполнено 40%" in the status window.
    void showProgress(int percent) const;
    /// Ends an exchange workbook.
    void save() const;
    /// Ends a result workbook: saves it and hands it to the user's spreadsheet program.
    void saveAndOpen() const;

private:
    User* user_;
    QString path_;
};

/// Begins an output workbook. An old file that cannot be replaced is the access Fault already here,
/// before anything is calculated for the sheets.
OutputWorkbook xzag(User& user, const QDir& folder, const QString& stem);

/// Asks whether to import, and reads the first sheet of the workbook. Gives nothing when the user declines,
/// or has been told that the file is missing or damaged.
std::optional<ImportedSheet> ximpz(User& user, const QDir& folder, const QString& stem);

} // namespace tiz
