/*
 * Runs the whole program for a form test: fills a temporary folder, starts the program on it and
 * works the windows through a driver. The constructor starts the program through restart(), which
 * ends any earlier run first. Clicks and listings look up a window by name and then its "tree"
 * widget.
 */
#include "tiz10/support/forms/test_program.h"

#include "tiz10/core/forms/object_tree_view.h"

#include <QTest>

namespace tiz::tiz10 {
namespace {

ObjectTreeView& treeOf(const Window& window) {
    return dynamic_cast<ObjectTreeView&>(window.widget("tree"));
}

// Depth first, so a child B of the top node A is listed right after it, as ".B".
void listNames(const QTreeWidgetItem& parent, const QString& indent, QStringList& names) {
    for (int i = 0; i < parent.childCount(); ++i) {
        names.append(indent + parent.child(i)->text(0));
        listNames(*parent.child(i), indent + '.', names);
    }
}

} // namespace

TestProgram::TestProgram(FolderContent content, const std::function<void(Tables&)>& prepare) {
    {
        // The inner block destroys this folder and its tables before restart() has the program
        // open the same path.
        Folder folder(path());
        Tables tables(folder);
        fillNewFolder(folder, "tiz10", content);
        if (prepare)
            prepare(tables);
        folder.commit();
    }
    restart();
}

bool TestProgram::restart() {
    quit();
    driver_.emplace(program_.emplace(path()).shell());
    const bool started = program_->start();
    driver_->settle();
    return started;
}

void TestProgram::quit() {
    if (program_)
        shell().cleanup();
    // The driver was built on the program's shell, so it goes before the program.
    driver_.reset();
    program_.reset();
}

void TestProgram::select(const KeyChain& object, const QString& window) {
    ui().window(window).activate();
    ObjectTreeView& view = treeOf(ui().window(window));
    if (!view.select(object))
        ui().fail("The tree has no such object");
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, view.visualItemRect(view.currentItem()).center());
    ui().settle();
}

void TestProgram::enter(const KeyChain& object) {
    select(object);
    navigator().press("Вход");
}

QStringList TestProgram::tree(const QString& window) {
    QStringList names;
    listNames(*treeOf(ui().window(window)).invisibleRootItem(), {}, names);
    return names;
}

} // namespace tiz::tiz10
