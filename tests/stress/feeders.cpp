/*
 * Builds a small random network under one centre, puts mistakes into its tables and runs the
 * scheme checks and the calculations on it. Each case goes through the same steps: reset, build,
 * spoil, check, spoil again, calculate. All cases share one working folder and its tables, so
 * reset() must undo whatever an earlier case changed. A case ends well whether its feeders are
 * calculated or refused, but a refused object must not carry a result, and each commit must
 * succeed.
 */
#include "stress/dice.h"
#include "stress/impossible_values.h"
#include "stress/trials.h"
#include "tiz10/calc/centre_run.h"
#include "tiz10/calc/low_voltage/line_losses.h"
#include "tiz10/calc/scheme/feeder_check.h"
#include "tiz10/calc/scheme/line_check.h"
#include "tiz10/calc/totals/roll_up.h"
#include "tiz10/core/settings.h"
#include "tiz10/support/test_folder.h"

namespace tiz::stress {
namespace {

using namespace tiz10;

constexpr int firstSubstation = 101;

std::vector<FeederSection> randomScheme(Dice& dice) {
    std::vector<FeederSection> sections;
    for (int node = 1, last = dice.from(1, 5); node <= last; ++node) {
        // The parent is a lower number, so the sections form a tree rooted at node 0 until a
        // mistake breaks it. Node 3, for example, hangs on 0, 1 or 2 by a KA- 95 wire and feeds
        // substation 103 through a TM- 400.
        const int parent = dice.below(node);
        sections.push_back(wire(parent, node, dice.between(0.1, 3), node % 3 ? "AC- 70" : "KA- 95"));
        sections.push_back(transformer(node, firstSubstation + node - 1, node % 2 ? "TM- 400" : "TM- 100"));
        // Taken after both sections are added, as another push_back could move them and leave the
        // reference dangling.
        FeederSection& load = sections.back();
        load.tip_nagr = dice.from(LoadKind::Energy, LoadKind::Proportional);
        load.nagr = load.tip_nagr == LoadKind::Energy ? dice.between(1, 30) : dice.between(0.1, 0.8);
        load.ind_tg = dice.oneIn(4);
        load.ind_graf = dice.oneIn(4);
        load.tg_tp = load.k_zapol = 0.5;
        load.tip_graf = 2;
    }
    return sections;
}

void addRandomLine(Tables& tables, const KeyChain& feeder, Dice& dice) {
    const int method = dice.from(LineMethod::Generalised, LineMethod::VoltageDrop);
    std::vector<LineSection> sections;
    // Only the Scheme method gets sections; for any other, last is 0 and the loop does not run.
    for (int node = 1, last = method == LineMethod::Scheme ? dice.from(1, 4) : 0; node <= last; ++node) {
        sections.push_back(span(dice.below(node), node, 40, "AC- 70"));
        sections.back().tip_nagr = dice.from(PhaseLoadKind::Energy, PhaseLoadKind::Weight);
        sections.back().nagra = dice.between(0, 500);
    }
    addLine(tables, feeder, sections, [&](Line04& line) {
        line.n_sx = method;
        // Gives 101 or 102. A feeder of one node has only 101, so 102 then names a substation that
        // its scheme lacks.
        line.nyzlk = firstSubstation + dice.below(2);
        line.tip_lin = dice.from(LineKind::Overhead380, LineKind::Cable220);
        line.wp = dice.pick({0, 0, 5, -2});
        line.dlina = 0.4;
        line.ia = line.ib = line.d_u = 5;
        line.ic = line.rnf = 2;
    });
}

void addRandomFeeder(Tables& tables, const KeyChain& centre, Dice& dice) {
    const KeyChain feeder = addFeeder(tables, centre, randomScheme(dice), [&](Feeder& row) {
        row.enerp = dice.between(20, 200);
        row.kol_uch = dice.oneIn(5);
        row.ind_tg = dice.oneIn(3);
        row.ind_graf = dice.oneIn(3);
        row.k_zapr = 1.1;
        row.ras_doli = dice.from(LowVoltageSupply::GivenEnergy, LowVoltageSupply::LineConsumption);
        row.ener04 = 10;
        row.dola04 = 60;
    });
    for (int left = dice.below(4); left > 0; --left)
        addRandomLine(tables, feeder, dice);
}

/// A working folder in which each case builds one centre anew.
class FeederTrial : TestFolder {
public:
    QString run(Dice& dice) {
        reset();
        const KeyChain centre = addCentre(tables, addDistrict(tables), [&](Centre& row) {
            row.tip_graph = dice.from(GraphMode::FillFactor, GraphMode::FormFactor);
            row.k_zapol = row.tip_graph == GraphMode::FormFactor ? 1.1 : 0.5;
        });
        // Read before the mistakes, because spoil() may remove the only centre and leave begin()
        // with no row.
        const bool byHours = tables.zentr.begin()->tip_graph == GraphMode::HourlyGraphs;
        for (int left = dice.pick({1, 1, 2}); left > 0; --left)
            addRandomFeeder(tables, centre, dice);

        makeMistakes(dice, dice.from(1, 6));
        checkSchemes();
        makeMistakes(dice,
                     dice.below(3)); // a workbook or a catalogue changes a scheme behind the check's back
        calculate(centre, dice);
        const bool anySound =
            tables.fider.firstWhere([](const Feeder& row) { return row.kod_ur == ResultCode::Ok; });
        return QString(byHours ? "hourly graphs, " : "average loads, ") +
               (anySound ? "calculated" : "refused");
    }

private:
    template <class Row>
    static std::vector<Row> rowsNamed(const Table<Row>& catalogue, const QStringList& marks) {
        return catalogue.rows(catalogue.where([&](const Row& row) { return marks.contains(row.name); }));
    }

