/*
 * Reads reference networks from CSV files in a folder named by an environment variable. A test
 * first asks whether the variable is set, then loads the nodes and branches and applies the
 * matching settings.
 */
#include "tizoc/support/reference_networks.h"

#include "platform/tables/csv.h"
#include "platform/tables/table.h"
#include "tizoc/core/rows/settings.h"

namespace tiz::tizoc {
namespace {

constexpr const char* folderVariable = "TIZ_NETWORKS";

// The table serves only as a reader: it belongs to no working folder, and its rows are handed
// back.
template <class Row>
std::vector<Row> rowsOf(const QString& path) {
    Table<Row> table;
    appendCsv(table, path);
    return table.rows();
}

} // namespace

bool hasReferenceNetworks() {
    // A variable that is set but empty counts as absent.
    return !qEnvironmentVariableIsEmpty(folderVariable);
}

QString referenceFile(const QString& network, const QString& fileName) {
    // Only joins the path; whether the file exists is not checked.
    return qEnvironmentVariable(folderVariable) + '/' + network + '/' + fileName;
}

Network referenceNetwork(const QString& network, const QString& nodeFile) {
    return {rowsOf<Node>(referenceFile(network, nodeFile)),
            rowsOf<Branch>(referenceFile(network, "vtv.csv"))};
}

// Fits TestFolder::changeSettings, which then takes the record into the context. All four korr_
// factors are 1, so they scale nothing.
void setReferenceConditions(Settings& settings) {
    settings.t_sr = 20;
    settings.korr_pl = settings.korr_ql = settings.korr_pg = settings.korr_qg = 1;
    settings.max_neb = 0.05;
    settings.iter_ur = 20;
    settings.cle_uzl = settings.priz_bu = false;
}

} // namespace tiz::tizoc
