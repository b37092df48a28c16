/*
 * Gives the tests a temporary folder with three stored pieces, a shell over it and a driver that
 * works the shell as a user would. A test passes open a lambda that builds the content of a
 * SampleForm, and gets back a Window found by the form's name. Results are checked either in the
 * live table or through stored, which reads the disk again.
 */
#pragma once

#include "platform/tables/folder.h"
#include "platform/ui/grid.h"
#include "platform/ui/shell.h"
#include "support/forms/driver.h"
#include "support/printers.h"
#include "support/temp_folder.h"

namespace tiz {

struct Piece {
    QString name;
    double length = 0;
    int kind = 1;
    bool used = false;

    void declare(Columns& list) const {
        TEXT_COLUMNS(list, 8, name);
        COLUMNS(list, length, kind, used);
    }
};

/// A form that a test declares on the spot.
class SampleForm : public Form {
public:
    using Content = std::function<Item(SampleForm&)>;

    SampleForm(Shell& shell, const Content& content, int traits, Qt::Alignment place = {})
        : Form(shell, "Sample", traits) {
        if (place)
            setPlace(place);
        // The content is built inside the constructor, so anything it refers to must exist before
        // the form is opened.
        setContent(content(*this));
    }

    // Does nothing by default, so that onClose can call it without a test for an empty function.
    Action closing = [] {};
    bool refuses = false;

private:
    bool mayClose() override { return !refuses; }
    void onClose() override { closing(); }
};

/// A shell over a folder with three pieces.
struct KitFixture : testing::Test {
    KitFixture() {
        folder.createTables();
        // The rows get the ids 1, 2 and 3 in this order, and the tests rely on them.
        pieces.appendAll({{"Б", 0.625, 1}, {"В", 3, 2}, {"А", 2, 1, true}});
        folder.commit();
        shell.setFolder(folder);
        shell.onError([this](const std::exception& error) { errors << error.what(); });
    }

    Window open(const QString& name, const SampleForm::Content& content, int traits = 0,
                Qt::Alignment place = {}) {
        shell.open<SampleForm>(name, content, traits, place);
        ui.settle();
        return {ui, name};
    }

    /// What a restart would read.
    Piece stored(RowId id) const {
        // A second Folder on the same path sees what has been written, not changes still held by
        // the fixture's own folder.
        Folder onDisk(place.path(), Folder::Access::ReadOnly);
        return Table<Piece>(onDisk, "pieces")[id];
    }

    // The order matters: each of folder, pieces, first and ui is built from a member above it, and
    // destruction runs the other way.
    TempFolder place;
    Folder folder{place.path()};
    Table<Piece> pieces{folder, "pieces"};
    RowRef<Piece> first{pieces, 1};
    QStringList errors;
    Shell shell{"Test", "tiz00"};
    Driver ui{shell};
};

} // namespace tiz
