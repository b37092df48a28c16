#include "platform/ui/qt_user.h"

#include "platform/base/documents.h"
#include "platform/report/forms/report_preview.h"
#include "platform/ui/file_columns.h"
#include "platform/ui/status_board.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>

#include <algorithm>

namespace tiz {
namespace {

constexpr int paintingInterval = 40; ///< ms

/// While it exists, the user's input reaches no window and goes to `onInput` instead.
class InputTrap : public QObject {
public:
    explicit InputTrap(std::function<void(const QEvent&)> onInput) : onInput_(std::move(onInput)) {
        qApp->installEventFilter(this);
    }

private:
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
        case QEvent::Close:
            if (!watched->inherits("QMainWindow")) // a tool tip that expires is no input
                return false;
            event->ignore();
            onInput_(*event);
            return true;
        case QEvent::KeyPress:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel:
        case QEvent::Shortcut:
        case QEvent::ContextMenu:
            if (watched->isWidgetType())
                onInput_(*event);
            return watched->isWidgetType();
        default:
            return false;
        }
    }

    std::function<void(const QEvent&)> onInput_;
};

/// Esc, or the main window's close box.
bool asksToStop(const QEvent& event) {
    if (event.type() == QEvent::KeyPress)
        return static_cast<const QKeyEvent&>(event).key() == Qt::Key_Escape;
    return event.type() == QEvent::Close;
}

/// Qt breaks every line of a message that is wider than 500 pixels. Here a line breaks where the text breaks
/// it, and only a line wider than this is broken to fit.
void keepLinesWhole(QMessageBox& box, const QString& text) {
    constexpr int widestWholeLine = 640; // pixels; with the icon, within Qt's widest box on any usual screen
    auto* label = box.findChild<QLabel*>("qt_msgbox_label");
    if (!label)
        return;
    int widest = 0;
    for (const QString& line : text.split('\n'))
        widest = std::max(widest, label->fontMetrics().horizontalAdvance(line));
    const QMargins margins = label->contentsMargins();
    label->setMinimumWidth(std::min(widest + margins.left() + margins.right() + 1, widestWholeLine));
}

void prepare(QMessageBox& box, const QString& text, const QString& title, Icon icon) {
    constexpr std::array icons{QMessageBox::NoIcon, QMessageBox::Information, QMessageBox::Question,
                               QMessageBox::Warning, QMessageBox::Critical};
    box.setIcon(icons.at(std::size_t(icon)));
    box.setWindowTitle(title);
    box.setTextFormat(Qt::PlainText);
    box.setText(text);
    keepLinesWhole(box, text);
    box.setStyleSheet(
        "QMessageBox { border: 1px solid #8794a6 }"); // all the frame it has without a window manager
    constexpr int titleBarButtons = 110;              // pixels; a narrower box would cut its title off
    const int titleWidth = box.fontMetrics().horizontalAdvance(title) * 5 / 4; // in bold
    if (auto* layout = qobject_cast<QGridLayout*>(box.layout()))
        layout->setColumnMinimumWidth(layout->columnCount() - 1, titleWidth + titleBarButtons);
}

void addButton(QMessageBox& box, QMessageBox::StandardButton button, const QString& caption) {
    box.addButton(button);
    box.button(button)->setText(caption);
}

void prepare(QFileDialog& dialog, const FileRequest& request) {
    const QString& suffix = request.extension;
    if (!suffix.isEmpty())
        dialog.setNameFilters(
            {QString("Файлы %1 (*.%1 *.%2)").arg(suffix.toUpper(), suffix.toLower()), "Все файлы (*)"});
    if (QFileInfo(request.suggestion).isDir())
        dialog.setDirectory(request.suggestion);
    else
        dialog.selectFile(request.suggestion);
    makeFileListReadable(dialog);
}

/// Previews lie over the main window, so the latest of them gets the keys: a second Esc is to close it, and
/// not a form hidden behind it.
void activateTopmost(QWidget& main) {
    QWidget* topmost = &main;
    for (QObject* child : main.children()) {
        if (auto* preview = dynamic_cast<ReportPreview*>(child); preview && preview->isVisible())
            topmost = preview;
    }
    topmost->activateWindow();
}

} // namespace

QtUser::QtUser(QWidget& area, std::function<const QWidget*()> workingForm)
    : window_(*area.window()), board_(*new StatusBoard(area, std::move(workingForm))) {
    sincePainting_.start();
}

