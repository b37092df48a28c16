/*
 * Turns a stored method number into its Russian name.
 */
#include "tizoc/core/loss_method.h"

#include <QStringList>

namespace tiz::tizoc {

QString nazv_met(LossMethod method) {
    static const QStringList names{
        "наибольших потерь",
        "средних нагрузок",
        "расчетных суток",
        "наибольших потерь по типовым схемам",
        "cредних нагрузок по типовым схемам",
        "cредних нагрузок с учетом реверсивных перетоков",
        "cредних нагрузок с учетом отключений оборудования",
        "прямого расчета по данным ТИ",
        "cредних нагрузок без учета транзитных перетоков",
        ": Обычный расчет УР",
    };
    // Methods count from 1 and the list from 0: number 3 takes entry 2, "расчетных суток". Outside
    // the list, as for 0, `value` gives an empty string.
    return names.value(int(method) - 1);
}

} // namespace tiz::tizoc
