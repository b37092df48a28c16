/*
 * Edits the groups of overhead lines, calculates their corona losses and sets how the annual loss
 * is spread over the months. The grid of CoronaForm works on the korona table of the context; its
 * list buttons go through changeList, which renumbers the groups, and calculate stores and
 * previews the result. CoronaSharesForm, opened by a button of the first form, edits the month
 * records of the table name_r. Its mayClose is the one condition behind the colour of the total,
 * the close box and the closing itself.
 */
#include "tizoc/calc/forms/corona_form.h"

#include "platform/ui/frame.h"
#include "platform/ui/shell.h"
#include "shared/months.h"
#include "tizoc/calc/corona/constructions.h"
#include "tizoc/calc/corona/corona_report.h"
#include "tizoc/calc/corona/corona_run.h"
#include "tizoc/calc/forms/flow_windows.h"
#include "tizoc/core/context.h"
#include "tizoc/core/registers.h"

namespace tiz::tizoc {
namespace {

QStringList constructionNames() {
    QStringList names;
    for (const LineConstruction& construction : lineConstructions)
        names << construction.name;
    return names;
}

// The month is the record's place in the range of the register: the record numbered first gives
// month 1, and first + 2 gives month 3.
QString monthOf(const RegisterRow& row) {
    return monthCaption(row.n_raion - registers::coronaShares.first + 1);
}

} // namespace

CoronaForm::CoronaForm(Shell& shell, Context& context)
    : Form(shell, "Данные для расчета потерь на корону"), context_(context),
      groups_(grid(context.tables.korona)) {
    addColumns();
    Control& counted = checkBox("Учесть при расчете потерь", &context.calculation.ras_kor).onChange([this] {
        groups_.focus();
    });
    setContent(column({groups_, row({counted, stretch(), weatherFields()}), buttons()}));
}

void CoronaForm::addColumns() {
    groups_.column("N п/п", &CoronaGroup::npp, "999");
    groups_.column("Р-н", &CoronaGroup::n_r, "999");
    groups_.column("Название", &CoronaGroup::nazv).width(28);
    groups_.column("Откл, дн.", &CoronaGroup::otkl, "999.9");
    groups_.column("Uраб,кВ", &CoronaGroup::urab, "999.9");
    groups_.column("Fсум, мм", &CoronaGroup::s_faz, "9999");
    groups_.column("Конструкция", &CoronaGroup::konstr).dropDown(constructionNames());
    groups_.column("Длина, км", &CoronaGroup::l_sum, "99999.99");
    groups_.column("Кол-во", &CoronaGroup::n_lin, "9999");
    groups_.column("Дождь", &CoronaGroup::w_d, "999.9");
    groups_.column("Снег", &CoronaGroup::w_s, "999.9");
    groups_.column("Изморозь", &CoronaGroup::w_i, "999.9");
}

Control& CoronaForm::weatherFields() {
    const auto share = [this](double& value, const QString& name) -> Control& {
        return field(&value, "999.9").named(name);
    };
    // Takes weather_ as it stands when the button is pressed. Until then, edits in the three
    // fields leave the groups' own values alone.
    const auto apply = [this] { applyWeather(context_.tables.korona, weather_); };
    return fields({{label("Дождь"), label("Снег"), label("Изморозь")},
                   {share(weather_.rain, "rain"), share(weather_.snow, "snow"),
                    share(weather_.hoarfrost, "hoarfrost"), button("Применить для всех линий", apply)}});
}

Control& CoronaForm::buttons() {
    return row({button("Добавить", [this] { changeList([this] { groups_.append(newCoronaGroup()); }); }),
                button("Копия", [this] { changeList([this] { groups_.copyCurrent(); }); }),
                button("Удалить", [this] { changeList([this] { groups_.deleteCurrent(); }); }), stretch(),
                button("Распределение по месяцам",
                       [this] { shell().open<CoronaSharesForm>(window::coronaShares, context_); }),
                button("РАСЧЕТ", [this] { calculate(); }).primary()});
}

void CoronaForm::onOpen() {
    Table<CoronaGroup>& table = context_.tables.korona;
    // The first row is read right after this, so the table must hold a group by now. Going through
    // changeList also numbers a group that has just been added.
    changeList([&] { ensureCoronaGroup(table); });
    const CoronaGroup& first = *table.begin();
    // The fields start from the first group, so applying them unedited spreads that group's
    // weather over the list.
    weather_ = {first.w_d, first.w_s, first.w_i};
}

// The change runs before the renumbering, so that the numbers fit the list as the change left it.
// Code that adds or removes groups without this method has to renumber them itself.
void CoronaForm::changeList(const Action& change) {
    change();
    renumberCoronaGroups(context_.tables.korona);
    groups_.focus();
}

// One result serves both the stored losses and the report. It is stored first, so the context that
// the report reads from already holds the new losses.
void CoronaForm::calculate() {
    const CoronaLosses corona = korona(context_);
    storeCorona(context_, corona);
    user().preview(coronaReport(context_, corona));
    groups_.setPosition(0);
}

CoronaSharesForm::CoronaSharesForm(Shell& shell, Context& context)
    : Form(shell, "Распределение ....", Modal), context_(context) {
    Grid<RegisterRow>& shares = grid(context.tables.name_r);
    // The grid is bound to the whole table name_r; this limits it to the records of the month
    // shares.
    shares.showRows([] { return registers::coronaShares.records(); });
    shares.setVisibleRows(registers::coronaShares.size);
    shares.computed("Месяц", monthOf).width(14);
    shares.column("Доля, %", &RegisterRow::p_uzla, "999.9");
    shares.skipFirstColumn();

    // The total is computed from the table at each display, so no copy of it can go stale. Shares
    // that add up to 99.6 show it in red, and 100 turns it black.
    Control& total =
        display([&context] { return coronaShareTotal(context.tables.name_r); }, "999.9").colour([this] {
            return QColor(mayClose() ? Qt::black : Qt::red);
        });
    setContent(column({label("Распределение годовых потерь на корону").asTitle(), shares,
                       row({stretch(), "Год", total}), note("Сумма долей должна быть равна 100 %.")}));
}

// Edits of the shares change the answer of mayClose, so the close box is set again at each
// refresh.
void CoronaSharesForm::onRefresh() {
    frame().enableCloseBox(mayClose());
}

bool CoronaSharesForm::mayClose() {
    return coronaShareTotal(context_.tables.name_r) == 100;
}

} // namespace tiz::tizoc
