/*
 * Builds the list of regimes that two windows share. SavedRegimesForm passes a handler to react to
 * clicks, while ComparisonForm passes none and reads the current row when one of its buttons is
 * pressed.
 */
#include "tizoc/results/forms/regime_list.h"

namespace tiz::tizoc {

Grid<SavedRegime>& regimeList(Form& form, Table<SavedRegime>& menu_reg,
                              const std::function<void(RowId)>& onClick) {
    Grid<SavedRegime>& list = form.grid(menu_reg);
    list.column("Режим", &SavedRegime::n_reg).width(5).onClick(onClick);
    list.column("Название режима", &SavedRegime::nazv_reg).width(30).onClick(onClick);
    list.column("Время записи", &SavedRegime::data_time).width(16).onClick(onClick);
    list.column("Схема", &SavedRegime::sxema_reg).width(45).asPath().onClick(onClick);
    list.readOnly();
    return list;
}

} // namespace tiz::tizoc
