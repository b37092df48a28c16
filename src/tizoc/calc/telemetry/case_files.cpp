/*
 * Turns the stored telemetry sets into network case files, regime rows and scheme records that
 * refer to each other by file name. `prepareTelemetryCases` builds all file contents in memory,
 * replaces the files, and then replaces the table rows. The file name comes from the regime's
 * direction letters, both for the file itself and for its scheme record.
 */
#include "tizoc/calc/telemetry/case_files.h"

#include "platform/base/files.h"
#include "platform/base/numbers.h"
#include "platform/tables/loose_table.h"
#include "tizoc/calc/methods/scheme_methods.h"
#include "tizoc/calc/telemetry/telemetry_sets.h"
#include "tizoc/core/context.h"
#include "tizoc/core/network.h"
#include "tizoc/core/registers.h"

#include <QDir>
#include <QRegularExpression>

#include <algorithm>

namespace tiz::tizoc {
namespace {

// Regimes of one preparation never share a name: where two patterns differ, one mean flow is below
// zero and the other is not.
QString nodeFileOf(const TelemetryRegime& regime) {
    return "ti_" + directionLetters(regime) + ".u";
}

// `nom_god` holds the load share in thousandths: a `potr_sum` of 85.5 % is a share of 0.855 and
// gives 855.
Settings schemeRecordOf(const TelemetryRegime& regime) {
    return {.nom_god = roundToInt(loadShare(regime) * 1000),
            .t_sr = regime.t_per,
            .sxema = nodeFileOf(regime),
            .n_ras = static_cast<int>(SchemeList::TelemetryRegimes),
            .k_for = regime.k_for};
}

std::vector<FileContent> caseFiles(const Context& context, const std::vector<TelemetryRegime>& regimes,
                                   const BoundaryNodes& boundary) {
    const std::vector<Node> nodes = context.tables.uzl.rows();
    const QByteArray branches = context.tables.vtv.liveCopy();
    std::vector<FileContent> files;
    for (const TelemetryRegime& regime : regimes) {
        const QString path = context.folder.filePath(nodeFileOf(regime));
        // `regimeNodes` works on its own copy, so each regime scales the stored loads and not
        // those of the regime before it.
        files.push_back({path, tableFileOf(regimeNodes(nodes, regime, boundary, context.period.hours()))});
        files.push_back({companionFile(path), branches});
    }
    return files;
}

/// Only names that a preparation can have made: a user's own ti_2023.u stays.
QStringList olderCaseFiles(const Folder& folder, const std::vector<FileContent>& current) {
    const QRegularExpression caseName(R"(^ti_[PON]{6}\.[uv]$)", QRegularExpression::CaseInsensitiveOption);
    QStringList older;
    for (const QString& name : QDir(folder.path()).entryList(QDir::Files).filter(caseName)) {
        const QString path = folder.filePath(name);
        // Case is ignored here as in the pattern, so an existing TI_POPNNN.U does not count as old
        // while ti_POPNNN.u is being written.
        const auto isIt = [&](const FileContent& file) {
            return file.path.compare(path, Qt::CaseInsensitive) == 0;
        };
        if (std::ranges::none_of(current, isIt))
            older << path;
    }
    return older;
}

} // namespace

BoundaryNodes storedBoundaryNodes(const Context& context) {
    // Zeroed first, so a place that gets no number reads as an unused point.
    BoundaryNodes boundary{};
    std::ranges::copy(nodeNumbers(context.tables.name_r, registers::boundaryNodes), boundary.begin());
    return boundary;
}

void storeBoundaryNodes(Context& context, const BoundaryNodes& boundary) {
    // Registers count their places from 1, the array from 0.
    for (int place = 1; place <= boundaryNodeCount; ++place)
        registers::boundaryNodes.set(context.tables.name_r, place, boundary[place - 1]);
}

// Only the first point is checked; a zero at the others just leaves them out.
bool checkFirstBoundaryNode(Context& context, const BoundaryNodes& boundary) {
    if (boundary.front() == 0)
        context.user.pause("Первый узел не может быть нулевым");
    return boundary.front() != 0;
}

void prepareTelemetryCases(Context& context, const BoundaryNodes& boundary) {
    if (!checkFirstBoundaryNode(context, boundary))
        return;
    Tables& tables = context.tables;
    const auto regimes = directionRegimes(tables.nabor_ti.rows(), boundary, context.calculation.time1);
    if (!regimes)
        return context.user.tell(noConsumptionMessage);

    const std::vector<FileContent> files = caseFiles(context, *regimes, boundary);
    replaceFiles(files, olderCaseFiles(context.folder, files));
    tables.peretok.replaceAll(*regimes);
    // The old records go before the new ones are appended, because both belong to the same scheme
    // list and a later removal would take the new ones too.
    tables.comm_inf.remove(schemeRecords(tables, SchemeList::TelemetryRegimes));
    for (const TelemetryRegime& regime : *regimes)
        tables.comm_inf.append(schemeRecordOf(regime));
    context.user.tell("Созданы новые файлы данных телеизмерений (ti)\n"
                      "При необходимости откорректируйте схемные и режимные параметры",
                      "Информация", Icon::Information);
}

} // namespace tiz::tizoc
