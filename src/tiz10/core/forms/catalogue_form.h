#pragma once

#include "platform/base/text.h"
#include "platform/ui/form.h"
#include "platform/ui/grid.h"
#include "tiz10/core/context.h"

namespace tiz::tiz10 {

/// What the catalogues of wires and of transformers share: a list, and beside it fields that edit a draft of
/// the current row until the user saves it.
template <class Row>
class CatalogueForm : public Form {
protected:
    /// What the program remembers of the catalogue.
    struct Memory {
        QString& mark;                 ///< the mark last shown, which new diagram sections get
        int& listRows;                 ///< the size of the section editors' drop-down lists
        int Settings::*storedListRows; ///< and its place in the settings record
    };

    CatalogueForm(Shell& shell, const QString& title, Context& context, Table<Row>& table, Memory memory)
        : Form(shell, title, OnTop), table_(table), list_(grid(table)), settings_(context.tables.comm_inf),
          memory_(memory) {
        list_.alternateSorting(&context.preferences.p_indx);
        list_.setVisibleRows(14);
        list_.onCurrent([this] { showCurrent(); });
    }

    /// A sortable column that is edited through the fields.
    template <class T>
    void addColumn(const QString& heading, T Row::*member) {
        list_.column(heading, member).readOnly().sortable().onClick([this](RowId) { showCurrent(); });
    }

    /// The numbers of the draft stand in a column, so all are equally wide.
    Control& numberField(Binding value, Mask mask) { return field(std::move(value), mask).width(8); }

    Control& listRowsField() {
        return row({"Количество строк в выпадающем списке справочника.",
                    field(&memory_.listRows, "99").range(0, 99), stretch()});
    }

    /// `blank` makes the row that is added; `save` is the last button.
    Control& buttons(const QString& addTip, std::function<Row()> blank, Control& save) {
        const auto hasRow = [this] { return list_.current() != noRow; };
        return row({
            button("Добавить строку", [this, blank] { list_.append(blank()); }).tip(addTip),
            button("Копировать строку", [this] { list_.copyCurrent(); })
                .tip("Копировать запись")
                .enabledWhen(hasRow),
            button("Удалить строку", [this] { deleteCurrent(); }).tip("Удалить запись").enabledWhen(hasRow),
            stretch(),
            save.enabledWhen(hasRow),
        });
    }

    /// Stores the draft, all but the ticks, which are edited in the list.
    void saveDraft(std::initializer_list<bool Row::*> ticks) {
        Row& stored = table_.edit(list_.current());
        for (bool Row::*tick : ticks)
            draft_.*tick = stored.*tick;
        stored = draft_;
    }

    Table<Row>& table_;
    Grid<Row>& list_;
    Row draft_;

private:
    void showCurrent() {
        draft_ = *list_.currentRow();
        onEdit();
    }

    void deleteCurrent() {
        list_.deleteCurrent();
        showCurrent();
    }

    void onEdit() override {
        if (!draft_.name.isEmpty())
            memory_.mark = trimRight(draft_.name);
    }

    void onClose() override {
        if (settings_[settingsRecord].*memory_.storedListRows != memory_.listRows)
            settings_.edit(settingsRecord).*memory_.storedListRows = memory_.listRows;
    }

    Table<Settings>& settings_;
    Memory memory_;
};

} // namespace tiz::tiz10
