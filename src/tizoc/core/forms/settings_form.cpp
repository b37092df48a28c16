/*
 * Shows the settings record as three tabs with one check box below them. The page builders bind
 * entries to a single record through `settings_`, while two check boxes, for `pmodfy` and `perr`,
 * write straight to flags in the context. Activation and editing both end in `applySettings`,
 * which carries the record over to what the calculations use. The counts, the file path and the
 * start note are passed as functions, so their values are read when asked for.
 */
#include "tizoc/core/forms/settings_form.h"

#include "platform/base/files.h"
#include "tizoc/core/settings.h"

namespace tiz::tizoc {

namespace {

/// Of the number fields that have no mask, in digits.
constexpr int numberWidth = 8;

} // namespace

// The page builders run inside this body and use both members, so these must be set in the
// initialiser list. The context is held by reference and has to outlive the window.
SettingsForm::SettingsForm(Shell& shell, Context& context)
    : Form(shell, "Общая информация для расчета"), context_(context),
      settings_(context.tables.comm_inf, settingsRecord) {
    setPlace(Qt::AlignRight | Qt::AlignTop);
    setContent(column({
        pages({{"Потери энергии", lossesPage()},
               {"Схема сети", schemePage()},
               {"Расчет режима", powerFlowPage()}}),
        checkBox("Запрет изменения схемы сети", &context.scheme.pmodfy),
    }));
}

Control& SettingsForm::lossesPage() {
    // The width is set whatever the mask, so an entry masked "9.99" is as wide as one without a
    // mask.
    const auto number = [this](double Settings::*member, Mask mask = {}) -> Control& {
        return field(settings_(member), mask).width(numberWidth);
    };
    return column({
        row({"Расчет за", dropDown(monthNames(), settings_(&Settings::mec_top)).visibleItems(wholeYear),
             spinner(settings_(&Settings::nom_god), min_god, max_god), "г.", stretch()}),
        fields({
            {"Коэффициент заполнения графика", number(&Settings::kzgr)},
            {"Тангенс \"Фи\" ", number(&Settings::tg, "9.99")},
            {"Относительное потребление выходного дня", number(&Settings::k_free, "9.99")},
            {"Среднемесячная температура воздуха, град.", number(&Settings::t_sr, "999.9")},
        }),
        group("Доп. потери в нерасчетных режимах, тыс.кВт·ч",
              {row({"В линиях", number(&Settings::wp_lin), "В тр-рах", number(&Settings::wp_tran),
                    "Хол. хода", number(&Settings::wp_xx)})}),
        stretch(),
    });
}

Control& SettingsForm::schemePage() {
    const auto factor = [this](double Settings::*member) -> Control& {
        return field(settings_(member)).width(numberWidth);
    };
    // The inner function refers to the table itself, not to a copy, so it gives the current number
    // of rows. It stays valid after this helper returns, for as long as the tables live.
    const auto count = [this](const TableBase& table) -> Control& {
        return display([&table] { return table.count(); }, "9999").width(numberWidth);
    };
    return column({
        row({"Файл данных",
             display([this] { return shownPath(settings_->sxema); }).named("sxema").width(46)}),
        fields({
            {"Всего узлов", count(context_.tables.uzl), "Всего ветвей", count(context_.tables.vtv)},
            {"Коррекция нагрузок:  активных", factor(&Settings::korr_pl), "реактивных",
             factor(&Settings::korr_ql)},
            {"Коррекция генераций: активных", factor(&Settings::korr_pg), "реактивных",
             factor(&Settings::korr_qg)},
        }),
        fields({
            {"Объект", field(settings_(&Settings::name_exp)).width(42)},
            {"Район по погоде", field(settings_(&Settings::nrn)).width(3)},
        }),
        stretch(),
    });
}

Control& SettingsForm::powerFlowPage() {
    // Chooses the text by `cle_uzl` at each call: set, it speaks of nominal voltages and zero
    // angles, otherwise of the working ones. A string made once here would not follow the check
    // box.
    const auto startNote = [this] {
        return QString(settings_->cle_uzl ? "(по номинальным напряжениям и нулевым углам)"
                                          : "(по рабочим напряжениям и углам)");
    };
    return column({
        fields({
            {"Задание опорных узлов при Qmax-Qmin >",
             field(settings_(&Settings::max_qreg), "999999").width(6).onChange([this] {
                 // The correction gets the whole record for editing, not just the new limit, so it
                 // can change it in place.
                 correctReactiveRange(settings_.edit());
             }),
             "Мвар"},
            {"Максимальный небаланс при расчете УР, МВт",
             field(settings_(&Settings::max_neb), "99.9").width(6)},
            {"Максимальное количество итераций при расчете УР",
             field(settings_(&Settings::iter_ur), "99")
                 .width(6)
                 .tip(
                     "Увеличьте, если возникает сообщение \"УР не сошелся за отведенное количество итерраций\"")},
        }),
        checkBox("Добавление опорных и БУ при невозможности расчета УР", settings_(&Settings::priz_bu))
            .tip("После успешного расчета режима - запишите его, снимите галочку и проведите расчет снова"),
        checkBox("Игнорировать результаты записанного режима", settings_(&Settings::cle_uzl))
            .tip(
                "Поставьте галочку при первоначальном расчете или при случайно записанном \"плохом режиме\""),
        liveLabel(startNote).colour(QColor(Qt::darkGray)),
        checkBox("Выводить информацию о ходе расчета", &context_.calculation.perr),
        checkBox("Расчет без учета потерь в изоляции КЛ", settings_(&Settings::print_s)),
        stretch(),
    });
}

// Calculations such as `loadsFromEnergies` read the context's options and period, not this record,
// so the two must agree before the user goes on.
void SettingsForm::onActivate() {
    applySettings(context_);
}

// Applies the whole record again, whichever entry changed.
void SettingsForm::onEdit() {
    applySettings(context_);
}

} // namespace tiz::tizoc
