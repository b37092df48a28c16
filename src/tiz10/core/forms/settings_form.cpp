#include "tiz10/core/forms/settings_form.h"

#include "platform/base/files.h"
#include "tiz10/core/context.h"
#include "tiz10/core/settings.h"

namespace tiz::tiz10 {

SettingsForm::SettingsForm(Shell& shell, Context& context)
    : Form(shell, "Информация о расчетном периоде", NoCloseBox), context_(context),
      settings_(context.tables.comm_inf, settingsRecord) {
    setContent(pages({{"Основные параметры", mainPage()}, {"Дополнительные параметры", additionalPage()}}));
    setPlace(Qt::AlignRight | Qt::AlignTop);
}

Control& SettingsForm::mainPage() {
    return column({
        row({"Расчетный период",
             dropDown(monthNames(), settings_(&Settings::mec_top)).visibleItems(wholeYear),
             spinner(settings_(&Settings::nom_god), min_god, max_god), label("года"), stretch()}),
        fields({
            {"Относительное потребление выходного дня", field(settings_(&Settings::k_free), "9.99")},
            {"Среднемесячная температура воздуха, град.", field(settings_(&Settings::t_sr), "999.9")},
        }),
        checkBox("Печать предупреждений", settings_(&Settings::k_ann)),
        checkBox("Расчет без учета потерь в изоляции КЛ", settings_(&Settings::kprint)),
        stretch(),
        display([this] { return shownPath(settings_->name_bd); })
            .named("name_bd")
            .placeholder("Последний сохраненный или загруженный набор данных"),
    });
}

Control& SettingsForm::additionalPage() {
    Options& options = context_.options;
    const auto graphOption = [this](const QString& caption, int kind) -> Control& {
        return radio(caption, settings_(&Settings::grafik), kind)
            .tip("Используется для определения коэффициента формы");
    };
    const auto serviceField = [this](double Settings::*coefficient, const QString& tip) -> Control& {
        return field(settings_(coefficient), "99.999").tip(tip).visibleWhen([this] {
            return inServiceMode(*settings_);
        });
    };
    return column({
        checkBox("Расчет без учета балансовой принадлежности", &options.pr_bal),
        checkBox("Расчет без учета транзитных перетоков", &options.p_tranz),
        checkBox("Расчет потерь напряжения по среднему режиму", &options.p_srdu),
        row({label("График:"), graphOption("Активной мощности", GraphKind::ActivePower),
             graphOption("Тока", GraphKind::Current), stretch()}),
        row({"Коэффициент коррекции нагрузки",
             field(&options.pk_nagr, Mask::notNegative("99.999")).range(0.001, 99.999), stretch(),
             serviceField(&Settings::k_px, "Коррекция потерь холостого хода"),
             serviceField(&Settings::k_pn, "Коррекция нагрузочных потерь")}),
        row({"Организация", field(settings_(&Settings::name_exp))}),
    });
}

void SettingsForm::onActivate() {
    readSettings(context_);
}

void SettingsForm::onEdit() {
    readSettings(context_);
}

} // namespace tiz::tiz10
