/*
 * Drives the forms of a single centre, feeder or 0.4 kV line, and the list of a feeder's lines.
 * The centre's form is modal, so its script is registered first and runs when enter opens the
 * form. The feeder's and line's forms are modeless, come back from open and can stand beside the
 * windows they start. The tests compare what a form shows, colours or disables with the row it
 * edits, also after it has closed.
 */
#include "tiz10/entry/forms/entry_fixture.h"

#include "platform/diagram/forms/window_names.h"
#include "tiz10/core/forms/later_windows.h"
#include "tiz10/entry/forms/entry_windows.h"

#include <QTest>

namespace tiz::tiz10 {
namespace {

using testing::ElementsAre;

using ObjectForms = EntryFixture;

TEST_F(ObjectForms, CentreGetsVoltagesAndIsNotCalculatedWithABadFactor) {
    Centre& row = rowOf(tables().zentr, centre);
    // The zeros are filled in with 10 as the form opens, while the 9.5 already present in umin is
    // kept.
    row.unom = row.umax = 0;
    row.umin = 9.5;
    ui().inModal(window::centre, [&](Window& form) {
        EXPECT_TRUE(form.fitsScreen());
        EXPECT_EQ(std::tuple(row.unom, row.umax, row.umin), std::tuple(10, 10, 9.5));
        // A minimum above the factor is only marked red. Unlike a bad factor, further below, it
        // does not stop the calculation.
        form.enter("k_min", "0,6");
        EXPECT_TRUE(isRed(form.widget("k_min")));
        EXPECT_TRUE(form.isEnabled("Расчет потерь"));

        form.press("точное значение Кф");
        EXPECT_EQ(user().statuses.last(), "Коэффициент формы не может быть меньше 1");
        EXPECT_TRUE(isRed(form.widget("k_zapol")));
        EXPECT_FALSE(form.isEnabled("Расчет потерь"));

        // The 1.1 is typed but not yet entered, so the button is still disabled when the mouse
        // goes down on it. That one click has to end the edit, enable the button and start the
        // calculation.
        form.type("k_zapol", "1.1");
        QTest::mouseClick(&form.widget("Расчет потерь"), Qt::LeftButton); // still disabled
        EXPECT_FALSE(user().previews.empty());

        form.press("по cуточным графикам на ТП");
        EXPECT_TRUE(form.isEnabled("Расчет потерь") && form.shows("Номер типового графика"));
        EXPECT_FALSE(form.isVisible("k_zapol") || form.isVisible("k_min"));
        form.type("nom_graf", "-7"); // a graph number takes no minus
    });
    // Entering the centre opens the modal form and so runs the script above. The 7 was only typed
    // there, and closing the form still has to store it.
    enter(centre);
    EXPECT_EQ(row.nom_graf, 7);
}

/// Each typed field of a quantity that cannot be negative: the minus is refused as it is typed.
TEST_F(ObjectForms, NoQuantityTakesAMinus) {
    // Enters the negative magnitude in the field named after each column and expects the table to
    // hold it without the minus: -5 is stored as 5. The row is found again by its key for each
    // column, so the check reads the table and not the form.
    const auto typeNegatives = [](Window& form, const auto& table, const KeyChain& key,
                                  const QStringList& columns, double magnitude = 5) {
        for (const QString& column : columns) {
            form.enter(column, QString::number(-magnitude));
            const auto& row = table[table.find(key)];
            EXPECT_EQ(table.columns().named(column).number(&row), magnitude) << qPrintable(column);
        }
    };
    ui().inModal("zp", [&](Window& form) {
        typeNegatives(form, tables().zentr, centre,
                      {"ener_stor", "unom", "umax", "umin", "k_zapol", "k_min"});
    });
    enter(centre);
    Window lineForm = open(line, "lin04");
    typeNegatives(lineForm, tables().fid04, line, {"kol_vo", "f_faz"});
    // A k_zap of 5 would be corrected as out of range, hence 0.25. The k_min that follows may
    // equal it.
    typeNegatives(lineForm, tables().fid04, line, {"k_zap", "k_min"}, 0.25);
    // The form shows only the fields of the chosen method, so the method is pressed before its
    // columns are typed.
    lineForm.press("по обобщенным параметрам сетей");
    typeNegatives(lineForm, tables().fid04, line, {"dlina", "dlina3f", "dlina1f", "d_rasp", "d_n"}, 0.25);
    lineForm.press("по величине падения напряжения");
    typeNegatives(lineForm, tables().fid04, line, {"ia", "rnf", "d_u"});
    lineForm.enter("wp", "-2");
    EXPECT_EQ(rowOf(tables().fid04, line).wp, -2) << "a line that generates";
    lineForm.closeBox();
    Window feederForm = open(feeder, "fid");
    // The feeder's own graph fields stay hidden until the individual graph is switched on, and
    // k_min is one of them.
    feederForm.press("Индивидуальный график");
    typeNegatives(feederForm, tables().fider, feeder, {"enerp", "podkl", "ener04", "dola04", "k_min"});
}

TEST_F(ObjectForms, CentreReportsItsFeedersAndRegulation) {
    addFeeder(tables(), centre, {}, [](Feeder& variant) {
        variant.v_fid = true;
        variant.st_sum = 5000;
    });
    rowOf(tables().fider, feeder).st_sum = 800;
    ui().inModal(window::centre, [&](Window& form) {
        form.press("Параметры фидеров");
        const ReportTable structure = user().previews.at(0).tables.at(0);
        EXPECT_EQ(structure.text(1, 7), "5000");
        // The third row reads 800 and not 5800: the feeder with v_fid set is listed with its 5000,
        // but that is not added here.
        EXPECT_EQ(structure.text(2, 7), "800");

        form.press("Расчет потерь");
        form.press("Регулирование напряжения");
        EXPECT_EQ(user().previews.back().layout, "u_reg");
        EXPECT_GT(form.text("ur_max").toDouble(), 9);
    });
    enter(centre);
}

TEST_F(ObjectForms, ShortCircuitDataNeedATransformerRating) {
    const Centre& row = rowOf(tables().zentr, centre);
    ui().inModal(window::centre, [&](Window& centreForm) {
        // The inner script is registered while the centre's form is open, and runs when the button
        // at the end of the outer script opens the second window.
        ui().inModal(window::shortCircuit, [&](Window& form) {
            form.press("Рассчитать параметры");
            EXPECT_EQ(row.x_vn, 0);
            EXPECT_FALSE(user().statuses.isEmpty() || form.isVisible("ssum_tr"));

            form.press("Двухобмоточный тр-р");
            // 35 kV has no three-winding transformer, so the next press is refused and the
            // two-winding choice stays. After 110 is chosen, 20 km and 25 MVA give the same 11.42
            // kA as the second case of EstimatesTheExternalNetwork.
            form.press("35");
            form.press("Трехобмоточный тр-р");
            EXPECT_TRUE(form.isChecked("Двухобмоточный тр-р") && !form.isChecked("Трехобмоточный тр-р"));
            form.press("110");
            form.enter("dlgen", "20");
            form.type("ssum_tr", "25");
            form.press("Рассчитать параметры");
            EXPECT_EQ(form.text("Расчетное значение ТКЗ на шинах ЦП, кА"), "11.42");
        });
        centreForm.press("Данные для ТКЗ");
    });
    enter(centre);
}

TEST_F(ObjectForms, FeederWithABadFactorStaysOpenButLetsTheProgramEnd) {
    Window form = open(feeder, window::feeder);
    EXPECT_TRUE(form.fitsScreen());
    EXPECT_EQ(rowOf(tables().fider, feeder).unom, 10);
    EXPECT_FALSE(form.isVisible("k_zapol"));
    form.press("Индивидуальный график");
    form.type("k_zapol", "1.01");
    // A fill factor above 1 keeps the form open when the user leaves it with Esc, and the field
    // turns red.
    form.escape();
    EXPECT_TRUE(ui().isOpen(window::feeder) && isRed(form.widget("k_zapol")));

    form.press("Информация об участках фидера");
    // The length is only typed when the program is told to end. The exit has to store it in spite
    // of the bad factor in the other form, and the restart shows that it was saved.
    ui().window(window::feederSections).type("dl", "7");
    ui().menu("Выход");
    ASSERT_TRUE(shell().hasEnded() && restart());
    EXPECT_EQ(rowOf(tables().uch_fid, feeder).dl, 7);
}

TEST_F(ObjectForms, FeederRoundsTheCalculatedEnergiesOnlyOnTheScreen) {
    shell().run([this] {
        Feeder& row = rowOf(tables().fider, feeder);
        row.enerp = 1234.56789;
        row.ener04 = 578.828422;
    });
    Window form = open(feeder, window::feeder);
    const QString supply = "Энергия, отпущенная в фидер по головному участку, тыс.кВт·ч";
    const QString lowVoltage = "Энергия, отпущенная в сеть 0,4 кВ, тыс.кВт.ч";
    EXPECT_EQ(form.text(supply), "1234.568");
    EXPECT_EQ(form.text(lowVoltage), "578.828");
    // Leaving the form untouched must not write the shown text back: 1234.568 would otherwise
    // replace 1234.56789. Only a value the user enters, such as the 12,5 below, changes the row.
    form.escape();
    EXPECT_EQ(rowOf(tables().fider, feeder).enerp, 1234.56789);
    EXPECT_EQ(rowOf(tables().fider, feeder).ener04, 578.828422);

    open(feeder, window::feeder).enter(lowVoltage, "12,5");
    EXPECT_EQ(rowOf(tables().fider, feeder).ener04, 12.5);
}

TEST_F(ObjectForms, FeederAllowsOneSchemeWindowAndClosesItsWindows) {
    Window form = open(feeder, window::feeder);
    form.press("Информация о линиях 0.4 кВ");
    form.press("Информация об участках фидера");
    // While the section editor is open, the other commands that work on the feeder's scheme are
    // off. The list of lines may not open a line's sections either, though it can still delete.
    for (const char* command : {"Информация об участках фидера", "Схема фидера", "Редактор схемы"})
        EXPECT_FALSE(form.isEnabled(command)) << command;
    Window lines = ui().window(window::lineList);
    EXPECT_FALSE(lines.isEnabled("Информация об участках линии 0.4 кВ"));
    EXPECT_TRUE(lines.isEnabled("Удалить"));

    ui().window(window::feederSections).enter("dl", "3");
    // With the navigator's place cleared, the form has to close its windows and store its feeder
    // by its own key.
    context().current = {};
    form.closeBox();
    EXPECT_FALSE(ui().isOpen(window::feeder) || ui().isOpen(window::lineList) ||
                 ui().isOpen(window::feederSections));
    // The 3 just entered and the 2 of the fixture's second wire make the total.
    EXPECT_EQ(rowOf(tables().fider, feeder).dl_sum, 5);
}

TEST_F(ObjectForms, OpenLineDiagramKeepsItsSchemeFromOtherCommands) {
    Window form = open(feeder, window::feeder);
    form.press("Информация о линиях 0.4 кВ");
    Window lines = ui().window(window::lineList);
    lines.press("Схема линии 0,4 кВ");
    for (const char* command : {"Удалить", "Расчет", "Cформировать схемы линий", "Редактор схемы"})
        EXPECT_FALSE(lines.isEnabled(command)) << command;
    EXPECT_FALSE(form.isEnabled("Ввод информации о схемах линий 0,4 кВ"));

    // Closing the list takes the diagram it opened along, which frees the feeder's scheme commands
    // again.
    shell().close(window::lineList);
    EXPECT_FALSE(ui().isOpen(diagram::window::viewer));
    EXPECT_TRUE(form.isEnabled("Схема фидера"));
}

TEST_F(ObjectForms, LineCorrectsItsFactorsAndShowsTheFieldsOfItsMethod) {
    Line04& row = rowOf(tables().fid04, line);
    row.k_zap = 1.2;
    row.k_min = 0.5;
    row.n_sx = 0;
    Window form = open(line, window::line);
    EXPECT_TRUE(form.fitsScreen());
    // The 1.2 is out of range and becomes 0.3. The minimum of 0.5 would fit under 1.2 but not
    // under 0.3, so it is lowered as well, and each correction reports a status.
    EXPECT_EQ(std::pair(row.k_zap, row.k_min), std::pair(0.3, 0.3));
    EXPECT_EQ(user().statuses.filter("Коэффициент").size(), 2);
    EXPECT_TRUE(form.isChecked("по обобщенным параметрам сетей") && form.isVisible("dlina"));

    // Both limits are inclusive here: -1 and 1.5 pass. In the district's lists 1.5 is already red.
    for (const auto& [tangent, red] :
         {std::pair{"-1", false}, {"-1.01", true}, {"1.5", false}, {"1.51", true}}) {
        form.enter("tg", tangent);
        EXPECT_EQ(isRed(form.widget("tg")), red) << tangent;
    }
    form.press("по величине падения напряжения");
    EXPECT_TRUE(form.shows("Отношение t/Тмах") && form.isVisible("d_u"));
    EXPECT_FALSE(form.isVisible("tg") || form.isVisible("dlina") || form.isVisible("k_min"));
}

/// A calculation stores the centre's minimum-load factor in a feeder that had none: 0.8² under a fill
/// factor of 0.8. The feeder's own fill factor of 0.6 is below it, yet nobody entered it.
TEST_F(ObjectForms, FeederDoesNotBlameItsCentresMinimumLoadOnItsOwnGraph) {
    Centre& head = rowOf(tables().zentr, centre);
    head.tip_graph = 1;
    head.k_zapol = 0.8;
    head.k_min = 0;
    Feeder& row = rowOf(tables().fider, feeder);
    row.ind_graf = true;
    row.k_zapol = 0.6;
    // In doubles this product is not quite the literal 0.64, so it is written as the square
    // itself.
    row.k_min = 0.8 * 0.8;
    EXPECT_FALSE(isRed(open(feeder, window::feeder).widget("k_min")));
    shell().close(window::feeder);
    EXPECT_TRUE(user().statuses.filter("Коэффициент минимума").isEmpty());

    // 0.65 is no longer the square of the centre's 0.8, so it counts as the feeder's own and is
    // red above 0.6.
    row.k_min = 0.65;
    EXPECT_TRUE(isRed(open(feeder, window::feeder).widget("k_min")));
}

TEST_F(ObjectForms, LineListGivesOutNoNumberBeyondTheRange) {
    // With the greatest number taken there is none left to give, so adding shows a message and the
    // table keeps its two lines.
    addLine(tables(), feeder, {}, [](Line04& row) { row.npp = greatestNumber(Level::Line); });
    open(feeder, window::feeder).press("Информация о линиях 0.4 кВ");
    ui().window(window::lineList).press("Добавить");
    EXPECT_EQ(user().messages.size(), 1);
    EXPECT_EQ(tables().fid04.count(), 2);
}

TEST_F(ObjectForms, LineListKeepsEachMethodOnItsPage) {
    open(feeder, window::feeder).press("Информация о линиях 0.4 кВ");
    Window form = ui().window(window::lineList);
    EXPECT_TRUE(form.fitsScreen());
    form.press("Копировать");
    form.press("Удалить");
    EXPECT_TRUE(user().questions.isEmpty());

    form.turnTo("Величина падения напряжения");
    form.press("Добавить");
    form.press("Удалить");
    form.press("Добавить");
    EXPECT_THAT(form.grid("fid04_3").texts("N лин"), ElementsAre("3"));
    // Another method in this column moves the line to that method's page, so it leaves this one.
    form.grid("fid04_3").enter(0, "Вид расчета", "по обобщ. инф.");
    EXPECT_EQ(form.grid("fid04_3").rowCount(), 0);

    form.grid("fid04_1").enter(0, "tgФ", "1.6");
    form.press("Расчет");
    form.press("Расчет");
    // Each calculation gives a report and then a list of messages, here about the tangent of 1.6.
    // The second list equals the first, so messages do not pile up from run to run.
    ASSERT_EQ(user().previews.size(), 4u);
    EXPECT_EQ(user().previews[2].layout, "fid04");
    EXPECT_EQ(user().previews[3].layout, "err_inf");
    EXPECT_EQ(user().previews[3].plainText(), user().previews[1].plainText());
}

} // namespace
} // namespace tiz::tiz10
