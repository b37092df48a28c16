/*
 * Fills, empties and prints the table of run-time errors. Faults arrive as rows whose two texts
 * share one width limit, and the report reads the same columns back.
 */
#include "shared/error_log.h"

#include "platform/base/fault.h"
#include "platform/report/report_layout.h"

namespace tiz {

namespace {

constexpr int messageWidth = 254; ///< characters of each text column

} // namespace

void LoggedError::declare(Columns& list) const {
    COLUMNS(list, n_error);
    TEXT_COLUMNS(list, messageWidth, messg1, messg2);
    COLUMNS(list, datazap);
}

void logError(Table<LoggedError>& save_err, const Fault& fault, const QString& object,
              const QString& action) {
    // Empty parts drop out before joining, so no stray separators appear: object " A1 ", no place
    // and action "Save" give "A1; Save".
    QStringList where{object.trimmed(), fault.whereInTables(), action};
    where.removeAll(QString());
    // Both texts are cut to the declared column width, so a long message loses its end.
    save_err.append({.n_error = fault.number(),
                     .messg1 = fault.message().left(messageWidth),
                     .messg2 = where.join("; ").left(messageWidth),
                     .datazap = QDateTime::currentDateTime()});
}

void erase_e(Table<LoggedError>& save_err) {
    save_err.remove(save_err.ids());
}

Report errorLogReport(const Table<LoggedError>& save_err) {
    const ReportLayout<LoggedError> layout{
        {"Дата и время",
         [](const LoggedError& error) { return error.datazap.toString("dd.MM.yyyy HH:mm:ss"); }},
        {"Номер ошибки", &LoggedError::n_error},
        {"Сообщение", &LoggedError::messg1},
        {"Объект и место в программе", &LoggedError::messg2}};
    return {.layout = "save_err",
            .title = "Журнал ошибок",
            .orientation = PageOrientation::Landscape,
            .tables = {layout.table(save_err)},
            .footer = {QString("Всего записей: %1").arg(save_err.count())}};
}

} // namespace tiz
