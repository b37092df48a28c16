/*
 * Describes the workbook sheets through which nodes, branches, energies and telemetry are
 * exchanged. Each function returns a format whose columns join a heading to a field, or to a pair
 * of functions: one gives the cell for a row, the other takes an imported cell into the row. The
 * columns with functions of their own are those where the cell differs from the stored value or
 * where input must be checked or given a default. Nodes appear in two formats, one for network
 * data and one for energies.
 */
#include "tizoc/core/exchange/workbook_formats.h"

#include "platform/base/dates.h"
#include "tizoc/core/registers.h"
#include "tizoc/core/reports.h"

namespace tiz::tizoc {

namespace {

constexpr char twoDecimals[] = "0.00";

/// Nodes and branches are numbered from 1.
constexpr KeyRange positive{};

/// A branch just added has 0 at both ends until the user gives them.
constexpr KeyRange branchEnds{0};

// A false flag gives a space, not an empty text.
CellValue yesOrBlank(bool flag) {
    return flag ? " ДА" : " ";
}

// Accepts the number of the type or its abbreviation. The text is trimmed because the export puts
// a space in front, and anything after the abbreviation is ignored. Whatever matches neither type
// makes a load node, so a misspelt type is not reported.
NodeType nodeTypeIn(const ImportedCell& cell) {
    for (NodeType type : {NodeType::Balancing, NodeType::Supported}) {
        if (cell.isNumber() ? cell.number() == int(type)
                            : cell.text().trimmed().startsWith(abbreviation(type)))
            return type;
    }
    return NodeType::Load;
}

/// A number that is no district leaves the row in its own.
template <class Row>
ExchangeColumn<Row> districtColumn() {
    return {"Номер района", &Row::n_r, [](Row& row, const ImportedCell& cell) {
                // Starting from the row's own district means that a cell which yields nothing
                // writes the same number back. With district 3 in the row, a blank cell leaves 3,
                // and so does a number that `isValidDistrict` rejects.
                int district = row.n_r;
                cell.readInto(district);
                if (isValidDistrict(district))
                    row.n_r = district;
            }};
}

/// Unlike elsewhere, a blank cell counts as 0 rather than leaving the energy as it was.
ExchangeColumn<Node> energyColumn(const char* heading, double Node::*member, const char* format = "0.000") {
    // `number()` is assigned directly, where `readInto` would leave the old value for a blank
    // cell. Clearing an energy cell in the workbook therefore clears the energy of the node.
    return {heading, member, [member](Node& node, const ImportedCell& cell) { node.*member = cell.number(); },
            format};
}

using PointValues = std::array<double, telemetryPointCount>;

ExchangeColumn<TelemetrySet> pointColumn(const QString& heading, PointValues TelemetrySet::*values,
                                         int point) {
    // Points count from 0 in the arrays and from 1 in the headings: point 0 of `p` is headed
    // "Переток Р1, мВт". The functions capture by value, because they are called after this
    // function has returned.
    return {heading.arg(point + 1), [=](const TelemetrySet& set) { return (set.*values)[point]; },
            [=](TelemetrySet& set, const ImportedCell& cell) { cell.readInto((set.*values)[point]); },
            twoDecimals};
}

/// A line writes no ratio.
Branch aTransformer() {
    Branch branch;
    branch.kt1 = 1;
    return branch;
}

} // namespace

// The energy sheet finds its nodes by the same number column, so both need numbers from
// `positive`.
WorkbookFormat<Node> nodeWorkbook() {
    return {
        "Узлы",
        "Данные об узлах",
        {
            {"Номер узла", &Node::n_uzl, positive},
            {"Название узла", &Node::name_uz},
            districtColumn<Node>(),
            {"Тип узла (БУ, ОУ)", [](const Node& node) { return QString(" " + abbreviation(node.tip_uz)); },
             [](Node& node, const ImportedCell& cell) { node.tip_uz = nodeTypeIn(cell); }},
            {"Номи-нальное напряже-ние, кВ", &Node::unom, twoDecimals},
            {"Рабочее напряже-ние, кВ", &Node::umod, twoDecimals},
            {"Активная нагрузка, МВт", &Node::p_load, twoDecimals},
            {"Реактивная нагрузка, мвар", &Node::q_load, twoDecimals},
            {"Активная генерация, МВт", &Node::p_gen, twoDecimals},
            {"Реактивная генерация, мвар", &Node::q_gen, twoDecimals},
            {"Нижний предел по реактивной генерации, мвар", &Node::qmin, twoDecimals},
            {"Верхний предел по реактивной генерации, мвар", &Node::qmax, twoDecimals},
            {"Активный шунт в узле, мксим", &Node::g_sh, twoDecimals},
            {"Реактивный шунт в узле, мксим", &Node::b_sh, twoDecimals},
            {"Рабочий угол, рад.", &Node::angle, "0.0000"},
            {"Коор-дината узла по горизон-тали", &Node::poz_h},
            {"Коор-дината узла по верти-кали", &Node::poz_v},
        },
        {1, {exchangeFooter()}}};
}

WorkbookFormat<Branch> branchWorkbook() {
    return {"Ветви",
            "Данные о ветвях",
            {
                {"ID ветви", &Branch::npl, positive},
                {"Номер начала ветви", &Branch::nvn, branchEnds},
                {"Номер конца ветви", &Branch::nvk, branchEnds},
                {"Марка", &Branch::marka},
                {"Название ветви", &Branch::name_vet},
                {"Отклю-чена", [](const Branch& branch) { return yesOrBlank(branch.otkl == 0); },
                 [](Branch& branch, const ImportedCell& cell) {
                     // The column asks whether the branch is off, while `otkl` is 0 for off, so
                     // the meaning is turned round both ways. The flag starts as false, so a blank
                     // cell switches the branch on instead of keeping its state. Any other `otkl`
                     // is exported as blank and comes back as 1.
                     bool switchedOff = false;
                     cell.readInto(switchedOff);
                     branch.otkl = switchedOff ? 0 : 1;
                 }},
                districtColumn<Branch>(),
                {"Номи-нальное напряже-ние, кВ", &Branch::unom},
                {"Коэффи-циент транс-формации",
                 [](const Branch& branch) { return branch.isLine() ? CellValue(" ") : branch.kt1; },
                 [](Branch& branch, const ImportedCell& cell) { cell.readInto(branch.kt1); }},
                {"Активное сопро-тивление, Ом", &Branch::r_vet, twoDecimals},
                {"Реактивное сопро-тивление, Ом", &Branch::x_vet, twoDecimals},
                {"Активный шунт в ветви, мксим", &Branch::g_vet, twoDecimals},
                {"Реактивный шунт в ветви, мксим", &Branch::b_vet, twoDecimals},
                {"Длина линии/ Число тр-ров", &Branch::dlina, twoDecimals},
                {"Сечение линии/ Мощность тр-ров", &Branch::s_prov},
            },
            {4, {exchangeFooter()}},
            "A",
            aTransformer()};
}

// The footer takes today's date when this function is called, so a format kept for a later export
// would show the old date.
WorkbookFormat<Node> energyWorkbook() {
    return {"ener",
            "Данные об энергиях",
            {
                {"Номер узла", &Node::n_uzl, positive},
                {"Номер счетчика", &Node::dn_coun},
                {"Название узла", &Node::name_uz},
                energyColumn("Отчетное напря-жение, кВ", &Node::u_bal, "0"),
                energyColumn("Активная энергия, мВтч", &Node::wp_load),
                energyColumn("Реактивная энергия, мварч", &Node::wq_load),
                energyColumn("Активная генерация, МВтч", &Node::wp_gen),
                energyColumn("Реактивная генерация, мварч", &Node::wq_gen),
                {"Автомати-ческий расчет реактивной энергии",
                 [](const Node& node) { return yesOrBlank(node.pr_q); },
                 [](Node& node, const ImportedCell& cell) { cell.readInto(node.pr_q); }},
            },
            {1, {"Данные, отмеченные розовым цветом не должны меняться! Дата вывода: " + todayText()}}};
}

WorkbookFormat<TelemetrySet> telemetryWorkbook() {
    // "@" is the spreadsheet format for text, which keeps date and time as written instead of
    // turning them into serial numbers.
    ExchangeColumns<TelemetrySet> columns{
        {"Дата", &TelemetrySet::date, "@"},
        {"Время", &TelemetrySet::time, "@"},
        {"Р сум, мВт", &TelemetrySet::p_fakt, twoDecimals},
        {"Напряже-ние БУ, кВ", &TelemetrySet::u_fakt, twoDecimals},
    };
    // The two flows of a point stand side by side after the four fixed columns: P1 and Q1 in
    // columns 5 and 6, P2 and Q2 in 7 and 8. Two separate loops would change this order and the
    // layout of the sheet.
    for (int point = 0; point < telemetryPointCount; ++point) {
        columns.push_back(pointColumn("Переток Р%1, мВт", &TelemetrySet::p, point));
        columns.push_back(pointColumn("Переток Q%1, мвар", &TelemetrySet::q, point));
    }
    return {"nabor_ti", "Данные о телеизмерениях", std::move(columns), {}, "C"};
}

} // namespace tiz::tizoc
