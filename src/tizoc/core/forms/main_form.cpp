/*
 * Builds the program's switchboard: three pages of buttons for data, calculations and results.
 * Most buttons only hand a window or command name to the shell, so this form does not depend on
 * the classes behind those names. Whether a button can be used is decided by conditions that look
 * at the open windows and at the path of the current data set. Entries that could make displayed
 * flows outdated close the flow viewer before they open anything. Loading, saving, the log and
 * archiving are called directly with the shared context.
 */
#include "tizoc/core/forms/main_form.h"

#include "platform/diagram/forms/window_names.h"
#include "platform/ui/shell.h"
#include "tizoc/core/archive.h"
#include "tizoc/core/forms/core_windows.h"
#include "tizoc/core/forms/later_windows.h"
#include "tizoc/core/reports.h"
#include "tizoc/core/settings.h"

#include <QFileInfo>

namespace tiz::tizoc {

namespace {

/// An hourly stage of the calculated-days method holds the loads of one hour only.
bool isStageFile(const QString& path) {
    // Looks at the file name alone and ignores case: "C:/net/Stup07.dat" counts as a stage, while
    // "C:/STUP/net.dat" does not, because there the letters stand only in the folder.
    return QFileInfo(path).fileName().contains("STUP", Qt::CaseInsensitive);
}

} // namespace

MainForm::MainForm(Shell& shell, Context& context) : Form(shell, "ТИЗ-ОС-нр"), context_(context) {
    setPlace(Qt::AlignLeft | Qt::AlignTop);
    // The condition covers all three pages at once, so nothing can be loaded, calculated or edited
    // from here while the diagram's viewer or editor is open. The buttons' own conditions apply on
    // top of it.
    setContent(pages({{"Данные", dataPage()}, {"Расчеты", calculationPage()}, {"Результаты", resultsPage()}})
                   .enabledWhen([&shell] {
                       return !shell.isOpen(diagram::window::viewer) &&
                              !shell.isOpen(diagram::window::editor);
                   }));
}

Control& MainForm::dataPage() {
    // Guards the buttons that replace or save the network while a table window is open on it. The
    // balance flags are opened under the name `branches` too, so the second test also covers them.
    const auto noEditor = [this] {
        return !shell().isOpen(window::nodes) && !shell().isOpen(window::branches);
    };
    return row({
        group("Сеть",
              {
                  button("Узлы", opens(window::nodes))
                      .icon("nodes")
                      .statusTip("Ввод информации об узлах")
                      .tip("Коррекция информации"),
                  button("Ветви", [this] { openBranchEditor(); })
                      .icon("branches")
                      .statusTip("Ввод информации о ветвях")
                      .tip("Коррекция информации"),
                  button("Схема сети", opensWithoutViewer(diagram::window::viewer)).icon("diagram"),
                  button("Редактор схемы", opensWithoutViewer(diagram::window::editor)).icon("rename"),
                  button("Обобщенные параметры сетей", opensWithoutViewer(window::summary)).icon("summary"),
              }),
        group(
            "Файлы",
            {
                button("Загрузить новые данные", [this] { load(DataSetPart::Network); })
                    .icon("load")
                    .statusTip("Загрузить БД из файла в рабочую область без изменения архива потерь")
                    .tip("из файла в рабочую область без изменения архива потерь")
                    .enabledWhen(noEditor),
                button("Загрузить данные c архивом потерь", [this] { load(DataSetPart::Everything); })
                    .icon("load_archive")
                    .statusTip(
                        "Загрузить БД из файла в рабочую область вместе с сохраненным архивом потерь и справочниками")
                    .tip("из файла в рабочую область с архивом потерь и справочниками"),
                button("Сохранить данные", [this] { saveDataSet(context_); })
                    .icon("save")
                    .statusTip("Сохранить БД из рабочей области в файл вместе с архивом и справочниками")
                    .tip("Из рабочей области в файл вместе с архивом и справочниками")
                    .enabledWhen(noEditor),
            }),
    });
}

Control& MainForm::calculationPage() {
    // Makes a button for a calculation that needs more than the loads of a single hour. The path
    // is read from the context when the condition is evaluated, not when the page is built, so the
    // button follows a newly loaded data set. Returning the control lets the caller go on with
    // icon and tips.
    const auto method = [this](const QString& caption, const QString& dialog) -> Control& {
        return button(caption, opensWithoutViewer(dialog)).enabledWhen([this] {
            return !isStageFile(context_.scheme.utable);
        });
    };
    // Buttons made without `method` stay available for a stage file: the plain power flow, the
    // balance data, the telemetry calculation and the corona losses.
    return row({
        group("Режим",
              {
                  button("Расчет установившегося режима", opens(window::powerFlow))
                      .icon("power_flow")
                      .statusTip("Расчет установившегося режима в сети")
                      .tip("Расчет установившегося режима"),
                  method("Вариантные расчеты", window::variants)
                      .icon("variants")
                      .statusTip("Расчет потерь вариантным методом для НХПЭ")
                      .tip("для расчета НХПЭ"),
                  button("Ввод данных для уточнения баланса", opens(window::balanceFlags)).icon("balance"),
              }),
        group("Потери электроэнергии",
              {
                  method("Метод наибольших потерь", window::maximumLosses)
                      .icon("peak_load")
                      .statusTip("Расчет потерь методом числа часов наибольших потерь")
                      .tip("число часов наибольших потерь"),
                  method("Метод средних нагрузок", window::averageLoads)
                      .icon("average_load")
                      .statusTip("Расчет потерь методом средних нагрузок")
                      .tip("средних нагрузок"),
                  method("Метод расчетных суток", window::calculatedDays)
                      .icon("daily_graph")
                      .statusTip("Расчет потерь методом расчетных суток для месяца")
                      .tip("расчетных суток для месяца"),
                  button("Прямой расчет по данным ТИ", opensWithoutViewer(window::hourlyTelemetry))
                      .icon("gauge"),
                  button("Расчет потерь на корону", [this] { openCorona(); })
                      .icon("lightning")
                      .statusTip("Расчет потерь на корону"),
              }),
    });
}

Control& MainForm::resultsPage() {
    const QString flows = "Напряжения в узлах и потоки в ветвях";
    const QString archiving = "Запись в архив и просмотр результатов последнего расчета";
    // The window and command buttons on this page use plain `opens`, so the flow viewer can stay
    // open next to the loss report, the comparison or the archive.
    return row({
        group(
            "Режим",
            {
                button("Напряжения и потоки", opens(window::flowViewer))
                    .icon("power_flow")
                    .statusTip(flows)
                    .tip(flows),
                button("Потери мощности", opens(window::powerLosses))
                    .icon("report")
                    .statusTip("Просмотр и печать структуры потерь мощности для последнего расчета")
                    .tip("Структура потерь мощности"),
                button("Ход расчета  УР на итерациях",
                       [this] { user().preview(logReport(context_), Preview::NotWaiting); })
                    .icon("log")
                    .statusTip("Максимальные небалансы и шаги на итерациях")
                    .tip(
                        "Загляни сюда, если результаты расчета вызывают сомнение  - здесь выведена вся информация об ошибках и ходе расчета"),
                button("Сравнение режимов", opens(window::comparison))
                    .icon("compare")
                    .tip("Сравнение ранее записанных режимов "),
            }),
        group("Потери электроэнергии",
              {
                  button("Результаты последнего расчета", [this] { printLastTotals(); }).icon("report"),
                  button("Вывод в Excel", opens(window::lossWorkbook)).icon("workbook"),
                  button("Запись результатов расчета в архив", [this] { archiveLastTotals(context_); })
                      .icon("to_archive")
                      .statusTip(archiving)
                      .tip(archiving),
                  button("Просмотр архива потерь", opens(window::archive))
                      .icon("archive")
                      .statusTip("Просмотр и печать структуры потерь электроэнергии из архива")
                      .tip("Структура потерь из архива"),
              }),
    });
}

Action MainForm::opens(const QString& name) {
    // The name is captured by value, since the action runs long after the reference parameter has
    // ended. The shell is asked for only when the button is pressed.
    return [this, name] { shell().open(name); };
}

Action MainForm::opensWithoutViewer(const QString& name) {
    return [this, name] {
        // Closing comes first, so that the viewer is already gone when the opened window or
        // command starts to change what it was showing.
        shell().close(window::flowViewer);
        shell().open(name);
    };
}

void MainForm::openBranchEditor() {
    // The transformer catalogue is closed before the branch table opens, so a catalogue window
    // left open earlier does not stay beside the new table.
    shell().close(window::transformers);
    shell().open(window::branches);
}

void MainForm::openCorona() {
    shell().open(window::corona);
    context_.period.pname_mec = periodText(context_.period.pmec_top, context_.period.pnom_god);
}

void MainForm::load(DataSetPart part) {
    // The settings window follows only a load that reports success; otherwise the user remains on
    // the switchboard. `part` decides how much is replaced: the network alone, which leaves the
    // loss archive as it is, or everything, including the archive and the catalogues.
    if (loadDataSet(context_, part))
        shell().open(window::settings);
}

void MainForm::printLastTotals() {
    // Restores the method of the last calculation from the number kept in the settings record, so
    // the report does not depend on a calculation having run in this session. It is set before the
    // report is opened, so that it is in the context by then. The stored number must be a value of
    // LossMethod, as the cast does not check it.
    context_.calculation.pnom_ras = LossMethod(context_.tables.comm_inf[settingsRecord].n_ras);
    shell().open(window::lastLossReport);
}

void MainForm::onClose() {
    shell().cleanup();
}

} // namespace tiz::tizoc
