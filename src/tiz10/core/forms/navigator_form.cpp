#include "tiz10/core/forms/navigator_form.h"

#include "platform/ui/shell.h"
#include "tiz10/core/context.h"
#include "tiz10/core/forms/core_windows.h"
#include "tiz10/core/forms/later_windows.h"
#include "tiz10/core/forms/object_tree_view.h"
#include "tiz10/core/hierarchy/copy_buffer.h"
#include "tiz10/core/hierarchy/navigator_messages.h"
#include "tiz10/core/hierarchy/object_commands.h"
#include "tiz10/core/hierarchy/object_table.h"

namespace tiz::tiz10 {
namespace {

/// The window `plus`: asks by how much the nodes of an added scheme are shifted.
class NodeShiftForm : public Form {
public:
    NodeShiftForm(Shell& shell, int& pplus) : Form(shell, "Добавление информации", Modal | OnTop) {
        setContent(column({
            note("Задайте, число на которое вы хотите увеличить нумерацию добавляемого фидера"),
            row({field(&pplus, "999999").named("pplus"), stretch(),
                 button("Применить", [this] { close(); })}),
        }));
    }
};

constexpr char bufferTip[] = "Информация об объекте, хранящаяся в буфере";

QString formOf(Level level) {
    return forLevel(level, {window::enterpriseScreen, window::districtScreen, window::centre, window::feeder,
                            window::line});
}

} // namespace

NavigatorForm::NavigatorForm(Shell& shell, Context& context, CopyBuffer& buffer)
    : Form(shell, "Объект"), context_(context), buffer_(buffer), tree_(*new ObjectTreeView),
      treeControl_(custom(&tree_).named("tree")) {
    tree_.onSelected = [this] { act([] {}); };
    tree_.onRenamed = [this](const KeyChain& object, const QString& name) {
        act([&] { storeName(object, name); });
    };
    setContent(column({
        commandRow(),
        treeControl_,
        display([this] { return buffer_.description().trimmed(); }).placeholder(bufferTip).tip(bufferTip),
        searchRow(),
        linesSwitch(),
    }));
    setSize(0, 1400); // as tall as the screen
    setPlace(Qt::AlignLeft | Qt::AlignTop);
}

Control& NavigatorForm::commandRow() {
    const auto hasObject = [this] { return level_.has_value(); };
    const auto canPaste = [this] { return level_ && buffer_.holds(*level_); };
    // The forms of a feeder and of a line are modeless, and their objects must stay where they are.
    const auto noLevelForm = [this] {
        return !shell().isOpen(formOf(Level::Feeder)) && !shell().isOpen(formOf(Level::Line));
    };
    return row({
                   command("add_child", "Cоздать новый объект нижнего уровня", &NavigatorForm::addBelow)
                       .enabledWhen([this] { return level_ != Level::Line; }),
                   command("rename", "Редактировать название объекта", &NavigatorForm::startRenaming)
                       .enabledWhen(hasObject),
                   command("delete", "Удалить объект", &NavigatorForm::remove).enabledWhen(hasObject),
                   command("move", "Перенос информации о РЭС или ПЭС с сохранением архива",
                           &NavigatorForm::move)
                       .enabledWhen([this] { return level_ && buffer_.canMoveTo(*level_); }),
                   command(
                       "paste",
                       "Вставка из буфера осуществляется на том же уровне объекта,  где было выполнено копирование",
                       &NavigatorForm::paste)
                       .enabledWhen(canPaste),
                   command("copy", "Копировать объект в буфер", &NavigatorForm::copy).enabledWhen(hasObject),
                   command("add_scheme", "Добавить к фидеру схему, находящуюся в буфере",
                           &NavigatorForm::addScheme)
                       .enabledWhen([this, canPaste] { return canPaste() && level_ >= Level::Feeder; }),
                   command("add_sibling", "Cоздать новый объект текущего уровня", &NavigatorForm::addBeside),
                   button("Вход", [this] { enter(); })
                       .icon("enter")
                       .width(16)
                       .tip("Вход в объект (расчет)")
                       .primary(),
               })
        .enabledWhen(noLevelForm);
}

Control& NavigatorForm::command(const QString& icon, const QString& tip, void (NavigatorForm::*action)()) {
    return iconButton(icon, tip, [this, action] {
        tree_.finishRenaming();
        (this->*action)();
    });
}

Control& NavigatorForm::searchRow() {
    constexpr char searchTip[] = "Введите название для поиска объекта";
    return row(
        {field(&searched_, 40).placeholder(searchTip).tip(searchTip), button("Найти", [this] { find(); })});
}

Control& NavigatorForm::linesSwitch() {
    return checkBox("Показывать линии 0,4кВ", &context_.preferences.p_show04)
        .tip("При  большом объеме инфориации для ускорения загрузки линии 0,4 кВ не показываются")
        .onChange([this] {
            tree_.collapseAll();
            rebuild();
        });
}

/// The tree shows only what has reached the disk.
void NavigatorForm::rebuild() {
    context_.folder.commit();
    tree_.setTree(
        buildtreeview(context_.tables, context_.preferences.p_show04 ? Level::Line : Level::Feeder));
    builtCounts_ = shownRecordCounts();
}

/// Hidden lines are not even read.
std::vector<int> NavigatorForm::shownRecordCounts() const {
    const Tables& tables = context_.tables;
    std::vector<int> counts{tables.pes.recordCount(), tables.res.recordCount(), tables.zentr.recordCount(),
                            tables.fider.recordCount()};
    if (context_.preferences.p_show04)
        counts.push_back(tables.fid04.recordCount());
    return counts;
}

/// Other windows may have renamed, replaced or deleted the object since the tree was built. A command must
/// name what it will act on, so the tree is then renewed; a deleted object is not selected any more.
ObjectPath NavigatorForm::selected() {
    const auto [key, shownNames] = tree_.selected();
    if (!key.isEmpty() &&
        (!exists(context_.tables, key) || pathOf(context_.tables, key).names != shownNames)) {
        rebuild();
        tree_.select(key);
    }
    return tree_.selected();
}

void NavigatorForm::showAdded(const std::optional<KeyChain>& added) {
    if (!added)
        return;
    rebuild();
    if (tree_.select(*added))
        tree_.startRenaming();
    else
        tree_.select(parentOf(*added)); // a line, while lines are hidden
}

void NavigatorForm::addBelow() {
    showAdded(addChild(context_, selected()));
}

void NavigatorForm::addBeside() {
    showAdded(addSibling(context_, selected()));
}

void NavigatorForm::startRenaming() {
    if (!selected().key.isEmpty())
        tree_.startRenaming();
}

void NavigatorForm::storeName(const KeyChain& object, const QString& name) {
    rename(context_.tables, object, name);
    context_.folder.commit();
    tree_.setName(object, name);
}

void NavigatorForm::remove() {
    const ObjectPath object = selected();
    if (!deleteObject(context_, object))
        return;
    rebuild();
    buffer_.forgetSourceIn(object.key);
    tree_.select(parentOf(object.key));
}

void NavigatorForm::copy() {
    buffer_.copy(context_.tables, selected());
}

void NavigatorForm::paste() {
    if (buffer_.paste(selected()))
        rebuild();
}

void NavigatorForm::move() {
    if (buffer_.move(selected()))
        rebuild();
}

void NavigatorForm::addScheme() {
    buffer_.addScheme(selected(), [this] {
        shell().open<NodeShiftForm>(window::nodeShift, context_.preferences.pplus);
        return context_.preferences.pplus;
    });
}

void NavigatorForm::enter() {
    tree_.finishRenaming();
    const ObjectPath object = selected();
    if (!isSelected(user(), object, "Не выбран объект для входа!"))
        return;
    buffer_.clear();
    context_.current = object;
    shell().open(formOf(object.purov()));
}

void NavigatorForm::find() {
    if (tree_.selectByName(searched_))
        treeControl_.focus();
    else
        user().tell("Объект не найден", "Измените условия поиска", Icon::Information);
}

void NavigatorForm::onOpen() {
    rebuild();
}

void NavigatorForm::onActivate() {
    context_.lcname.clear();
    treeControl_.focus();
}

void NavigatorForm::onRefresh() {
    if (shownRecordCounts() != builtCounts_) {
        const KeyChain shown = tree_.selected().key;
        rebuild();
        tree_.select(shown);
    }
    if (const ObjectPath object = tree_.selected(); !object.key.isEmpty())
        level_ = object.purov();
}

void NavigatorForm::onClose() {
    tree_.finishRenaming();
    shell().cleanup();
}

} // namespace tiz::tiz10
