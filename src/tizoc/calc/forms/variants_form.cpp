/*
 * Builds the dialogs around a batch of variant runs: the main one with load levels and node
 * groups, two for controlled branches and small factors, and one for the results. The input lists
 * are edited in place in the register table, so the dialogs share them through the context and
 * pass nothing to each other. The main dialog starts the batch, shows the number of the current
 * run, and opens the results when the batch succeeds or the user asks for them.
 */
#include "tizoc/calc/forms/variants_form.h"

#include "platform/base/text.h"
#include "platform/ui/grid.h"
#include "platform/ui/shell.h"
#include "tizoc/calc/forms/flow_windows.h"
#include "tizoc/calc/variants/variant_plan.h"
#include "tizoc/calc/variants/variant_report.h"
#include "tizoc/calc/variants/variant_runs.h"
#include "tizoc/core/context.h"
#include "tizoc/core/forms/register_binding.h"

#include <QLabel>

namespace tiz::tizoc {
namespace {

using Lists = std::vector<registers::Numbers>;

// The results grid has flow columns for `pt1` to `pt5`.
constexpr int shownFlows = 5;

/// A grid of lists that lie side by side in the register table.
Grid<RegisterRow>& listGrid(Form& form, RegisterTable& name_r, const Lists& lists,
                            const QStringList& headings) {
    // The rows are taken from the first list only, so the lists must cover the same records.
    // `headings` is indexed along with `lists` and needs at least as many entries.
    Grid<RegisterRow>& grid = form.grid(name_r);
    grid.showRows([first = lists.front()] { return first.records(); });
    // A list of 9 places is shown whole, while one of 40 shows 15 rows at a time.
    grid.setVisibleRows(std::min(lists.front().size, 15));
    for (size_t i = 0; i < lists.size(); ++i)
        grid.column(headings[i], lists[i].column, "9999999").width(8);
    return grid;
}

Control& clearButton(Form& form, RegisterTable& name_r, const Lists& lists) {
    // `lists` is copied into the handler because callers pass local vectors that are gone when the
    // button is pressed. `form` and `name_r` are held by reference and must outlive the button.
    return form.button("Очистить", [&form, &name_r, lists] {
        if (!form.user().agrees({"Очистить информацию?"}))
            return;
        for (const registers::Numbers& list : lists) {
            // Places count from 1 and include `size`. The cells are set to 0 and the records are
            // kept, because the same records carry other lists in their other columns.
            for (int place = 1; place <= list.size; ++place)
                list.set(name_r, place, 0);
        }
    });
}

} // namespace

VariantsForm::VariantsForm(Shell& shell, Context& context)
    : Form(shell, "Варианты нагрузок", Modal), context_(context), progress_(new QLabel) {
    const QString viewing = "Просмотр потерь мощности для вариантных расчетов";
    Control& settings = column(
        {factors(),
         button("Контролируемые ветви",
                [this] { this->shell().open<ControlledBranchesForm>(window::controlledBranches, context_); }),
         button("Вклад автономных факторов",
                [this] { this->shell().open<SmallFactorsForm>(window::smallFactors, context_); }),
         stretch()});
    setContent(column(
        {row({settings, nodeGroups()}),
         checkBox("Предварительно очистить таблицу НХПЭ", &context.calculation.clear_tab),
         row({button("Выполнить расчеты", [this] { runBatch(); }).primary(), custom(progress_), stretch(),
              button("Посмотреть результаты", [this] { showResults(); }).tip(viewing).statusTip(viewing)})}));
}

Control& VariantsForm::factors() {
    RegisterTable& name_r = context_.tables.name_r;
    // Columns А and Б are stored in two ways. For the supply they are places 1 and 2 of one list;
    // for a node group they are the same place in two lists. Group 3 has place 3 of
    // `secondGenerationLevels` under А, as "p1_uz3", and place 3 of `thirdGenerationLevels` under
    // Б, as "p2_uz3".
    std::vector<Items> lines{{label("Факторы").bold(), label("А").bold(), label("Б").bold()},
                             {"0  Отпуск в сеть",
                              field(bindPlace(name_r, registers::loadLevels, 1), "999").named("nagr1"),
                              field(bindPlace(name_r, registers::loadLevels, 2), "999").named("nagr2")}};
    for (int k = 1; k <= nodeGroupCount; ++k) {
        const QString number = QString::number(k);
        lines.push_back(
            {number + "-ая группа",
             field(bindPlace(name_r, registers::secondGenerationLevels, k), "9999").named("p1_uz" + number),
             field(bindPlace(name_r, registers::thirdGenerationLevels, k), "9999").named("p2_uz" + number)});
    }
    return group("Варианты нагрузок, %", {fields(lines)});
}

Control& VariantsForm::nodeGroups() {
    RegisterTable& name_r = context_.tables.name_r;
    // `listGrid` gets four headings below, so `registers::nodeGroups` must not hold more than four
    // lists.
    const Lists groups(registers::nodeGroups.begin(), registers::nodeGroups.end());
    return group("Перечень узлов, входящих в группу",
                 {listGrid(*this, name_r, groups, {"1", "2", "3", "4"}),
                  row({clearButton(*this, name_r, groups).statusTip("Удалить текущую запись"), stretch()})});
}

void VariantsForm::runBatch() {
    const auto showNumber = [this](int run) {
        progress_->setText("Расчет " + formatFixed(run, 3) + " варианта");
    };
    // If the batch returns false, the results stay closed and the label keeps the last number it
    // was given.
    if (runVariants(context_, showNumber))
        showResults();
}

void VariantsForm::showResults() {
    shell().open<VariantResultsForm>(window::variantResults, context_);
}

ControlledBranchesForm::ControlledBranchesForm(Shell& shell, Context& context) : Form(shell, "Ветви", Modal) {
    RegisterTable& name_r = context.tables.name_r;
    // One branch takes the same place in all three lists, so a row of the grid reads as ID, start
    // and end. The button clears the three lists together, which keeps them in step.
    const Lists lists{registers::controlledIds, registers::controlledStarts, registers::controlledEnds};
    setContent(column({label("Контролируемые ветви").asTitle(),
                       listGrid(*this, name_r, lists, {"ID", "Начало", "Конец"}),
                       row({clearButton(*this, name_r, lists), stretch()})}));
}

SmallFactorsForm::SmallFactorsForm(Shell& shell, Context& context) : Form(shell, "Малые факторы", Modal) {
    RegisterTable& name_r = context.tables.name_r;
    const Lists levels(registers::smallFactors.begin(), registers::smallFactors.end());
    // The inner function is called after the constructor has returned, so it takes `level` by
    // value; `name_r` refers to the context's table and may be kept by reference. Levels count
    // from 0 and control names from 1: level 0 is "imbalance1" and belongs to the column headed
    // "1".
    const auto imbalance = [&](int level) -> Control& {
        return display([&name_r, level] { return smallFactorImbalance(name_r, level); }, "9999999")
            .named(QString("imbalance%1").arg(level + 1));
    };
    setContent(column({label("Суммарные и по районам в кВт").asTitle(),
                       listGrid(*this, name_r, levels, {"1", "2", "3"}),
                       group("Небалансы", {row({imbalance(0), imbalance(1), imbalance(2)})}),
                       row({clearButton(*this, name_r, levels), stretch()})}));
}

VariantResultsForm::VariantResultsForm(Shell& shell, Context& context)
    : Form(shell, "Результаты вариантных расчетов", Modal) {
    Table<VariantRun>& nxpe = context.tables.nxpe;
    Grid<VariantRun>& runs = grid(nxpe);
    runs.setVisibleRows(16);
    runs.column("Вар-т", &VariantRun::n_ras, "999");
    runs.column("Рсум", &VariantRun::p_sum, "999999.99");
    // The columns are bound by field name: k = 2 gives the heading "Р2,МВт" and the field `p2`.
    // `VariantRun` must have such a field for each group up to `nodeGroupCount`.
    for (int k = 1; k <= nodeGroupCount; ++k)
        runs.column(QString("Р%1,МВт").arg(k), QString("p%1").arg(k), "99999.99");
    runs.column("dP-нагр", &VariantRun::dp_load, "9999.999");
    runs.column("dP-xx", &VariantRun::dp_xx, "999.999");
    for (int i = 1; i <= shownFlows; ++i)
        runs.column(QString("Поток%1").arg(i), QString("pt%1").arg(i), "9999.99");

    // The report is put together at the press of the button, so it reflects deletions made in the
    // grid before.
    const auto print = [this, &context] { user().preview(variantReport(context), Preview::NotWaiting); };
    const auto clear = [this, &nxpe] {
        if (user().agrees({"Удалить все записи?"}))
            nxpe.clear();
    };
    // Deleting the current run takes effect without a question, unlike clearing the whole table.
    setContent(column({runs, row({"Количество вариантов", display([&nxpe] { return nxpe.count(); }, "99999"),
                                  stretch(), button("Печать", print), button("Очистить", clear),
                                  button("Удалить", [&runs] { runs.deleteCurrent(); })})}));
}

} // namespace tiz::tizoc
