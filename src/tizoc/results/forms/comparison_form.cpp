#include "tizoc/results/forms/comparison_form.h"

#include "tizoc/core/context.h"
#include "tizoc/results/forms/regime_list.h"
#include "tizoc/results/regimes/comparison.h"
#include "tizoc/results/regimes/saved_regimes.h"

namespace tiz::tizoc {
namespace {

/// Adds a parameter's check box to a line, and its tolerance or an empty place.
template <class Row>
void addParameter(Form& form, Items& line, Parameter<Row>& parameter) {
    line.push_back(form.checkBox(parameter.caption, &parameter.diff_par));
    if (parameter.isCode())
        line.push_back("");
    else
        line.push_back(form.field(&parameter.diff_range, "9999.99").named(parameter.caption + " ±"));
}

enum class Columns { Two, One };

/// The parameters in two columns of equal length, or in one that lists them in the same order, line by line.
template <class Row>
Control& parameterBox(Form& form, const QString& title, Parameters<Row>& parameters, Columns columns) {
    const std::size_t half = parameters.size() / 2;
    std::vector<Items> lines;
    for (std::size_t place = 0; place < half; ++place) {
        lines.emplace_back();
        addParameter(form, lines.back(), parameters[place]);
        if (columns == Columns::Two)
            lines.back().push_back(form.label("").width(2));
        else
            lines.emplace_back();
        addParameter(form, lines.back(), parameters[half + place]);
    }
    return form.group(title, {form.fields(lines), form.stretch()});
}

} // namespace

ComparisonForm::ComparisonForm(Shell& shell, Context& context, ComparisonChoices& choices)
    : Form(shell, "Сравнение режимов", OnTop), list_(regimeList(*this, context.tables.menu_reg)),
      first_(namedRegime(context.tables, baseRegime)), second_(namedRegime(context.tables, 1)) {
    list_.setVisibleRows(6);
    // The branches in one column beside the choice of regimes and the nodes, so that the form fits a screen
    // at 125 % scaling.
    Control& regimesAndNodes = column({
        fields({
            {chooser("Первый режим  >>", first_).tip("Выберите первый режим для сравнения"), nameOf(first_)},
            {chooser("Второй режим  >>", second_), nameOf(second_)},
        }),
        note("Выберите необходимые параметры и задайте диапазон чувствительности для сравнения"),
        parameterBox(*this, "Узлы", choices.nodes, Columns::Two),
    });
    setContent(column({
        list_,
        row({regimesAndNodes, parameterBox(*this, "Ветви", choices.branches, Columns::One)}),
        row({stretch(), button("СРАВНИТЬ РЕЖИМЫ",
                               [this, &context, &choices] { diffxls(context, first_, second_, choices); })
                            .primary()}),
    }));
}

Control& ComparisonForm::chooser(const QString& caption, NamedRegime& side) {
    return button(caption, [this, &side] {
        if (const RowRef<SavedRegime> regime = list_.currentRow(); regime.exists())
            side = {regime->n_reg, regime->nazv_reg.trimmed()};
    });
}

Control& ComparisonForm::nameOf(const NamedRegime& side) {
    return liveLabel([&side] { return side.name; }).primary();
}

} // namespace tiz::tizoc
