/*
 * Collects how the current supply centre is fed and turns it into the resistance and reactance of
 * the network behind its bus. The controls are bound to the centre's row through `centre_`, and
 * `estimate()` hands that same row to the calculation, which overwrites the two impedance fields.
 * The fault current is then derived from the new impedances and kept in the form.
 */
#include "tiz10/entry/forms/short_circuit_form.h"

#include "tiz10/core/context.h"
#include "tiz10/entry/short_circuit.h"

namespace tiz::tiz10 {

ShortCircuitForm::ShortCircuitForm(Shell& shell, Context& context)
    : EntryForm(shell, context, context.current, "Данные для расчета токов КЗ", Modal | OnTop),
      centre_(rowAt(context.tables.zentr, Level::Centre)) {
    // The current shown is bound to `faultCurrent_`: it starts at 0 and changes only on a
    // successful estimate. Typing R or X by hand leaves it as it was, and pressing the button
    // replaces typed values.
    setContent(column({
        note(
            "1. Для ориентировочного определения сопротивления внешней сети задайте требуемые параметры ЦП и "
            "нажмите РАСЧИТАТЬ ПАРАМЕТРЫ"),
        row({supplyScheme(), supplyData()}),
        row({button("Рассчитать параметры", [this] { estimate(); }).primary(), stretch()}),
        note("2. Если известны точные значения сопротивления - задайте их.   Сопротивления приведены к "
             "номинальному напряжению ЦП"),
        fields({
            {"Расчетные параметры внешней сети, Ом:", row({"R=", field(centre_(&Centre::r_vn), "999.9999"),
                                                           "X=", field(centre_(&Centre::x_vn), "999.9999")})},
            {"Расчетное значение ТКЗ на шинах ЦП, кА", display(&faultCurrent_, "999.99")},
        }),
    }));
}

Control& ShortCircuitForm::supplyScheme() {
    const Binding scheme = centre_(&Centre::nsx);
    return group("Схема электроснабжения ЦП",
                 {radio("Генераторное напряжение", scheme, SupplyScheme::GeneratorVoltage),
                  radio("Двухобмоточный тр-р", scheme, SupplyScheme::TwoWinding),
                  radio("Трехобмоточный тр-р", scheme, SupplyScheme::ThreeWinding).valid([this](int) {
                      // Depends on the voltage code chosen in `supplyData()`: code 1 (35 kV)
                      // refuses this choice, codes 2 and 3 (110 and 220 kV) allow it.
                      return allowsThreeWindings(*centre_);
                  })});
}

Control& ShortCircuitForm::supplyData() {
    // Shown for the two transformer schemes only, because at generator voltage the estimate uses
    // the source impedance alone and reads none of these values.
    return fields({
                      {"Высшее напряжение ЦП, кВ", radioRow({"35", "110", "220"}, centre_(&Centre::uvn))},
                      {"Расстояние до ближайшего источника энергии,  км ",
                       field(centre_(&Centre::dlgen), Mask::notNegative())},
                      {"Суммарная мощность тр-ров ЦП, МВА",
                       field(centre_(&Centre::ssum_tr), Mask::notNegative())},
                  })
        .keepPlace()
        .visibleWhen([this] { return centre_->nsx > SupplyScheme::GeneratorVoltage; });
}

void ShortCircuitForm::estimate() {
    // On false neither the impedances nor the displayed current has changed. At generator voltage
    // with a 10 kV centre, R = 0.01 and X = 0.1 give 0.573 * 10 / 0.1005, about 57 kA.
    if (estimateExternalNetwork(centre_.edit()))
        faultCurrent_ = busFaultCurrent(*centre_);
    else
        user().notice("Задайте схему электроснабжения и суммарную мощность тр-ров ЦП");
}

} // namespace tiz::tiz10
