/*
 * Lists the 0.4 kV lines of one feeder on three pages, one for each calculation method, and offers
 * commands on them. The page index, the method number and the place in grids_ are tied together:
 * page 0 shows method 1 and its grid is grids_[0]. Commands find their line through frontGrid(),
 * so they act on the page in front. New and copied lines both pass through add(), which numbers
 * them. Deleting, calculating and generating are disabled by noLineSchemeOpen(), as they could
 * clash with a scheme being edited.
 */
#include "tiz10/entry/forms/line_list_form.h"

#include "platform/ui/grid.h"
#include "tiz10/calc/low_voltage/line_losses.h"
#include "tiz10/core/context.h"
#include "tiz10/core/forms/later_windows.h"
#include "tiz10/core/hierarchy/navigator_messages.h"
#include "tiz10/core/hierarchy/object_table.h"
#include "tiz10/entry/forms/entry_windows.h"
#include "tiz10/entry/forms/line_form.h"
#include "tiz10/entry/input_checks.h"

#include <QTabWidget>

namespace tiz::tiz10 {
namespace {

constexpr int visibleLines = 14;

// Marks a line whose minimum factor exceeds its fill factor: 0.4 against 0.5 is red, 0.5 against
// 0.5 is not. On the scheme page both columns use it, so both numbers of a faulty pair stand out.
auto redWhenMinimumTooHigh() {
    return redWhere<Line04>([](const Line04& line) { return line.k_zap < line.k_min; });
}

void addCount(Grid<Line04>& lines) {
    lines.column("Кол-во", &Line04::kol_vo, Mask::notNegative()).tip("Количество линий");
}

void addCrossSection(Grid<Line04>& lines) {
    lines.column("F маг.", &Line04::f_faz, Mask::notNegative()).tip("Сечение магистрали, мм2");
}

void addFillFactor(Grid<Line04>& lines) {
    lines.column("Кз", &Line04::k_zap, Mask::notNegative())
        .tip("К-т заполнения графика нагрузки")
        .colour(redWhenMinimumTooHigh());
}

void addTangent(Grid<Line04>& lines) {
    lines.column("tgФ", &Line04::tg).tip("Коэффициент реактивной нагрузки");
}

void addEnergy(Grid<Line04>& lines) {
    lines.column("Энергия", &Line04::wp).tip("Энергия, отпущенная за месяц, тыс.кВтч");
}

// The entries stand in the order of the pages. n_sx is also what goToFirstLine() compares with the
// number of the page in front.
void addMethod(Grid<Line04>& lines) {
    lines.column("Вид расчета", &Line04::n_sx)
        .dropDown({"по обобщ. инф.", "по схеме сети", "по падению напр."})
        .width(18);
}

} // namespace

// The last number is read from the tables once, on opening; from then on add() counts further by
// itself.
LineListForm::LineListForm(Shell& shell, Context& context, const ObjectPath& feeder, int pras_doli)
    : SchemeOpeningForm(shell, context, feeder, "Информация о линиях 0.4кВ: " + feeder.pcfd()),
      pras_doli_(pras_doli), lastNumber_(lastChildNumber(context.tables, feeder.key)) {
    // Building the pages also fills grids_, through lineGrid(), so the three grids exist before
    // any command can ask for the one in front.
    Control& methods = pages({{"Обобщенная информация о схеме сети", generalisedPage()},
                              {"Поэлементная схема сети", schemePage()},
                              {"Величина падения напряжения", voltageDropPage()}});
    methods.onChange([this] { goToFirstLine(); });
    // frontGrid() asks pages_ which grid is meant, so it has to be set before the first page
    // change or command. The cast is unchecked and relies on pages() building its control on a
    // QTabWidget.
    pages_ = static_cast<QTabWidget*>(&methods.widget());
    setContent(
        column({methods, commands(),
                note("Перед проведением расчетов, особенно при изменении расчетного периода или данных о "
                     "фидере сначала произведите общий расчет потерь эл.энергии")}));
    setSize(1120, 0); // wide enough for all columns
}

LineListForm::LineGrid& LineListForm::lineGrid(int method) {
    LineGrid& lines = grid(context_.tables.fid04);
    // Methods count from 1 and the array from 0. A method outside 1 to 3 makes at() throw.
    grids_.at(method - 1) = &lines;
    // The three grids show the same table, so the method number keeps their names apart, as in
    // fid04_2 for the full scheme.
    lines.named(QString("fid04_%1").arg(method));
    // The method is captured by value, since the rows are asked for again after this call has
    // ended.
    lines.showRows([this, method] { return linesOfMethod(context_.tables, path().key, method); });
    lines.setVisibleRows(visibleLines);
    lines.skipFirstColumn();
    lines.column("N лин", &Line04::npp).readOnly();
    lines.column("Название", &Line04::nazv).width(24);
    lines.column("N% ТП", &Line04::nyzlk).tip("Номер ТП, к которому присоединены линии");
    return lines;
}

Control& LineListForm::generalisedPage() {
    LineGrid& lines = lineGrid(LineMethod::Generalised);
    lines.column("Тип", &Line04::tip_lin)
        .dropDown({"ВЛ380", "КЛ380", "ВЛ220", "КЛ220"})
        .width(8)
        .tip("Тип линии (воздушная, кабельная)");
    addCount(lines);
    lines.column("Дл. маг.", &Line04::dlina, Mask::notNegative()).tip("Длина магистрали, км");
    lines.column("3ф отв.", &Line04::dlina3f, Mask::notNegative()).tip("Длина трехфазных ответвлений, км");
    lines.column("1ф отв.", &Line04::dlina1f, Mask::notNegative()).tip("Длина однофазных ответвлений, км");
    addCrossSection(lines);
    lines.column("Dn", &Line04::d_n, Mask::notNegative())
        .tip("Доля электроэнергии, потребляемая на расстоянии 1-2 пролета от ТП, по отношению к суммарному "
             "отпуску в сеть 0,4 кВ.");
    lines.column("Dр", &Line04::d_rasp, Mask::notNegative())
        .tip("Доля населения")
        .colour(redWhere<Line04>(hasOddHouseholdShare));
    addFillFactor(lines);
    addTangent(lines);
    addEnergy(lines);
    addMethod(lines);
    return column({lines, note(zeroLengthNote)});
}

Control& LineListForm::schemePage() {
    LineGrid& lines = lineGrid(LineMethod::Scheme);
    addFillFactor(lines);
    lines.column("Кмин", &Line04::k_min, Mask::notNegative())
        .tip("Коэффициент минимальной нагрузки")
        .colour(redWhenMinimumTooHigh());
    addTangent(lines);
    addEnergy(lines);
    lines.column("L", &Line04::kod_dl).tip("Занести длины линий в обобщенную информацию о схеме сети");
    addMethod(lines);
    return column({lines, row({schemeButton("Информация об участках линии 0.4 кВ", window::openLineSections),
                               schemeButton("Схема линии 0,4 кВ", window::lineDiagram),
                               schemeButton("Редактор схемы", window::lineDiagramEditor), stretch()})});
}

Control& LineListForm::voltageDropPage() {
    LineGrid& lines = lineGrid(LineMethod::VoltageDrop);
    addCount(lines);
    addCrossSection(lines);
    lines.column("Ia, A", &Line04::ia, Mask::notNegative());
    lines.column("Ib, A", &Line04::ib, Mask::notNegative());
    lines.column("Ic, A", &Line04::ic, Mask::notNegative());
    lines.column("dU, %", &Line04::d_u, Mask::notNegative()).tip("Падение напряжения , %");
    lines.column("Rн/Rф", &Line04::rnf, Mask::notNegative())
        .tip("Отношение сопротивлений  нулевого провода к фазному.");
    // This is the k_zap that the other pages show as the fill factor, so the comparison with k_min
    // applies here too.
    lines.column(" t/Tмах", &Line04::k_zap, Mask::notNegative()).colour(redWhenMinimumTooHigh());
    addEnergy(lines);
    addMethod(lines);
    return lines;
}

Control& LineListForm::commands() {
    // ln_sx() is asked at the click, so a new line is made for the page then in front. Adding and
    // copying stay enabled while a scheme is open, because add() appends a row to the list and
    // changes no stored scheme.
    return row({
        button("Добавить", [this] { add(typicalLine(ln_sx())); }),
        button("Копировать", [this] { copy(); })
            .tip("Копируется только обобщенная информация. Схема линии копируется в навигаторе объектов"),
        button("Удалить", [this] { remove(); }).enabledWhen(noLineSchemeOpen()),
        stretch(),
        button("Расчет", [this] { calculate(); }).primary().enabledWhen(noLineSchemeOpen()),
        button("Cформировать схемы линий", [this] { generate(); })
            .tip("Сформировать схемы линий по обобщенным параметрам")
            .enabledWhen(noLineSchemeOpen()),
    });
}

// Turns the page index into a method number: the third page has index 2, which gives 3, and
// frontGrid() takes 1 off again to reach grids_[2].
int LineListForm::ln_sx() const {
    return pages_->currentIndex() + 1;
}

void LineListForm::onOpen() {
    frontGrid().focus();
}

void LineListForm::goToFirstLine() {
    frontGrid().findFirst([this](const Line04& line) { return line.n_sx == ln_sx(); });
}

// An empty page has no current row and gives an empty key, on which both the scheme buttons and
// remove() do nothing.
KeyChain LineListForm::schemeOwner() {
    const RowRef<Line04> line = frontGrid().currentRow();
    return line.exists() ? line->lineKey() : KeyChain();
}

// The line is taken by value, so that copy() can pass an existing row whose key stays as it is.
// The number goes up only when it is accepted: after 7, number 8 is checked first, and a refusal
// leaves lastNumber_ at 7.
void LineListForm::add(Line04 line) {
    if (!isInRange(user(), Level::Line, lastNumber_ + 1))
        return;
    setKey(line, childOf(path().key, ++lastNumber_));
    frontGrid().append(line);
}

// The copy keeps all fields but the key, which add() replaces. The sections of the source line
// belong to another key and are not taken along.
void LineListForm::copy() {
    if (const RowRef<Line04> line = frontGrid().currentRow(); line.exists())
        add(*line);
}

// Without a current line the question is not even asked. The line is removed by its key through
// removeObject, not as a mere grid row, because its scheme has to go with it.
void LineListForm::remove() {
    const KeyChain line = schemeOwner();
    if (!line.isEmpty() &&
        user().agrees({"Если для линии была заведена схема, она тоже будет удалена! Удалить запись?"}))
        removeObject(context_.tables, line);
    frontGrid().focus();
}

void LineListForm::calculate() {
    calculateAndReportLines(context_, path().key, pras_doli_);
    goToFirstLine();
}

void LineListForm::generate() {
    if (!user().agrees({"Будут сформированы схемы линий 0.4 кВ там, где их не было!"}))
        return;
    // Only the rows of the page in front are handed over, so they have to be taken before the page
    // is switched. After the switch frontGrid() means the scheme page, which then gets the focus.
    generateSchemes(context_.tables, frontGrid().rows());
    pages_->setCurrentIndex(LineMethod::Scheme - 1);
    frontGrid().focus();
}

} // namespace tiz::tiz10
