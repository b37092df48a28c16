/*
 * Feeds hand-written network schemes to the scheme check and looks at what it reports and what it
 * stores. Feeder schemes go through the editing path of the shared example feeder, while
 * low-voltage line schemes are put into their own buffer and handed straight to rvs04. After a
 * check the tests read the messages, then the row of the feeder or line in the tables. Within one
 * test the tables persist from check to check, so several expectations depend on what an earlier
 * check left behind.
 */
#include "tiz10/calc/example_feeder.h"

namespace tiz::tiz10 {
namespace {

using namespace testing;

// Takes the section by value, so the caller gets a disconnected copy. It serves feeder and line
// sections alike, since both carry podkt.
template <class Section>
Section off(Section section) {
    section.podkt = true;
    return section;
}

struct SchemeCheck : ExampleFeeder {
    QStringList check(const std::vector<FeederSection>& sections) {
        editScheme([&](auto& buffer) { buffer.replaceAll(sections); });
        return messages();
    }

    // Unlike check(), this opens no editor: the scheme is built on lineKey, its buffer is replaced
    // and rvs04 runs at once. The scheme object lives only for the call, so later expectations see
    // just what rvs04 put into the tables.
    QStringList checkLine(const std::vector<LineSection>& sections) {
        LineScheme scheme(tables, lineKey);
        scheme.tmplin.replaceAll(sections);
        rvs04(context, scheme);
        return messages();
    }

    Line04& line() { return rowOf(tables.fid04, lineKey); }

