#include "tiz10/diagram/forms/display_settings_form.h"

#include "platform/diagram/forms/legend_sample.h"
#include "platform/diagram/forms/settings_parts.h"
#include "platform/ui/row_ref.h"
#include "tiz10/core/context.h"
#include "tiz10/diagram/scene/feeder_scene.h"
#include "tiz10/diagram/scheme_diagram.h"

namespace tiz::tiz10 {

using namespace diagram;

namespace {

QWidget* transformerSample(TransformerSymbol symbol) {
    return pictureSample(symbolName(symbol), {18, 45});
}

QWidget* wireSample(Colour colour) {
    return lineSample({colour, 3});
}

} // namespace

DisplaySettingsForm::DisplaySettingsForm(Shell& shell, std::shared_ptr<SchemeDiagram> diagram)
    : Form(shell, "Настройка отображения", OnTop), diagram_(std::move(diagram)) {
    setContent(pages({{"Отображение", switches()},
                      {"Обозначения", row({regimeLegend(), schemeLegend()})},
                      {"Подсказка", mouseHints(*this)}}));
}

Control& DisplaySettingsForm::tick(const QString& caption, RowId record) {
    const RowRef<Settings> settings(diagram_->context().tables.comm_inf, record);
    return checkBox(caption, settings(&Settings::show_p)).onChange([this, record] {
        if (record < DisplayRecord::Flows || !diagram_->pred_sx())
            diagram_->refresh();
    });
}

Control& DisplaySettingsForm::switches() {
    using namespace DisplayRecord;
    const RowRef<Settings> map(diagram_->context().tables.comm_inf, MapWidth);
    return column({
        label("Отображение режимных и схемных параметров").asTitle(),
        tick("Названия узлов", NodeNames).tip("Выводить названия или нумерацию узлов"),
        tick("Напряжения узлов", NodeVoltages),
        tick("Марка линий", Marks),
        tick("Токи по линиям, А", Currents),
        tick("Названия линий", SectionNames),
        tick("Перетоки по линиям, кВт", Flows),
        tick("Потери по линиям, кВт", Losses),
        tick("В виде энергий, (тыс.) кВтч", AsEnergies),
        tick("Показать загрузку сети", Loading).tip("Отображать перегруженные и недогруженные элементы сети"),
        fields({{"Ширина окна навигации, пикс.",
                 spinner(map(&Settings::u_clr), 100, 500, 10).onChange([this] { diagram_->refresh(); })}}),
        note(
            "При неверном отображении материала провода или кабеля необходимо внести изменения в справочник проводов "),
        stretch(),
    });
}

Control& DisplaySettingsForm::regimeLegend() {
    const auto entry = [this](QWidget* sample, const QString& text) {
        return Items{custom(sample), label(text)};
    };
    Control& voltage =
        fields({entry(nodeSample(c_rose), "- выше +5%"), entry(nodeSample(c_red), "- выше +10%"),
                entry(nodeSample(c_blue), "- ниже -5%"), entry(nodeSample(c_hblue), "- ниже -10%")});
    Control& loading =
        fields({entry(transformerSample(TransformerSymbol::Idle), "- менее  5%"),
                entry(transformerSample(TransformerSymbol::LightlyLoaded), "- менее  20%"),
                entry(transformerSample(TransformerSymbol::Own), "- в норме"),
                entry(transformerSample(TransformerSymbol::Overloaded), "- более  100%"),
                entry(transformerSample(TransformerSymbol::HeavilyOverloaded), "- более  140%")});
    return column(
        {label("Режимные").asTitle(),
         row({column({densityLegend(*this), group("Отклонение напряжения в максимум нагрузки", {voltage})}),
              group(" Загрузка трансформатора", {loading})}),
         stretch()});
}

Control& DisplaySettingsForm::schemeLegend() {
    const auto entry = [this](QWidget* sample, const QString& text) {
        return Items{custom(sample), label(text)};
    };
    const auto pair = [this](TransformerSymbol first, TransformerSymbol second, const QString& text) {
        return Items{row({custom(transformerSample(first)), custom(transformerSample(second))}), label(text)};
    };
    Control& wires = fields({entry(wireSample(c_gray), "- алюминий"), entry(wireSample(c_brown), "- медь"),
                             entry(wireSample(c_blue), "- сталь")});
    Control& cables =
        fields({entry(wireSample(c_black), "- алюминий"), entry(wireSample(c_dgreen), "- медь")});
    return column({
        label("Схемные параметры").asTitle(),
        fields({pair(TransformerSymbol::ConsumersOrMetered, TransformerSymbol::ConsumersAndMetered,
                     "ТП на балансе абонента; учет на стороне ВН"),
                pair(TransformerSymbol::OwnOffAtHighSide, TransformerSymbol::OwnOffAtLowSide,
                     "ТП отключена по стороне ВН или НН"),
                entry(wireSample(c_rose), "Линия на балансе абонента"),
                entry(lineSample({c_gray, 1, LineStyle::DashDot}), "- линия отключена")}),
        row({group("Материал провода", {wires}), group("Материал кабеля", {cables})}),
        stretch(),
    });
}

} // namespace tiz::tiz10
