/*
 * Shows three pages: switches, colours with legends, and mouse hints. The switches, the navigation
 * width and the line colours belong to places in the register table name_r_, so a choice is
 * written there directly and there is no save step. The switches and the width then have the open
 * diagram refreshed. The node and transformer legends are samples in colours written out in the
 * code.
 */
#include "tizoc/diagram/forms/display_settings_form.h"

#include "platform/diagram/forms/legend_sample.h"
#include "platform/diagram/forms/scene_painter.h"
#include "platform/diagram/forms/settings_parts.h"
#include "platform/ui/row_ref.h"
#include "platform/ui/shell.h"
#include "tizoc/core/forms/register_binding.h"

namespace tiz::tizoc {

using namespace diagram;

// name_r_ is read through the member diagram_ because the parameter is empty after the move; this
// relies on diagram_ being declared before name_r_.
DisplaySettingsForm::DisplaySettingsForm(Shell& shell, std::shared_ptr<NetworkDiagram> diagram)
    : Form(shell, "Настройка отображения", OnTop), diagram_(std::move(diagram)),
      name_r_(diagram_->context().tables.name_r) {
    setContent(pages({{"Отображение", switches()},
                      {"Обозначения", row({lineColours(), column({nodeLegend(), regimeLegend()})})},
                      {"Подсказка", mouseHints(*this)}}));
}

Control& DisplaySettingsForm::tick(const QString& caption, Shown flag) {
    // The numeric value of the flag is its place in the register, so renumbering Shown would tie
    // the boxes to other stored switches.
    return checkBox(caption, bindPlace(name_r_, registers::displayFlags, static_cast<int>(flag)))
        .onChange([this] { diagram_->refresh(); });
}

Control& DisplaySettingsForm::switches() {
    return column({
        label("Отображение режимных и схемных параметров").asTitle(),
        tick("Названия узлов", Shown::NodeNames).tip("Выводить названия или нумерацию узлов"),
        tick("Напряжения узлов, кВ", Shown::Voltages),
        tick("Генерации узлов, МВТ (мвар)", Shown::Generations),
        tick("Нагрузки узлов, МВТ (мвар)", Shown::Loads),
        tick("Марка линий", Shown::Marks),
        tick("Токи по линиям, А", Shown::Currents),
        tick("Перетоки по линиям, МВТ (мвар)", Shown::Flows),
        tick("Потери по линиям, КВТ (квар)", Shown::Losses).tip("Выводить потери в линиях и трансформаторах"),
        tick("В виде энергий, тыс. мвтч", Shown::Energies)
            .tip("Отображать информацию о нагрузках и перетоках в виде энергий"),
        tick("Параметры линий, Ом (мкСим)", Shown::Impedances).tip("Выводить параметры линий (R, X)"),
        tick("Коэффициент трансформации", Shown::Ratios),
        fields({{"Ширина окна навигации, пикс.",
                 spinner(bindPlace(name_r_, registers::miniMapWidth), 100, 500, 10).onChange([this] {
                     diagram_->refresh();
                 })}}),
        stretch(),
    });
}

Control& DisplaySettingsForm::colourChoice(const QString& caption, int place) {
    // Read afresh at each call, so the chooser starts from the stored colour and the button can
    // show a new one.
    const auto current = [this, place] { return toQColor(registers::lineColours.get(name_r_, place)); };
    const auto choose = [this, place, current] {
        // A cancelled choice leaves the register alone, and so does black. The test is made after
        // conversion, so a shade that toColour() turns into c_black is turned down as well.
        if (const auto chosen = shell().chooseColour(current()); chosen && toColour(*chosen) != c_black)
            registers::lineColours.set(name_r_, place, toColour(*chosen));
    };
    return button(caption, choose).colour(current).bold();
}

Control& DisplaySettingsForm::lineColours() {
    Items buttons;
    // The place is the number of buttons so far plus one: "6-20 кВ" gets 1, "110 кВ" gets 4 and
    // "ВЛ отключена" gets 10. The order of the captions is thus the order of the stored colours.
    for (const char* caption : {"6-20 кВ", "35 кВ", "60 кВ", "110 кВ", "150 кВ", "220 кВ", "330 кВ", "500 кВ",
                                "750 кВ", "ВЛ отключена"})
        buttons.emplace_back(colourChoice(caption, static_cast<int>(buttons.size()) + 1));
    return group("Напряжения  (цветовая гамма)", buttons);
}

Control& DisplaySettingsForm::nodeLegend() {
    const auto entry = [this](Colour colour, const QString& text) {
        return Items{custom(nodeSample(colour)), label(text)};
    };
    return group("Схемные-обозначения узлов",
                 {fields({entry(c_red, "- Балансирующий "), entry(c_hblue, "- Опорный "),
                          entry(c_green, "- Генераторный "), entry(c_yellow, "- Межсистемный перетоки")})});
}

Control& DisplaySettingsForm::regimeLegend() {
    const auto entry = [this](Colour colour, const QString& text) {
        return Items{custom(lineSample({colour, 4})), label(text)};
    };
    // The percentages are captions only; no loading is computed or compared here.
    Control& loading =
        fields({entry(c_hblue, "- менее  5%"), entry(c_green, "- менее  20%"), entry(c_gray, "- в норме"),
                entry(c_red, "- более  100%"), entry(c_yellow, "- более  140%")});
    return group("Режимные",
                 {row({densityLegend(*this), group(" Загрузка трансформатора", {loading, stretch()})})});
}

} // namespace tiz::tizoc
