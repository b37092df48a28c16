/*
 * Opens a modal window with one row per month, whose energy figures are read from and written to
 * the caller's table. A local table supplies the month names, and its row ids select the caller's
 * records. The button reports through a flag that the opening function returns.
 */
#include "shared/forms/monthly_supply_form.h"

#include "platform/tables/columns.h"
#include "platform/ui/grid.h"
#include "platform/ui/shell.h"
#include "shared/forms/shared_windows.h"
#include "shared/months.h"

namespace tiz {
namespace {

struct Month {
    QString name;
    int number = 0; ///< also the id of this row, and of the record that holds its supply

    void declare(Columns& list) const { COLUMNS(list, number); }
};

class MonthlySupplyForm : public Form {
public:
    MonthlySupplyForm(Shell& shell, TableBase& table, const Column& supply, bool& pmec12)
        : Form(shell, "Отпуск в сеть", Modal | OnTop) {
        // Added in calendar order, so that row ids match month numbers: a figure is read by
        // `number` but stored by row id, and both must name the same record.
        for (int month = 1; month <= monthsOfYear; ++month)
            months_.append({monthCaption(month), month});

        // The flag is set here alone, so closing the window another way leaves it false.
        const auto derive = [this, &pmec12] {
            pmec12 = true;
            close();
        };
        setContent(
            column({supplyList(table, supply), button("Рассчитать потери для предыдущих месяцев", derive)}));
    }

private:
    Control& supplyList(TableBase& table, const Column& supply) {
        Grid<Month>& list = grid(months_);
        list.computed("", &Month::name).width(16);
        list.editable(
                "Энергия, мВтч",
                [&](const Month& month) { return table.value(month.number, supply).toDouble(); },
                [&](RowId month, double energy) { table.setValue(month, supply, energy); }, "99999999.999")
            .width(18);
        list.skipFirstColumn();
        list.hideRecordMarker();
        list.setVisibleRows(monthsOfYear);
        return list;
    }

    Table<Month> months_;
};

} // namespace

bool askMonthlySupply(Shell& shell, TableBase& table, const Column& supply) {
    bool pmec12 = false;
    shell.open<MonthlySupplyForm>(shared::window::monthlySupply, table, supply, pmec12);
    return pmec12;
}

} // namespace tiz
