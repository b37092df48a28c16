/*
 * Shows the wire and transformer catalogues in grids filtered by voltage class. The base template
 * makes the grid and its filter; a derived constructor then adds the columns and calls arrange()
 * last, passing the figures to show beneath. The class chosen in the drop-down drives the filter,
 * the class of a new entry and the transformer's shunt figures.
 */
#include "tizoc/core/forms/catalogue_forms.h"

#include "tizoc/core/branches/catalogues.h"
#include "tizoc/core/branches/insulation.h"
#include "tizoc/core/editing.h"
#include "tizoc/core/forms/grid_parts.h"

namespace tiz::tizoc {

template <class Entry>
CatalogueForm<Entry>::CatalogueForm(Shell& shell, Context& context, const QString& title,
                                    Table<Entry>& catalogue)
    : Form(shell, title, OnTop), grid_(sortableGrid(*this, context, catalogue)) {
    // The filter reads class_ through this, so it follows the drop-down that arrange() binds to
    // the same member.
    grid_.showWhere([this](const Entry& entry) { return sameClass(entry.unom, class_); });
    grid_.setVisibleRows(14);
}

template <class Entry>
void CatalogueForm<Entry>::arrange(Control& figures) {
    // The entry takes the class on display; with any other the filter would hide it as soon as it
    // was added.
    const auto add = [this] {
        Entry entry;
        entry.unom = class_;
        grid_.append(entry);
    };
    setContent(column({
        row({"Класс напряжения, кВ", dropDown(pukl(), &class_).visibleItems(int(pukl().size())), stretch()}),
        grid_,
        figures,
        row({button("Добавить", add), button("Копия", [this] { grid_.copyCurrent(); }),
             button("Удалить", [this] { grid_.deleteCurrent(); }), stretch()}),
    }));
}

WireCatalogueForm::WireCatalogueForm(Shell& shell, Context& context)
    : CatalogueForm(shell, context, "Параметры линий (проводов)", context.tables.kat_lines),
      kat_lines_(context.tables.kat_lines) {
    grid_.column("Провод", &Wire::name).width(18).sortable();
    grid_.column("Сечение", &Wire::s_prov, Mask::notNegative()).width(7).sortable();
    grid_.column("КЛ", &Wire::kl).sortable().tip("Признак кабельной линииэ");
    grid_.column("R, Ом/км", &Wire::zr, Mask::notNegative("99.9999"));
    grid_.column("X, Ом/км", &Wire::zx, "99.9999");
    grid_.column("В,мкСим", &Wire::bx, Mask::notNegative("9999.999"));
    grid_.column("Изоляция", &Wire::izol, Mask::notNegative("999.9999"))
        .tip("Удельные потери в изоляции КЛ, кВт/км");
    grid_.sortBy(&Wire::s_prov);

    // Takes a pointer to a member so that one display serves R, X and B. The member is selected
    // before the multiplication: 0.2 Ом/км over a length of 2.5 km shows 0.5. The product is only
    // displayed, and the catalogue keeps the value per kilometre.
    const auto overLength = [this](double Wire::*perKm) -> Control& {
        return display([this, perKm] { return length_ * (*grid_.currentRow()).*perKm; }, "99999.999");
    };
    arrange(row({"Длина, км", field(&length_, "999.9").range(0, 999.9), "R", overLength(&Wire::zr), "X",
                 overLength(&Wire::zx), "B", overLength(&Wire::bx), stretch()}));
}

// Works on the table rather than the grid, so wires of classes that the filter hides are covered
// too.
void WireCatalogueForm::onClose() {
    changeAll(kat_lines_, fillInsulationLosses);
}

TransformerCatalogueForm::TransformerCatalogueForm(Shell& shell, Context& context)
    : CatalogueForm(shell, context, "Параметры трансформаторов ", context.tables.kat_tr) {
    grid_.column("Марка", &TransformerType::name).width(24).sortable();
    grid_.column("S, KBA", &TransformerType::s_tr, Mask::notNegative()).width(8).sortable();
    grid_.column("R, Ом", &TransformerType::r_t, Mask::notNegative("9999.999"));
    grid_.column("X, Ом", &TransformerType::x_t, "9999.999");
    grid_.column("Px, кВт", &TransformerType::px, Mask::notNegative("9999.99"));
    grid_.column("Qx,квар", &TransformerType::qx, Mask::notNegative("99999.99"));
    grid_.sortBy(&TransformerType::name);

    // The shunt is computed from the current entry and the voltage of the chosen class each time
    // it is displayed, and nothing is written back to the catalogue.
    const auto shunt = [this](double Shunt::*part) -> Control& {
        return display([this, part] { return shuntOf(*grid_.currentRow(), classVoltage(class_)).*part; },
                       "999999.99");
    };
    arrange(row({"Gш, мкСим", shunt(&Shunt::g), "Вш, мкСим", shunt(&Shunt::b), stretch()}));
}

} // namespace tiz::tizoc
