#include "tizoc/calc/flow/plain_run.h"

#include "tizoc/calc/flow/flow_runner.h"
#include "tizoc/core/context.h"

#include <algorithm>

namespace tiz::tizoc {
namespace {

/// The results of a solved branch as `vtv` keeps them: flows split by direction, and no energies.
BranchResults storedForm(const Branch& solved) {
    BranchResults results;
    results.potok_p = std::max(0.0, solved.potok_p);
    results.potok_q = std::max(0.0, solved.potok_q);
    results.potok_pm = std::max(0.0, -solved.potok_p);
    results.potok_qm = std::max(0.0, -solved.potok_q);
    results.pot_p = solved.pot_p;
    results.pot_q = solved.pot_q;
    results.pot_px = solved.gen_p;
    results.pot_qx = solved.gen_q;
    results.tok = solved.tok;
    return results;
}

/// The branches keep the figures of a solved run only: neither those of a run that was not solved nor those
/// of the run before it, energies of a loss method included.
void storeResults(Table<Branch>& vtv, const RowIds& ids, const FlowResult& result) {
    for (size_t place = 0; place < ids.size(); ++place) {
        Branch& branch = vtv.edit(ids[place]);
        static_cast<BranchResults&>(branch) =
            result.usable() ? storedForm(result.branches[place]) : BranchResults();
        if (result.hasReadInput())
            branch.npl = result.branches[place].npl;
    }
}

} // namespace

int UR(Context& context) {
    Table<Branch>& vtv = context.tables.vtv;
    const RowIds ids = vtv.ids();
    FlowRunner runner(context, LossMethod::PlainRun);
    const FlowResult& result = runner.run(context.tables.uzl.rows(), vtv.rows(ids));
    runner.store();
    storeResults(vtv, ids, result);
    return result.steps;
}

} // namespace tiz::tizoc
