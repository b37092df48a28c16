#pragma once

#include "tiz10/support/forms/test_program.h"

#include <QWidget>
#include <gmock/gmock.h>

namespace tiz::tiz10 {

/// The program on one feeder of two lines and two transformers, with one 0.4 kV line of two sections.
struct EntryFixture : testing::Test, TestProgram {
    EntryFixture() : TestProgram(FolderContent::Starter, build) {}

    static void build(Tables& tables) {
        const KeyChain added =
            addFeeder(tables, addCentre(tables, addDistrict(tables)),
                      {wire(0, 1), wire(5, 1, 2), transformer(1, 2, "TM- 400", 30), transformer(5, 3)},
                      [](Feeder& row) { row.enerp = 100; });
        addLine(tables, added, {span(0, 1), span(1, 2)}, [](Line04& row) { row.nyzlk = 2; });
    }

    /// Enters the object in the navigator and returns its modeless form.
    Window open(const KeyChain& object, const QString& window) {
        enter(object);
        return ui().window(window);
    }

    static bool isRed(const QWidget& field) { return field.palette().color(QPalette::Text) == Qt::red; }

    const KeyChain district{1, 1}, centre{1, 1, 1}, feeder{1, 1, 1, 1}, line{1, 1, 1, 1, 1};
};

} // namespace tiz::tiz10
