/*
 * Builds one window of four dependent grids for entering the data of a whole district. The current
 * centre decides which feeders are listed, and the current feeder decides which transformers and
 * 0.4 kV lines are, both through `rowsOfFeeder`. Below the grids, common values are written to
 * many lines at once by `apply`, and workbooks are exported and imported. `lineList` reads the
 * flag `listsGeneration_`, which a workbook transfer sets and `apply` clears.
 */
#include "tiz10/entry/forms/district_entry_form.h"

#include "platform/ui/grid.h"
#include "tiz10/core/context.h"
#include "tiz10/core/transfer/exchange_workbooks.h"
#include "tiz10/entry/feeder_lines.h"
#include "tiz10/entry/input_checks.h"

namespace tiz::tiz10 {
namespace {

// A tangent equal to the limit is already red. The member pointer is needed because centres and
// feeders keep the tangent under different names.
template <class Row>
auto redFromGreatestTangent(double Row::*tangent) {
    return redWhere<Row>([tangent](const Row& row) { return row.*tangent >= greatestUsualTangent; });
}

// Turns a feeder's flag into a blanking condition: the cell shows its value only while the flag is
// set, so an individual value that is not in effect stays out of sight.
auto unless(bool Feeder::*flag) {
    return [flag](const Feeder& feeder) { return !(feeder.*flag); };
}

} // namespace

// The grids are made in the initialiser list because the panel builders called in the body
// configure them, and `feederList` asks `centres_` for its current row.
DistrictEntryForm::DistrictEntryForm(Shell& shell, Context& context)
    : EntryForm(shell, context, context.current,
                "Параметры ЦП, головных участков фидеров, тр-ров 6-20 кВ и линий 0.4 кВ", Modal | OnTop),
      centres_(grid(context.tables.zentr)), feeders_(grid(context.tables.fider)),
      transformers_(grid(context.tables.uch_fid)), lines_(grid(context.tables.fid04)) {
    setContent(column({
        row({column({centreList(), feederList()}), column({transformerList(), lineList()})}),
        row({commonValues(), stretch(), workbooks()}),
    }));
    setSize(1320, 620); // wide enough for the largest font
}

Control& DistrictEntryForm::centreList() {
    centres_.showRows([this] { return context_.tables.zentr.under(path().districtKey()); });
    centres_.skipFirstColumn();
    centres_.setVisibleRows(2); // at the least: in the largest font, a screen at 125 % has room for no more
    centres_.column("ЦП", &Centre::name).readOnly().width(30);
    centres_.column("Wсоб,т.кВтч", &Centre::ener_stor, Mask::notNegative());
    centres_.column("tg Ф", &Centre::tg_zp, "99.99").background(redFromGreatestTangent(&Centre::tg_zp));
    centres_.column("Uном", &Centre::unom, Mask::notNegative("99.99"));
    centres_.column("Umax", &Centre::umax, Mask::notNegative());
    centres_.column("Umin", &Centre::umin, Mask::notNegative("99.99"));
    return column({label("Центры питания").asTitle(), centres_});
}

Control& DistrictEntryForm::feederList() {
    // Captured by value below, as the callbacks run after this function has returned.
    const RowRef<Centre> centre = centres_.currentRow();
    // A factor outside 0 to 1 is replaced by 1, whichever side it is on: 1.3 and -0.2 both become
    // 1, while 0.7 stays. The mask of the column limits what can be typed, but not to this range.
    const auto keepWithinOne = [this](RowId id) {
        if (double& factor = context_.tables.fider.edit(id).k_zapol; factor < 0 || factor > 1)
            factor = 1;
    };
    feeders_.showRows([this, centre] { return context_.tables.fider.under(centre->centreKey()); });
    feeders_.setVisibleRows(8);
    feeders_.column("Фидер", &Feeder::name).tip("Название фидера").width(24);
    feeders_.column("Откл.", &Feeder::podkl, Mask::notNegative()).tip("Количество отключенных дней");
    feeders_.column("W, тыс.кВтч", &Feeder::enerp, Mask::notNegative());
    feeders_.column("Вид", &Feeder::ras_doli, "9").tip("Вид задания  энергии, отпускаемой в сеть 0.4 кВ");
    // The energy is shown only for feeders whose `ras_doli` says that it is given; for the other
    // kinds the cell is blank, though the field may hold a number.
    feeders_.column("W04,т.кВтч", &Feeder::ener04, Mask::notNegative()).blankWhen([](const Feeder& feeder) {
        return feeder.ras_doli != LowVoltageSupply::GivenEnergy;
    });
    feeders_.column("Q", &Feeder::ind_tg).tip("Индивидуальный тангенс");
    feeders_.column("tg Ф", &Feeder::tg_fid)
        .tip("Тангенс \"Фи\" фидера")
        .blankWhen(unless(&Feeder::ind_tg))
        .background(redFromGreatestTangent(&Feeder::tg_fid));
    feeders_.column("Гр.", &Feeder::ind_graf).tip("Индивидуальный график");
    feeders_.column("Кз/Кф", &Feeder::k_zapol, Mask::notNegative())
        .tip("Коэффициент запонения")
        .blankWhen(unless(&Feeder::ind_graf))
        .onChange(keepWithinOne);
    feeders_.column("Кмин", &Feeder::k_min, Mask::notNegative())
        .tip("Коэффициент минимальной нагрузки")
        .blankWhen(unless(&Feeder::ind_graf));
    return column(
        {liveLabel([centre] { return "Информация по фидерам: ЦП " + centre->name; }).asTitle(), feeders_});
}

// Gives both lower lists their rows: those under the current feeder's key that also satisfy
// `matches`. The count is tested first because an empty feeder list has no current row to take a
// key from.
template <class Row>
RowIds DistrictEntryForm::rowsOfFeeder(const Table<Row>& table,
                                       const std::function<bool(const Row&)>& matches) const {
    if (feeders_.count() == 0)
        return {};
    RowIds rows = table.under(feeders_.currentRow()->feederKey());
    std::erase_if(rows, [&](RowId id) { return !matches(table[id]); });
    return rows;
}

// Only transformers whose load kind is energy are listed, which is why `nagr` can stand under an
// energy heading here.
Control& DistrictEntryForm::transformerList() {
    transformers_.showRows([this] {
        return rowsOfFeeder<FeederSection>(context_.tables.uch_fid, [](const FeederSection& section) {
            return section.isTransformer() && section.tip_nagr == LoadKind::Energy;
        });
    });
    transformers_.skipFirstColumn();
    transformers_.setVisibleRows(2); // as the centres
    transformers_.column("Трансформатор", &FeederSection::name).readOnly();
    transformers_.column("W, т. кВт·ч", &FeederSection::nagr, Mask::notNegative());
    return column({label("Данные по трансформаторам с заданной энергией").asTitle(), transformers_});
}

// The filter tests the same `wp` that the grid edits, so a line set to 0 no longer qualifies for
// the list. Of lines with 5, -2 and 0, the first is listed in either case, the second only while
// `listsGeneration_` is set, and the third never.
Control& DistrictEntryForm::lineList() {
    lines_.showRows([this] {
        return rowsOfFeeder<Line04>(context_.tables.fid04, [this](const Line04& line) {
            return line.wp > 0 || (line.wp < 0 && listsGeneration_);
        });
    });
    lines_.skipFirstColumn();
    lines_.setVisibleRows(5);
    lines_.column("Линия 0,4 кВ", &Line04::nazv).readOnly();
    lines_.column("W, т. кВт·ч", &Line04::wp);
    return column({label("Данные по линиям 0.4кВ с заданной энергией").asTitle(), lines_});
}

Control& DistrictEntryForm::commonValues() {
    // Each box is bound to a preference through a pointer, and the button keeps a copy of those
    // pointers. Typing therefore changes only the preference, and `apply` reads the number as it
    // stands when the button is pressed. Values passed in one call, such as `k_zap` and `k_min`,
    // share a button and are applied together.
    const auto entry = [this](const QString& caption, const std::vector<CommonValue>& values) -> Items {
        Items boxes;
        for (const CommonValue& common : values)
            boxes.emplace_back(
                field(common.value, Mask::notNegative("9.99")).named(columnOf<Line04>(common.member).name));
        return {label(caption), row(boxes), button("Ввести", [this, values] { apply(values); })};
    };
    Preferences& kept = context_.preferences;
    return fields({
        entry("Общая доля распределенной нагрузки в 0.4кВ", {{&kept.pdr_r, &Line04::d_rasp}}),
        entry("Общие коэффициенты Кзап и Кмин для 0.4кВ",
              {{&kept.pkz_r, &Line04::k_zap}, {&kept.pkm_r, &Line04::k_min}}),
        entry("Общий тангенс 0.4кВ", {{&kept.ptg_r, &Line04::tg}}),
        {checkBox("Применить ко всему РЭС", &wholeDistrict_)
             .tip("При отсутствии галочки общие коэффициенты применяются для текущего ЦП")},
    });
}

Control& DistrictEntryForm::workbooks() {
    // The file name in the caption is composed when the window is built, but the transfer receives
    // the path as it is at the press.
    const auto exchange = [this](const QString& verb, const QString& suffix, auto transfer) -> Control& {
        return button(verb + path().pcres() + suffix + ".xlsx", [this, transfer] {
            transfer(context_, path());
            // Set after exports as well as imports, so lines with negative energy are listed from
            // then on, until `apply` clears the flag.
            listsGeneration_ = true;
        });
    };
    const QString write = "Вывести данные в файл ", read = "Считать данные из файла ";
    // One under another, so that the common values find room beside them at 125 % scaling.
    return fields({
        {exchange(write, "-фидера", xexpf).tip("Вывод информации по фидерам"), {}},
        {exchange(read, "-фидера", ximpf).tip("Ввод информации по фидерам"), {}},
        {exchange(write, "-04", xexp04).tip("Вывод информации по линиям 0,4 кВ"), {}},
        {exchange(read, "-04", ximp04).tip("Ввод информации по линиям 0,4 кВ"), {}},
        {exchange(write, "-ТП", xexptp).tip("Вывод информации по трансформаторам с заданной энергией"), {}},
        {exchange(read, "-ТП", ximptp).tip("Ввод информации по трансформаторам с заданной энергией"),
         fontButtons()},
    });
}

Control& DistrictEntryForm::fontButtons() {
    Items items{stretch(), label("Шрифт")};
    // `points` is copied into each callback; a reference to the loop variable would dangle by the
    // time a button is pressed.
    for (const int points : {10, 12, 14})
        items.emplace_back(button(QString::number(points), [this, points] { setFontSize(points); }).width(4));
    return row(items);
}

void DistrictEntryForm::apply(const std::vector<CommonValue>& values) {
    const RowRef<Centre> centre = centres_.currentRow();
    // The test for a current centre comes first, so without one the user is not asked. The key
    // taken below needs that row.
    if (!centre.exists() || !user().agrees({"Заменить данные на типовые значения?"}))
        return;
    // The key sets the reach: with the district's key the lines of all its centres are changed,
    // with the centre's key only its own.
    const KeyChain scope = wholeDistrict_ ? centre->districtKey() : centre->centreKey();
    for (const CommonValue& common : values)
        setInAllLines(context_.tables, scope, common.member, *common.value);
    // Takes lines with negative energy off the list again, until the next workbook transfer.
    listsGeneration_ = false;
}

void DistrictEntryForm::setFontSize(int points) {
    // The grids hold different row types, so the list type is spelled out: the compiler could not
    // deduce a common one from the four pointers.
    for (GridBase* list : std::initializer_list<GridBase*>{&centres_, &feeders_, &transformers_, &lines_})
        list->setFontSize(points);
}

} // namespace tiz::tiz10