    // Covers each table that makeMistakes() can spoil. A table added there must be restored here
    // too, or its mistakes leak into later cases and a seed no longer gives the same case by
    // itself.
    void reset() {
        user = {};
        for (TableBase* table :
             std::initializer_list<TableBase*>{&tables.res, &tables.zentr, &tables.fider, &tables.fid04,
                                               &tables.uch_fid, &tables.uch_04, &tables.err_inf})
            table->clear();
        // Only the wires and transformers that the random schemes use are put back, so a mistake
        // in a catalogue falls on a row that matters to the calculation.
        tables.kat_lin.replaceAll(wires_);
        tables.kat_tran.replaceAll(transformers_);
        tables.tip_gr.replaceAll(graphs_);
        tables.comm_inf.edit(settingsRecord) = settings_;
    }

    void makeMistakes(Dice& dice, int count) {
        // Each entry is equally likely, so uch_fid and fid04, listed twice, are each drawn two
        // times in ten. The names are split at single spaces: a double space would yield an empty
        // column name.
        const std::pair<TableBase*, QString> inputs[] = {
            {&tables.zentr,
             "unom umax umin tg_zp k_zapol k_min nom_graf nsx uvn dlgen ssum_tr r_vn x_vn ener_stor"},
            {&tables.fider,
             "enerp ener04 podkl tg_fid k_zapol k_min k_zapr nom_graf ras_doli dola04 sost v_fid"},
            {&tables.uch_fid, "nyzln nyzlk kodel dl tip_el podkt podkn kbal"},
            {&tables.uch_fid, "tip_nagr nagr uchet_top tg_tp k_zapol tip_graf n_otv"},
            {&tables.fid04, "nyzlk kol_vo tip_lin n_sx wp k_zap k_min tg d_rasp d_n"},
            {&tables.fid04, "dlina dlina3f dlina1f f_faz kod_dl ia ib ic rnf d_u"},
            {&tables.uch_04, "nyzln nyzlk kodel kodel0 dl podkt tip_nagr nagra nagrb nagrc"},
            {&tables.kat_lin, "zr zx s_prov mat_prov tip_prov idop"},
            {&tables.kat_tran, "unom s_tr r_t x_t px qx n_otp u_otv"},
            {&tables.tip_gr, "n_gr stup1 stup12 stsum stmax"}};
        for (; count > 0; --count) {
            const auto [table, columns] = dice.pick(inputs);
            spoil(*table, dice, columns.split(' '));
        }
        // The chance is one in ten for each call, not for each mistake, and holds even when count
        // is 0.
        if (dice.oneIn(10))
            spoilOneSetting(dice);
        // Needed even when no setting was spoiled, since reset() has also written the record.
        readSettings(context);
    }

    // Works on a scratch table, so that a row doubled by spoil() does not reach comm_inf. It
    // starts from settings_, not from the current record, so a second call in the same case
    // replaces the first mistake instead of adding to it.
    void spoilOneSetting(Dice& dice) {
        Table<Settings> record;
        record.append(settings_);
        spoil(record, dice, {"mec_top", "k_free", "t_sr", "kprint", "grafik", "k_pn", "k_px"});
        tables.comm_inf.edit(settingsRecord) = record[settingsRecord];
    }

    void checkSchemes() {
        for (const Feeder& feeder : tables.fider.rows())
            checkFeederScheme(context, feeder.feederKey());
        for (const Line04& line : tables.fid04.rows())
            if (line.n_sx == LineMethod::Scheme)
                checkLineScheme(tables, line.lineKey());
        folder.commit();
    }

    /// A commit faults on any number that is not finite.
    void calculate(const KeyChain& centre, Dice& dice) {
        context.options.pr_bal = dice.oneIn(4);
        context.options.p_tranz = dice.oneIn(4);
        context.options.p_srdu = dice.oneIn(4);
        // Taken before the calculation writes to the same tables, and compared right after it,
        // ahead of the line losses and the roll-up.
        const RefusedObjects refused = refusedObjects(tables);
        calculateAndReportCentre(context, centre, settingsPeriod(context));
        checkNoResultOf(refused, tables);
        folder.commit();
        for (const Feeder& feeder : tables.fider.rows())
            calculateAndReportLines(context, feeder.feederKey(), feeder.ras_doli);
        // The mistakes never touch res, so the district that run() added is still its first row.
        ras_res(context, tables.res.begin()->districtKey());
        folder.commit();
    }

    // These copies are made once, before the first case, and are the state that reset() goes back
    // to.
    const std::vector<Wire> wires_ = rowsNamed(tables.kat_lin, {"AC- 70", "KA- 95"});
    const std::vector<Transformer> transformers_ = rowsNamed(tables.kat_tran, {"TM- 100", "TM- 400"});
    const std::vector<LoadGraph> graphs_ = tables.tip_gr.rows();
    const Settings settings_ = tables.comm_inf[settingsRecord];
};

} // namespace

Trial faultyFeeders() {
    // The bound pointer keeps the one FeederTrial, and with it the working folder, alive for as
    // long as the trial is held.
    return std::bind_front(&FeederTrial::run, std::make_shared<FeederTrial>());
}

} // namespace tiz::stress
