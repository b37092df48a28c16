#pragma once

#include "platform/tables/table.h"

#include <QDateTime>
#include <QString>

namespace tiz {

class Fault;
struct Report;

/// A row of `save_err`, the log of run-time errors.
struct LoggedError {
    int n_error = 0;   ///< error number
    QString messg1;    ///< what happened
    QString messg2;    ///< what was being processed: object, table, record and column, the user's action
    QDateTime datazap; ///< when

    void declare(Columns& list) const;
};

/// Appends a fault to the log. `object` names what was being processed and `action` what the user did, when
/// those are known; the fault adds where in the tables it happened.
void logError(Table<LoggedError>& save_err, const Fault& fault, const QString& object = {},
              const QString& action = {});

/// Empties the log.
void erase_e(Table<LoggedError>& save_err);

/// The report `save_err`.
Report errorLogReport(const Table<LoggedError>& save_err);

} // namespace tiz
