/*
 * Ties Qt actions to callbacks and to the rules that govern them. Clicks and hot keys both end in
 * `trigger`, which runs the callback through the shell, while `refresh` applies the rules to the
 * entry on screen. The commands sit in a deque because the references handed out, and the `this`
 * held by the signal connection, must stay valid while more are added.
 */
#include "platform/ui/command.h"

#include "platform/ui/look.h"
#include "platform/ui/shell.h"

#include <QAction>
#include <QMenu>
#include <QToolBar>

namespace tiz {

Command::Command(Shell& shell, QAction* entry, Action action)
    : shell_(shell), entry_(entry), action_(std::move(action)) {
    entry_->setSeparator(!action_);
    QObject::connect(entry_, &QAction::triggered, [this] { trigger(); });
}

// Rules add up here, whereas `visibleWhen` replaces the earlier one. An entry from `addWindow` can
// thus get a further rule and still be disabled while its window is open.
Command& Command::enabledWhen(Condition rule) {
    enabled_ = [earlier = enabled_, rule = std::move(rule)] { return (!earlier || earlier()) && rule(); };
    return *this;
}

Command& Command::visibleWhen(Condition rule) {
    visible_ = std::move(rule);
    return *this;
}

Command& Command::checkedWhen(Condition rule) {
    checked_ = std::move(rule);
    entry_->setCheckable(true);
    return *this;
}

Command& Command::caption(std::function<QString()> rule) {
    caption_ = std::move(rule);
    return *this;
}

Command& Command::icon(std::function<QString()> rule) {
    icon_ = std::move(rule);
    return *this;
}

Command& Command::key(const QString& keys) {
    key_ = QKeySequence(keys);
    // The keys are plain text after a tab, not a shortcut of the QAction; the matching is done in
    // `Commands::pressKey`.
    if (qobject_cast<QMenu*>(entry_->parent()))
        entry_->setText(entry_->text() + '\t' + keys);
    return *this;
}

void Command::trigger() {
    shell_.run(
        [this] {
            // Asked again at this point, because a hot key does not go through the greyed entry
            // and the state may have changed since the last refresh.
            if (isEnabled())
                action_();
        },
        description());
}

/// For the error log: "меню «Работа с БД», пункт «Сохранить данные»".
QString Command::description() const {
    // Drops the hot key and the doubled ampersands: "A && B", a tab and "F3" become "A & B".
    const QString caption = entry_->text().section('\t', 0, 0).replace("&&", "&");
    if (const auto* menu = qobject_cast<const QMenu*>(entry_->parent()))
        return QString("меню «%1», пункт «%2»").arg(menu->title().replace("&&", "&"), caption);
    if (qobject_cast<const QToolBar*>(entry_->parent()))
        return QString("кнопка «%1» панели инструментов").arg(caption);
    return QString("меню «%1»").arg(caption);
}

void Command::refresh(bool blocked) {
    entry_->setVisible(!visible_ || visible_());
    entry_->setEnabled(!blocked && isEnabled());
    if (checked_)
        entry_->setChecked(checked_());
    if (caption_)
        entry_->setText(plainCaption(caption_()));
    if (icon_ && icon_() != shownIcon_)
        entry_->setIcon(iconNamed(shownIcon_ = icon_()));
}

Command& Commands::add(QWidget& place, const QString& caption, Action action) {
    auto* entry = new QAction(plainCaption(caption), &place);
    place.addAction(entry);
    return all_.emplace_back(shell_, entry, std::move(action));
}

bool Commands::pressKey(const QKeySequence& key, bool blocked) {
    // Input methods and unmapped keys send an empty code, which every command without a hot key would match.
    if (key.isEmpty() || (blocked && key != QKeySequence(Qt::Key_F1)))
        return false;
    // The first command with this key wins, and the key counts as handled even if that command is
    // disabled.
    for (Command& command : all_) {
        if (command.key_ == key) {
            command.trigger();
            return true;
        }
    }
    return false;
}

void Commands::refresh(bool blocked) {
    for (Command& command : all_)
        command.refresh(blocked);
}

Command& Menu::add(const QString& caption, Action action) {
    return commands_.add(menu_, caption, std::move(action));
}

Command& Menu::addWindow(const QString& caption, const QString& name) {
    // Captures the shell and not `this`, so the rule does not depend on how long the Menu object
    // lives.
    return addCommand(caption, name).enabledWhen([&shell = shell_, name] { return !shell.isOpen(name); });
}

Command& Menu::addCommand(const QString& caption, const QString& name) {
    return add(caption, [&shell = shell_, name] { shell.open(name); });
}

void Menu::addSeparator() {
    menu_.addSeparator();
}

} // namespace tiz