    // The base class is built first, so its tables and feeder exist by the time this adds the line
    // under test.
    KeyChain lineKey = addLine(tables, feederKey);
};

TEST_F(SchemeCheck, FaultyFeederIsStoredMarkedAndReported) {
    std::vector<FeederSection> tooLong;
    // The bound is inclusive: the chain gets kol_uzl + 1 sections, enough to exceed the permitted
    // number.
    for (int node = 0; node <= kol_uzl; ++node)
        tooLong.push_back(wire(node, node + 1));
    // Messages name a section by the direction in which the scheme is walked from node 0, not as
    // it was entered: transformer(2, 1) is reported as 1-2, and the ring closed by wire(0, 2) as
    // 2-0. The third case has a ring in a part cut off from the head, and the ring is what must be
    // named.
    const std::vector<std::pair<std::vector<FeederSection>, QString>> cases{
        {{wire(0, 1), wire(1, 2), wire(1, 3), wire(2, 3)}, "*** Участок    2-   3 образует кольцо"},
        {{wire(0, 1), wire(1, 2), wire(0, 2), transformer(2, 3)}, "*** Участок    2-   0 образует кольцо"},
        {{wire(0, 1), wire(5, 6), wire(6, 7), wire(7, 5), transformer(6, 8)},
         "*** Участок    7-   5 образует кольцо"},
        {{wire(0, 2), off(wire(2, 3)), wire(3, 6)}, "*** Узел    6 находится за отключенным участком"},
        {{wire(0, 1), wire(1, 1)}, "*** Участок    1-   1 повторяется узел"},
        {{transformer(0, 1), wire(1, 2)}, "*** Участок    1-   2 присоединен к трансформаторной ветви"},
        {{wire(0, 1), wire(0, 2)}, "*** Участок 0 -   2 повторяется головной участок"},
        {{wire(0, 1), wire(5, 6)}, "*** Узел    5 не связан с остальной схемой фидера"},
        {{off(wire(0, 1)), wire(1, 2)}, "*** Головной участок не найден или отключен"},
        {{wire(0, 1, 1, "?"), transformer(1, 2)}, "*** Линия    0-   1 неверная кодировка"},
        {{wire(0, 1), transformer(2, 1, "?")}, "*** Трансформатор    1-   2 неверная кодировка"},
        {tooLong, "*** Превышено разрешенное число участков"},
        {{wire(0, 1, -0.85), transformer(1, 2)},
         "*** Участок    0-   1 задано отрицательное значение: длина = -0.85"},
        {{wire(0, 1), transformer(1, 2, "TM- 400", -30)},
         "*** Участок    1-   2 задано отрицательное значение: нагрузка = -30"},
    };
    for (const auto& [sections, message] : cases) {
        SCOPED_TRACE(message.toStdString());
        EXPECT_THAT(check(sections), AllOf(Contains(message), Contains("   Фидер: Фидер 1")));
        // A faulty scheme is still stored with all its sections, so the user can correct it; only
        // the result code and the zeroed re_lin mark it as not calculated.
        EXPECT_EQ(feeder().kod_ur, ResultCode::FaultyData);
        EXPECT_EQ(feeder().re_lin, 0);
        EXPECT_THAT(tables.uch_fid.under(feederKey), SizeIs(sections.size()));
    }
    // One preview per case: the faults of a scheme come in a single report.
    EXPECT_THAT(user.previews, SizeIs(cases.size()));
}

TEST_F(SchemeCheck, HeadStretchCountsParallelLinesOnce) {
    EXPECT_THAT(check({wire(0, 1, 1, "AC- 70"), wire(1, 0, 9, "KA- 95"), wire(2, 1, 3, "AC- 35"),
                       transformer(2, 3), off(transformer(2, 4))}),
                IsEmpty());
    // The two lines between nodes 0 and 1 add their cross-sections, 70 + 95 = 165, but the stretch
    // takes its length from the first of them, 1 and not 9. Weighted by length this gives (165 * 1
    // + 35 * 3) / 4 = 67.5.
    EXPECT_DOUBLE_EQ(feeder().ss_gol, (165 + 3 * 35) / 4.0);
    // Resistance also follows the first parallel line alone: 0.422 * 1 + 0.85 * 3 = 2.972, and per
    // unit of length 2.972 / 4 = 0.743.
    EXPECT_DOUBLE_EQ(feeder().reg, 0.422 + 3 * 0.85);
    EXPECT_DOUBLE_EQ(feeder().re_lin, feeder().reg / 4);
    EXPECT_EQ(feeder().dl_sum, 4);
    // The disconnected transformer at node 4 adds nothing to the rating.
    EXPECT_EQ(feeder().st_ob, 400);
    EXPECT_EQ(feeder().dola04, 96);
}

TEST_F(SchemeCheck, EmptiedSchemeDiffersFromOneNeverEntered) {
    context.options.p_ann = true;
    editScheme([](auto& sections) { sections.remove(sections.ids()); });
    EXPECT_THAT(messages(), ElementsAre("Предупреждение: Фидер отключен",
                                        HasText("мощность трансформаторов равна нулю"), _, _));
    EXPECT_EQ(feeder().kod_ur, ResultCode::Ok);
    EXPECT_EQ(feeder().st_sum, 0);

    // The second pass starts with no sections and changes nothing, so it ends in a status line;
    // the single preview is still the one from the removal above.
    editScheme();
    EXPECT_THAT(user.statuses, Contains("Для фидера не заведены участки"));
    EXPECT_THAT(user.previews, SizeIs(1));
}

TEST_F(SchemeCheck, BufferGoesBackToItsOwner) {
    FeederScheme scheme(tables, feederKey);
    const KeyChain other = addFeeder(tables, centreKey, {wire(0, 1)});
    // Another feeder becomes the current one while the buffer is still open. The buffer must be
    // stored under the key it was made with, otherwise its five sections would replace the single
    // one of the other feeder.
    enter(other);
    scheme.tmplin.append(wire(2, 9));
    scheme.tmpuzl.append({});
    rvs10(context, scheme);
    EXPECT_THAT(tables.uch_fid.under(feederKey), SizeIs(5));
    EXPECT_THAT(tables.uch_uzf.under(feederKey), SizeIs(1));
    EXPECT_THAT(tables.uch_fid.under(other), SizeIs(1));
}

TEST_F(SchemeCheck, LineKeepsItsLengthWhenItsShapeIsWrong) {
    EXPECT_THAT(checkLine({span(0, 1, 120), span(2, 1, 80), span(2, 3, -5)}),
                ElementsAre("Участок    2-   3 задано отрицательное значение: длина = -5", _, _));
    EXPECT_EQ(line().kod_ur, ResultCode::FaultyData);
    // Lengths are given in metres and stored in kilometres: 120 + 80 = 200 m, hence 0.2.
    EXPECT_DOUBLE_EQ(line().dlina, 0.2) << "a negative length counts nothing";
    EXPECT_THAT(checkLine({span(0, 1, 120), span(1, 2, 80, "AC- 35", -1)}),
                ElementsAre("Участок    1-   2 задано отрицательное значение: нагрузка фазы А = -1", _, _));

    EXPECT_THAT(checkLine({span(0, 1), span(1, 2), span(0, 2)}), Contains("Ветвь    2-   0 образует кольцо"));
    EXPECT_THAT(checkLine({off(span(0, 1))}),
                ElementsAre("Не найден головной участок", _, " Линия 0.4кВ: Линия 1"));
    // Still the 120 + 80 m of the negative load case. Neither the ring nor the missing head
    // overwrote it, because a scheme of the wrong shape gives no new length.
    EXPECT_DOUBLE_EQ(line().dlina, 0.2);

    EXPECT_THAT(checkLine({span(0, 1, 300, "?")}),
                Contains("Линия    0-   1 неверная кодировка нулевого провода"));
    // An unknown neutral mark leaves the shape intact, so the new length is stored although the
    // line is marked faulty.
    EXPECT_DOUBLE_EQ(line().dlina, 0.3);
    EXPECT_EQ(line().kod_ur, ResultCode::FaultyData);

    // A blank row of the catalogue does not make a neutral without a mark known.
    tables.kat_lin.append({});
    LineSection withoutNeutral = span(0, 1, 150);
    withoutNeutral.kodel0.clear();
    EXPECT_THAT(checkLine({withoutNeutral}),
                ElementsAre("Линия    0-   1 неверная кодировка нулевого провода", _, _));
    EXPECT_DOUBLE_EQ(line().dlina, 0.15);

    line().kol_vo = 3;
    EXPECT_THAT(checkLine({span(0, 1, 120), span(1, 2, 80)}), IsEmpty());
    // 200 m of scheme times three lines gives 0.6 km.
    EXPECT_DOUBLE_EQ(line().dlina, 0.6) << "the scheme of a group stands for each of its lines";
}

TEST_F(SchemeCheck, CatalogueRowWithANegativeValueIsNamedByTheSchemesThatUseIt) {
    catalogueWire(tables, "AC- 35").zr = -1.5; // as an older folder may hold it
    catalogueTransformer(tables, "TM- 630").x_t = -3.5;
    const QString named =
        "В справочнике для провода AC- 35 задано отрицательное значение: активное сопротивление = -1.5";

    const QStringList found = check({wire(0, 1, 1, "AC- 35"), wire(1, 2, 2, "AC- 35"), transformer(2, 3)});
    EXPECT_THAT(found, Contains("*** " + named));
    EXPECT_EQ(std::ranges::count(found, "*** " + named), 1) << "a row is named once";
    EXPECT_EQ(feeder().kod_ur, ResultCode::FaultyData);
    EXPECT_THAT(checkLine({span(0, 1, 120, "AC- 35")}), ElementsAre(named, _, _));
    EXPECT_EQ(line().kod_ur, ResultCode::FaultyData);

    // The AC- 35 row still holds its negative resistance here, so the empty result also shows that
    // a catalogue row unused by the scheme is not reported.
    EXPECT_THAT(check({wire(0, 1), transformer(1, 2, "TM- 630")}), IsEmpty())
        << "a reactance may be negative";
    EXPECT_EQ(feeder().kod_ur, ResultCode::Ok);
}

} // namespace
} // namespace tiz::tiz10
