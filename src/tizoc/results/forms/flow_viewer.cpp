/*
 * Shows the calculated nodes in an upper grid and, below it, the branch flows of the current node.
 * Both grids read tmpuzl and potoki directly; the lower one selects its rows through the node's
 * number, and a click on a branch's far end leads the upper grid to that node. Colours mark
 * figures at or beyond their limits, judged after rounding. From here the user can also print the
 * flows or go on to store the regime.
 */
#include "tizoc/results/forms/flow_viewer.h"

#include "platform/ui/shell.h"
#include "tizoc/core/forms/grid_parts.h"
#include "tizoc/core/forms/searches.h"
#include "tizoc/core/last_flow.h"
#include "tizoc/results/flow_report.h"
#include "tizoc/results/flow_table.h"
#include "tizoc/results/forms/results_windows.h"
#include "tizoc/results/limits.h"

namespace tiz::tizoc {
namespace {

// A voltage that reaches one of these shares of the nominal one is beyond its limit.
constexpr double highestVoltage = 1.2;
// For a nominal voltage of 110 kV the two limits are 132 and 88 kV.
constexpr double lowestVoltage = 0.8;

/// Figures are held against their limits as the grids show them.
double shown(double figure) {
    // Two decimals match the formats of the checked columns, so a cell's colour agrees with its
    // printed figure: 87.996 is judged as 88.00.
    return roundTo(figure, 2);
}

// The upper limit colours the background and the lower one the text, so the two checks share a
// column without competing. An invalid QColor stands for no background of its own.
QColor voltageBackground(const Node& node) {
    return exceeds(highestVoltage * node.unom, shown(node.umod)) ? QColor() : Qt::red;
}

QColor voltageColour(const Node& node) {
    return exceeds(shown(node.umod), lowestVoltage * node.unom) ? Qt::black : Qt::green;
}

// Unlike a voltage, generation exactly at qmin or qmax stays black; only a figure beyond the limit
// is coloured. The maximum is tested first, so red wins if the limits are entered the wrong way
// round.
QColor reactiveGenerationColour(const Node& node) {
    if (shown(node.q_gen) > shown(node.qmax))
        return Qt::red;
    return shown(node.q_gen) < shown(node.qmin) ? Qt::green : Qt::black;
}

QColor voltageDropBackground(const BranchEndFlow& flow) {
    // The steps are tested from the highest down, each including its bound: 4.996 rounds to 5.00
    // and is yellow, 4.99 stays cyan, and anything below 3 gets the pale default.
    const double percent = shown(flow.d_u);
    if (percent >= 10)
        return Qt::red;
    if (percent >= 5)
        return Qt::yellow;
    return percent >= 3 ? Qt::cyan : QColor(230, 255, 255);
}

} // namespace

FlowViewer::FlowViewer(Shell& shell, Context& context)
    : Form(shell, "Напряжения и потоки"), context_(context),
      nodes_(sortableGrid(*this, context, context.tables.tmpuzl)), flows_(grid(context.tables.potoki)) {
    // Both grids already exist here, made by the initialisers, so the declarations only add
    // columns and behaviour. The row filter of flows_ also depends on nodes_.
    declareNodes();
    declareFlows();
    setContent(column({
        failureNote(),
        nodes_.readOnly(),
        flows_.readOnly(),
        note("Красным цветом выделены значения, нарушающие максимальный предел, зеленым - минимальный"),
        row({nodeNumberSearch(*this, nodes_, context.browsing, "Номер узла"),
             nodeNameSearch(*this, nodes_, context.browsing, "Название"), stretch(), buttons()}),
    }));
}

void FlowViewer::declareNodes() {
    nodes_.setVisibleRows(15);
    nodes_.column("Узел", &Node::n_uzl).width(6).sortable().colour(colourOfType);
    nodes_.column("Название", &Node::name_uz).width(22).sortable();
    nodes_.column("Тип", &Node::tip_uz).width(3).sortable();
    nodes_.column("Uном,кВ", &Node::unom).width(6).sortable();
    nodes_.column("Uрас,кВ", &Node::umod, "9999.99")
        .sortable()
        .colour(voltageColour)
        .background(voltageBackground);
    nodes_.column("Pн,МВт", &Node::p_load, "99999.999").sortable();
    nodes_.column("Qн,Мвар", &Node::q_load, "99999.999").sortable();
    nodes_.column("Pг,МВт", &Node::p_gen, "99999.99").sortable();
    nodes_.column("Qг,Мвар", &Node::q_gen, "99999.99").sortable().colour(reactiveGenerationColour);
    nodes_.column("Qmin", &Node::qmin).width(7);
    nodes_.column("Qmax", &Node::qmax).width(7);
    nodes_.column("Угол,р", &Node::angle, "99.999").sortable();
    nodes_.column("Вшунт", &Node::b_sh).width(7);
}

void FlowViewer::declareFlows() {
    using Flow = BranchEndFlow;
    // The filter asks for the current node itself instead of remembering one, and gives no rows
    // when there is none, as after a failed calculation.
    flows_.showRows([this] {
        const RowRef<Node> node = nodes_.currentRow();
        return node.exists() ? context_.tables.potoki.under({node->n_uzl}) : RowIds();
    });
    flows_.setVisibleRows(6);
    flows_.column("Начало", &Flow::n_uzl).width(6);
    flows_.column("Конец", &Flow::nvk).width(6).onClick([this](RowId flow) { goToFarEnd(flow); });
    flows_.column("Название", &Flow::namev).width(22);
    flows_.column("Поток P,МВт", &Flow::potok_p, "99999.999");
    flows_.column("Поток Q,Мвар", &Flow::potok_q, "99999.999");
    // In potoki the fields pot_p to gen_q hold losses and no-load figures in kW and kvar, whereas
    // the heading rows of tmp use some of the same fields for a node's generation and angle.
    flows_.column("d Р, кВт", &Flow::pot_p, "9999999.9");
    flows_.column("d Q, квар", &Flow::pot_q, "9999999.9");
    flows_.column("P XX, кВт", &Flow::gen_p, "999999.9");
    flows_.column("Q XX, квар", &Flow::gen_q, "9999999.9");
    flows_.column("Ток, А", &Flow::tok, "999999.9");
    flows_.column("d U,%", &Flow::d_u, "999.99").background(voltageDropBackground);
}

/// The grids of a power flow that was not solved are empty, and this says why.
Control& FlowViewer::failureNote() {
    // One function supplies both the text and the visibility, so the label disappears exactly when
    // there is no failure to report.
    const auto note = [this] { return flowFailureNote(context_.tables); };
    return liveLabel(note).bold().colour(Qt::red).visibleWhen([note] { return !note().isEmpty(); });
}

Control& FlowViewer::buttons() {
    return row({
        button("Печать ", [this] { user().preview(flowReport(context_)); })
            .tip("Печать информации о потокораспределении"),
        button("Запись режима", [this] { shell().open(window::savedRegimes); })
            .tip("Запись установившегося режима в базу данных (записывайте только \"правильные\" режимы)"),
    });
}

void FlowViewer::goToFarEnd(RowId flow) {
    // The number is taken out before the search, because the rows of flows_ depend on the current
    // node that the search is to change.
    const int farEnd = context_.tables.potoki[flow].nvk;
    nodes_.findFirst([farEnd](const Node& node) { return node.n_uzl == farEnd; });
    nodes_.focus();
}

void FlowViewer::onOpen() {
    // The form's own grids do not read tmp, so sorting or searching them leaves the table as it
    // was built at opening.
    buildFlowTable(context_.tables);
}

void FlowViewer::onActivate() {
    nodes_.focus();
}

} // namespace tiz::tizoc
