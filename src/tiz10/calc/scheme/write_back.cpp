/*
 * Stores an editor's buffer, checks the stored scheme and shows the findings. The checks read the
 * tables and not the buffer, so `store` has to come first in both functions.
 */
#include "tiz10/calc/scheme/write_back.h"

#include "tiz10/calc/message_log.h"
#include "tiz10/calc/scheme/feeder_check.h"
#include "tiz10/calc/scheme/line_check.h"
#include "tiz10/core/context.h"

namespace tiz::tiz10 {
namespace {

void reportFindings(Context& context, const KeyChain& owner, const QStringList& findings,
                    const QString& footer) {
    constexpr int separatorWidth = 37;
    // Cleared before the test, so that a scheme without faults leaves no messages from an earlier
    // check.
    context.tables.err_inf.clear();
    if (findings.isEmpty())
        return;
    appendMessages(context.tables, findings + QStringList{QString(separatorWidth, '-'), footer});
    previewMessages(context, owner, {}, Preview::NotWaiting);
}

} // namespace

void rvs10(Context& context, const FeederScheme& scheme) {
    scheme.store(context.tables);
    if (scheme.tmplin.recordCount() == 0) {
        // This way out skips the report, so `err_inf` keeps its rows.
        context.user.notice("Для фидера не заведены участки");
        return;
    }
    reportFindings(context, scheme.owner(), checkFeederScheme(context, scheme.owner()),
                   "   Фидер: " + pathOf(context.tables, scheme.owner()).pcfd());
}

// The same course as for a feeder, but with a check that returns errors without warnings.
void rvs04(Context& context, const LineScheme& scheme) {
    scheme.store(context.tables);
    if (scheme.tmplin.recordCount() == 0) {
        context.user.notice("Для линии не заведены участки");
        return;
    }
    reportFindings(context, scheme.owner(), checkLineScheme(context.tables, scheme.owner()),
                   " Линия 0.4кВ: " + pathOf(context.tables, scheme.owner()).pcfd04());
}

} // namespace tiz::tiz10
