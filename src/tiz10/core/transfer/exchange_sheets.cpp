/*
 * Describes the sheets in which feeders, 0.4 kV lines, transformers and sections of 0.4 kV schemes
 * are exchanged. Each sheet function builds a file stem from the path of the object, a title, a
 * look and a list of columns. A column pairs a heading with a pointer to a row member and, where
 * needed, a key range, a number format or value limits. The four sheets share their leading key
 * columns through afterFeederKey, so a change there reaches all of them.
 */
#include "tiz10/core/transfer/exchange_sheets.h"

#include "platform/base/dates.h"

namespace tiz::tiz10 {
namespace {

// Starts at 1 because a 0 in a key stands for a marked or ownerless row, which the start-up
// removes from the lines and the scheme tables.
KeyRange numbersOf(Level level) {
    return {1, greatestNumber(level)};
}

/// Node 0 feeds the scheme. The nodes of an added scheme are shifted beyond the four digits that are typed.
constexpr KeyRange nodeNumbers{0};

// What the forms let the user choose or give. A code may also be 0, not chosen, as the navigator adds a line
// (whose type kinds 2 and 3 never show) and the diagram draws a section (whose load then counts as weights).
const ValueLimits lineKinds{.what = "тип линии", .lowest = 0, .highest = LineKind::Cable220, .whole = true};
// Here aboveLowest shuts out 0 itself, so 0.01 and 1 pass; the feeders' factor below leaves it
// unset and admits 0.
const ValueLimits lineFillFactors{
    .what = "коэффициент заполнения графика", .lowest = 0, .highest = 1, .aboveLowest = true};
/// The district's grid, from which the feeders' workbook goes out, takes 0 as it is typed.
const ValueLimits feederFillFactors{.what = "коэффициент заполнения графика", .lowest = 0, .highest = 1};
const ValueLimits phaseLoadKinds{
    .what = "тип нагрузки", .lowest = 0, .highest = PhaseLoadKind::Weight, .whole = true};

// Works for a Row that has the members npes, nres, nzp and nfid. Callers have to name Row
// explicitly, because a braced list gives the compiler nothing to deduce it from.
template <class Row>
ExchangeColumns<Row> afterFeederKey(ExchangeColumns<Row> columns) {
    // The four go in with one insertion, which keeps them in the order from the enterprise down to
    // the feeder; inserting them one by one at the front would reverse it.
    columns.insert(columns.begin(), {{"Номер ПЭС", &Row::npes, numbersOf(Level::Enterprise)},
                                     {"Номер РЭС", &Row::nres, numbersOf(Level::District)},
                                     {"Номер ЦП", &Row::nzp, numbersOf(Level::Centre)},
                                     {"Номер фидера", &Row::nfid, numbersOf(Level::Feeder)}});
    return columns;
}

} // namespace

// Both energies are in thousand kWh and keep three decimals, so the last digit stands for one kWh.
// With the four key columns the sheet has twelve.
ExchangeSheet<Feeder> feederSheet(const ObjectPath& district) {
    return {.fileStem = district.pcres() + "-фидера",
            .title = "Данные о фидерах",
            .look = {4, {exchangeFooter()}},
            .columns = afterFeederKey<Feeder>({
                {"Диспетчерский номер фидера", &Feeder::dnfid},
                {"Название", &Feeder::name},
                {"Отклю- чен, дней", &Feeder::podkl, "0.00"},
                {"Тангес Фи", &Feeder::tg_fid, "0.00"},
                {"Коэф-т запол- нения", &Feeder::k_zapol, "0.00", feederFillFactors},
                {"Коэф-т миним. нагр.", &Feeder::k_min, "0.00"},
                {"Энергия в cеть 0,4 кВ, тыс.квтч", &Feeder::ener04, "0.000"},
                {"Энергия общая,  тыс.квтч", &Feeder::enerp, "0.000"},
            })};
}

// The line number completes the key that the four leading columns begin. Energy is in whole kWh
// here, not in thousands as on the feeders' sheet, so values cannot be carried from one to the
// other without a factor of 1000.
ExchangeSheet<Line04> lineSheet(const ObjectPath& district) {
    return {.fileStem = district.pcres() + "-04",
            .title = "Данные о линиях 0,4 кВ",
            .look = {5, {"Тип линии: 1-ВЛ380, 2-КЛ380, 3-ВЛ220, 4-КЛ220,", exchangeFooter()}},
            .columns = afterFeederKey<Line04>({
                {"Номер линии 0,4 кВ", &Line04::nfd04, numbersOf(Level::Line)},
                {"Номер ТП", &Line04::nyzlk, nodeNumbers},
                {"Название", &Line04::nazv},
                {"Коли- чество линий", &Line04::kol_vo, "0"},
                {"Сечение провода", &Line04::f_faz, "0"},
                {"Тип линии", &Line04::tip_lin, "0", lineKinds},
                {"Длина магис- трали", &Line04::dlina, "0.00"},
                {"Длина 1-фазных ответвл.", &Line04::dlina1f, "0.00"},
                {"Длина 3-фазных ответвл.", &Line04::dlina3f, "0.00"},
                {"Доля населения", &Line04::d_rasp, "0.00"},
                {"Коэф-т запол- нения", &Line04::k_zap, "0.00", lineFillFactors},
                {"Тангес Фи", &Line04::tg, "0.00"},
                {"Доля потребл. у 1-2 пролета", &Line04::d_n, "0.00"},
                {"Энергия, квтч", &Line04::wp, "0"},
            })};
}

ExchangeSheet<FeederSection> transformerSheet(const ObjectPath& district) {
    // The sheet has no column for the kind of element or of load, so this sample row carries both
    // in the kind of the sheet; its other members keep their defaults. Energy has to be the load
    // kind, since the load column is headed as consumption in thousand kWh.
    FeederSection loadedByEnergy;
    loadedByEnergy.tip_el = ElementKind::Transformer;
    loadedByEnergy.tip_nagr = LoadKind::Energy;
    return {.fileStem = district.pcres() + "-ТП",
            .title = "Данные о тр-рах",
            .look = {7, {exchangeFooter()}},
            .columns = afterFeederKey<FeederSection>({
                {"Номер начала тр-ра", &FeederSection::nyzln, nodeNumbers},
                {"Номер конца тр-ра", &FeederSection::nyzlk, nodeNumbers},
                {"Марка", &FeederSection::kodel},
                {"Название", &FeederSection::name},
                {"Потреб- ление тыс.квтч", &FeederSection::nagr, "0"},
            }),
            .kind = loadedByEnergy};
}

// Takes the path of a feeder, where the other three take a district, and names the file after it.
// The three phase loads are energy or shares depending on the load type in the column before them,
// so these four columns belong together.
ExchangeSheet<LineSection> lineSchemeSheet(const ObjectPath& feeder) {
    // This sheet has a footer text of its own instead of exchangeFooter(), and the date in it is
    // taken anew at each call.
    const QString footer =
        "Данные, отмеченные розовым цветом отвечают за кодировку! В числовых полях должны задаваться нули вместо пробелов. Дата вывода: " +
        todayText();
    return {.fileStem = feeder.pcfd() + " схемы 0,4 кВ",
            .title = "Данные о схемах 0,4 кВ ",
            .look = {7, {footer}},
            .columns = afterFeederKey<LineSection>({
                {"Номер линии 0,4 кВ", &LineSection::nfd04, numbersOf(Level::Line)},
                {"Номер начала участка", &LineSection::nyzln, nodeNumbers},
                {"Номер конца участка", &LineSection::nyzlk, nodeNumbers},
                {"Название", &LineSection::name, "0"},
                {"Марка основного провода", &LineSection::kodel, "0"},
                {"Марка нулевого провода", &LineSection::kodel0, "0"},
                {"Длина участка, м", &LineSection::dl, "0"},
                {"Тип нагрузки (1-энергия, 2-доля)", &LineSection::tip_nagr, "0", phaseLoadKinds},
                {"Нагрузка Фазы А", &LineSection::nagra, "0"},
                {"Нагрузка Фазы В", &LineSection::nagrb, "0"},
                {"Нагрузка Фазы С", &LineSection::nagrc, "0"},
            })};
}

} // namespace tiz::tiz10
