/*
 * Composes the tips and labels of nodes and branches from table rows, power flow results and the
 * user's display flags. Labels shrink in stages: the editor gets only a name or title, small zoom
 * levels get a shortened node name, and figures that need a solved power flow are left out without
 * one. Flows and losses switch together between powers and energies through one flag. `label`
 * returns separate lines for the caller to measure and join, and a branch's list may be empty when
 * no flag is set.
 */
#include "tizoc/diagram/scene/texts.h"

#include "platform/base/text.h"
#include "platform/base/units.h"
#include "shared/conductors.h"

#include <cmath>

namespace tiz::tizoc {

using namespace diagram;

namespace {

constexpr int longestSmallName = 12; ///< characters of a node's label at 50 %

/// The arrow that points the way a flow goes on the screen.
QString napravl(Cell start, Cell end, double flow) {
    // A blank of one character stands in when the start has no column, nothing flows or both ends
    // share a cell.
    if (start.column == 0 || flow == 0 || start == end)
        return " ";
    // Columns decide before rows. From column 2 to column 5 a flow of 3 gives " > " and one of -3
    // gives " < ".
    if (start.column != end.column)
        return (start.column < end.column) == (flow > 0) ? " > " : " < ";
    // Rows count downwards on the screen, so a positive flow from row 6 to row 2 points up.
    return (start.row > end.row) == (flow > 0) ? " ^ " : " v ";
}

QString markLine(const Branch& branch) {
    const QString mark = trimBlanks(branch.marka);
    // A positive `kt1` marks a transformer, which has no length to show.
    return branch.kt1 > 0 ? mark : mark + ";" + formatNumber(branch.dlina, 1) + "км";
}

QString impedanceLine(const Branch& branch, double temperature) {
    // The air temperature corrects the resistance only; the reactance is printed as stored.
    const double resistance = branch.r_vet * resistanceFactor(temperature);
    return " R=" + sFormat(resistance) + ", X=" + sFormat(branch.x_vet);
}

/// The no-load and the charging power, each multiplied by `factor`.
QString shuntLine(const Branch& branch, double factor) {
    QString line;
    if (branch.gen_p > 0)
        line += " ХХ=" + sFormat(branch.gen_p * factor);
    // The wording carries the sign, so the figure is printed without it: a `gen_q` of -3 with
    // factor 1 shows 3 after "Ген.ВЛ=". When neither part applies the result stays empty, which
    // `lossLines` relies on to leave the line out.
    if (branch.gen_q != 0)
        line += (branch.gen_q > 0 ? "+j" : " Ген.ВЛ=") + sFormat(std::abs(branch.gen_q) * factor);
    return line;
}

QString branchTitle(const Branch& branch) {
    return QString("%1-%2 ").arg(branch.nvn).arg(branch.nvk) + trimBlanks(branch.name_vet);
}

} // namespace

QString SceneTexts::tip(const DrawnNode& node) const {
    QString text = "Узел  " + QString::number(node.row.n_uzl) + ": " + trimBlanks(node.row.name_uz);
    if (request_.solved)
        text += "\nРабочее напряжение " + formatFixed(node.regime.umod, 6, 1) + " кВ";
    if (node.row.tip_uz == NodeType::Balancing)
        text += "\nБАЛАНСИРУЮЩИЙ УЗЕЛ ";
    if (node.row.tip_uz == NodeType::Supported)
        text += "\nОПОРНЫЙ УЗЕЛ ";
    // The editor gets the full text; elsewhere it is cut, so the lines added last are the first to
    // go.
    return request_.pred_sx ? text : text.left(longestTip);
}

QString SceneTexts::tip(const DrawnBranch& branch) const {
    const Branch& row = branch.row;
    QString text = "Ветвь " + branchTitle(row) + "\n";
    if (row.otkl == 0)
        text += "ОТКЛЮЧЕНА \n";
    if (row.kt1 > 0)
        text += "КTT=: " + formatNumber(row.kt1, 3);
    else
        text += "Провод " + trimBlanks(row.marka) + ", длина " + formatNumber(row.dlina, 1) + " км";
    return text.left(longestTip);
}

QStringList SceneTexts::label(const DrawnNode& node) const {
    const Zoom zoom = request_.view.reg_m;
    const Node& regime = node.regime;
    // The leading space counts towards `longestSmallName`, which leaves 11 characters of the name
    // itself at small zoom levels.
    const QString name = " " + (display_.shows(Shown::NodeNames) ? trimBlanks(node.row.name_uz)
                                                                 : QString::number(node.row.n_uzl));
    if (request_.pred_sx)
        return {name};
    // The comparison relies on `Zoom` values rising as the scale falls.
    if (zoom >= Zoom::Percent50)
        return {name.left(longestSmallName)};
    // From here on the lines use `regime`, which means nothing without a solved power flow.
    if (!request_.solved)
        return {name};

    QStringList lines{name};
    const QString voltage = "U=" + formatFixed(regime.umod, 5, 1);
    if (display_.shows(Shown::Voltages))
        lines << (zoom == Zoom::Percent70 ? voltage : " " + voltage + " кВ");
    // At 70 % the label ends after the voltage, which is also written without its unit to stay
    // narrow.
    if (zoom == Zoom::Percent70)
        return lines;
    const bool energies = display_.shows(Shown::Energies);
    if (display_.shows(Shown::Generations) && regime.p_gen + regime.q_gen != 0)
        lines << " Sг=" +
                     (energies ? sFormat(regime.wp_gen, regime.wq_gen) : sFormat(regime.p_gen, regime.q_gen));
    if (display_.shows(Shown::Loads) && regime.p_load + regime.q_load != 0)
        lines << " Sн=" + (energies ? sFormat(node.row.wp_load, node.row.wq_load)
                                    : sFormat(regime.p_load, regime.q_load));
    return lines;
}

QStringList SceneTexts::label(const DrawnBranch& branch) const {
    const Branch& row = branch.row;
    if (request_.pred_sx)
        return {branchTitle(row)};
    QStringList lines;
    if (display_.shows(Shown::Marks))
        lines << markLine(row);
    if (display_.shows(Shown::Impedances))
        lines << impedanceLine(row, request_.pt_sr);
    if (display_.shows(Shown::Ratios) && row.kt1 > 0)
        lines << " KT= " + formatNumber(row.kt1, 4);
    // Currents and flows are results and need a solved power flow, while the mark, impedances and
    // ratio are shown without one.
    if (display_.shows(Shown::Currents) && request_.solved)
        lines << " I=" + formatNumber(row.tok, 0) + " A";
    if (display_.shows(Shown::Flows) && request_.solved)
        lines << flowLine(branch);
    if (display_.shows(Shown::Losses))
        lines << lossLines(row);
    return lines;
}

QString SceneTexts::flowLine(const DrawnBranch& branch) const {
    const Branch& row = branch.row;
    // The arrow follows the sign of the power even when the energy is printed, and the figure
    // loses its sign because the arrow already tells the direction. A power of -12 from column 2
    // to column 5 reads " < " followed by 12.
    const auto part = [&](const char* sign, double power, double energy) {
        return napravl(branch.start, branch.end, power) + sign +
               sFormat(std::abs(display_.shows(Shown::Energies) ? energy : power));
    };
    return part("", signedFlow(row.potok_p, row.potok_pm), signedFlow(row.potokwp, row.potokwpm)) + " " +
           part("J", signedFlow(row.potok_q, row.potok_qm), signedFlow(row.potokwq, row.potokwqm));
}

QStringList SceneTexts::lossLines(const Branch& branch) const {
    const bool energies = display_.shows(Shown::Energies);
    // Powers become energies by way of the hours, in units a thousand times larger: 0.2 over 744
    // hours gives 0.2 * 744 * 0.001 = 0.1488. `pot_w` is an energy already, so below it is only
    // scaled by `milli`.
    const double factor = energies ? request_.hours * milli : 1;
    QStringList lines;
    if (request_.solved)
        lines << " dP=" + sFormat(energies ? branch.pot_w * milli : branch.pot_p, branch.pot_q * factor);
    // The shunt line comes from the branch's own data and therefore appears even when no power
    // flow was solved.
    if (const QString shunt = shuntLine(branch, factor); !shunt.isEmpty())
        lines << shunt;
    return lines;
}

} // namespace tiz::tizoc