int QtUser::runDialog(QDialog& dialog) {
    // The step that the status told of is over once the program waits for the user; drawn under the dialog,
    // the status would say that it is still going on.
    board_.setStatus({});
    dialog.setModal(true);
    dialog.show();
    dialog.activateWindow();
    const int result = dialog.exec();
    window_.activateWindow();
    return result;
}

Answer QtUser::ask(const Question& question) {
    QMessageBox box(&window_);
    prepare(box, question.text, question.title, question.icon);
    const bool yesNo = question.buttons != Buttons::OkCancel;
    const auto yes = yesNo ? QMessageBox::Yes : QMessageBox::Ok;
    addButton(box, yes, yesNo ? "Да" : "ОК");
    if (yesNo)
        addButton(box, QMessageBox::No, "Нет");
    if (question.buttons != Buttons::YesNo)
        addButton(box, QMessageBox::Cancel, "Отмена");
    box.setDefaultButton(question.yesByDefault ? yes : yesNo ? QMessageBox::No : QMessageBox::Cancel);

    const int pressed = runDialog(box);
    if (pressed == yes)
        return Answer::Yes;
    return pressed == QMessageBox::No ? Answer::No : Answer::Cancel;
}

void QtUser::tell(const QString& text, const QString& title, Icon icon) {
    QMessageBox box(window_.isVisible() ? &window_ : nullptr); // or else it is centred on nothing
    prepare(box, text, title, icon);
    addButton(box, QMessageBox::Ok, "ОК");
    runDialog(box);
}

void QtUser::status(const QString& text) {
    if (board_.setStatus(text))
        keepPainting();
}

void QtUser::notice(const QString& text, double seconds) {
    board_.addNotice(text, seconds);
    board_.repaint();
}

void QtUser::noticeBeside(const QString& text, const QRect& field) {
    board_.addNoticeBeside(text, field);
}

void QtUser::pause(const QString& text) {
    if (!window_.isVisible())
        return tell(text, window_.windowTitle(), Icon::Warning);
    board_.setPause(text + "\n\nНажмите любую клавишу или щелкните мышью, чтобы продолжить");
    board_.repaint(); // before the wait, which would otherwise look like a hang
    QEventLoop loop;
    const InputTrap trap([&](const QEvent&) { loop.quit(); });
    loop.exec();
    board_.setPause({});
}

bool QtUser::stopRequested() {
    if (sincePainting_.hasExpired(paintingInterval))
        keepPainting();
    return std::exchange(escapePressed_, false);
}

void QtUser::keepPainting() {
    const InputTrap trap([this](const QEvent& event) { escapePressed_ |= asksToStop(event); });
    QCoreApplication::processEvents();
    sincePainting_.restart();
}

void QtUser::actionFinished() {
    board_.setStatus({});
    escapePressed_ = false;
}

void QtUser::preview(const Report& report, Preview mode) {
    if (mode == Preview::Waiting) {
        ReportPreview window(report, &window_);
        runDialog(window);
        return;
    }
    auto* window = new ReportPreview(report, &window_);
    window->setAttribute(Qt::WA_DeleteOnClose);
    QObject::connect(window, &QDialog::finished, &window_, [&main = window_] { activateTopmost(main); });
    window->show();
    window->activateWindow();
}

bool QtUser::openFile(const QString& path) {
    return QFileInfo::exists(path) && openDocument(path);
}

QString QtUser::choose(QFileDialog& dialog, const QString& button) {
    if (!button.isEmpty())
        dialog.setLabelText(QFileDialog::Accept, button);
    return runDialog(dialog) == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
}

QString QtUser::chooseFileToOpen(const FileRequest& request) {
    QFileDialog dialog(&window_, request.prompt, QDir::currentPath());
    dialog.setFileMode(QFileDialog::ExistingFile);
    prepare(dialog, request);
    return choose(dialog, request.button);
}

QString QtUser::chooseFileToSave(const FileRequest& request) {
    QFileDialog dialog(&window_, request.prompt, QDir::currentPath());
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    dialog.setDefaultSuffix(request.extension);
    prepare(dialog, request);
    return choose(dialog, request.button);
}

QString QtUser::chooseFolder(const QString& prompt) {
    QFileDialog dialog(&window_, prompt, QDir::currentPath());
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    makeFileListReadable(dialog);
    return choose(dialog, {});
}

} // namespace tiz
