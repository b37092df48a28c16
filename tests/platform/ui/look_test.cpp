/*
 * Checks that Qt's own texts and dialogs suit a Russian user while numbers keep their decimal
 * point. The RussianUser fixture sets a Russian default locale and then calls keepDecimalPoint,
 * after which forms, Qt widgets and the C library are all expected to write 0.5 with a point. The
 * last test shows a real file dialog after makeFileListReadable and reads its list through the
 * proxy model.
 */
#include "kit_fixture.h"
#include "platform/ui/file_columns.h"
#include "platform/ui/look.h"

#include <QAbstractProxyModel>
#include <QDoubleSpinBox>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QTest>
#include <QTreeView>

namespace tiz {
namespace {

TEST(Look, QtsOwnTextsAreRussianInEveryBuild) {
    EXPECT_TRUE(QFile::exists(":/translations/qtbase_ru.qm")) << "compiled in, so that Windows has them too";
    Shell shell("Test", "tiz00");
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), "Отмена");
    EXPECT_EQ(QCoreApplication::translate("QFileDialog", "Look in:"), "Перейти к:");
    EXPECT_EQ(QCoreApplication::translate("QPrintDialog", "Print"), "Печать");
}

/// As on a computer whose user has the Russian locale, which writes 0,5.
struct RussianUser : KitFixture {
    RussianUser() {
        QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
        // Must follow setDefault, which would otherwise bring the Russian decimal comma back.
        keepDecimalPoint();
    }
    // The default locale belongs to the whole process, so the point is secured again for the tests
    // that follow.
    ~RussianUser() override { keepDecimalPoint(); }
};

TEST_F(RussianUser, NumbersKeepTheirPointWhereverTheyAreTypedShownOrStored) {
    Window form = open("a", [this](SampleForm& f) -> Item {
        Grid<Piece>& grid = f.grid(pieces);
        grid.column("Длина", &Piece::length);
        return f.column({grid, f.field(first(&Piece::length), "9.99")});
    });
    // A typed comma is accepted as the point, and the mask 9.99 shows the stored 0.5 with two
    // decimals.
    form.enter("length", "0,5");
    EXPECT_EQ(stored(1).length, 0.5);
    EXPECT_EQ(form.text("length"), "0.50");
    form.grid().enter(1, "Длина", "2.25");
    EXPECT_EQ(stored(2).length, 2.25);
    EXPECT_EQ(form.grid().text(1, "Длина"), "2.25");

    QDoubleSpinBox qtsOwn; // as in Qt's page set-up
    qtsOwn.setValue(0.5);
    EXPECT_EQ(qtsOwn.text(), "0.50");
    EXPECT_EQ(QLocale().toString(0.5), "0.5");
    EXPECT_EQ(QString::asprintf("%.1f", 0.5), "0.5");
    char printed[8];
    // snprintf goes by the locale of the C library, which is separate from QLocale and has to be
    // checked by itself.
    std::snprintf(printed, sizeof printed, "%.1f", 0.5); // as the workbook library writes numbers
    EXPECT_STREQ(printed, "0.5");
}

TEST_F(RussianUser, QtsFileDialogListsRussianTypesSizesAndDatesWhole) {
    QFile table(place.filePath("pieces.dbf"));
    QFile data(place.filePath("notes.abc"));
    ASSERT_TRUE(data.open(QIODevice::WriteOnly));
    // 2,000,000 bytes are 1953.125 units of 1024, which the list rounds up to 1954 and writes with
    // non-breaking spaces.
    data.write(QByteArray(2'000'000, 'x'));
    data.close();

    QFileDialog dialog(nullptr, "Выберите файл", place.path());
    makeFileListReadable(dialog);
    dialog.show();
    const auto* files = dialog.findChild<QFileSystemModel*>();
    const QAbstractItemModel& list = *dialog.proxyModel();
    // The file system model gives indexes of its own, so they are mapped to the proxy before the
    // displayed texts are read.
    const auto row = [&](const QString& path) {
        return dialog.proxyModel()->mapFromSource(files->index(path));
    };
    // QFileSystemModel reads a folder in the background, so the row appears some time after the
    // dialog is shown.
    ASSERT_TRUE(QTest::qWaitFor([&] { return row(data.fileName()).isValid(); }));
    const QModelIndex notes = row(data.fileName());
    const QModelIndex pieces = row(table.fileName());
    EXPECT_EQ(list.data(notes.siblingAtColumn(1)).toString(), QString("1\u00a0954\u00a0КБ"));
    EXPECT_EQ(list.data(notes.siblingAtColumn(2)).toString(), "Файл «ABC»");
    EXPECT_EQ(list.data(pieces.siblingAtColumn(2)).toString(), "Таблица DBF");
    EXPECT_EQ(list.data(notes.siblingAtColumn(3)).toString(),
              QFileInfo(data).lastModified().toString("dd.MM.yyyy HH:mm"));

    const QHeaderView& header = *dialog.findChild<QTreeView*>("treeView")->header();
    for (const int column : {1, 2, 3})
        EXPECT_EQ(header.sectionResizeMode(column), QHeaderView::ResizeToContents);
}

} // namespace
} // namespace tiz
