#pragma once

#include "platform/base/user.h"

#include <QElapsedTimer>

#include <functional>

class QDialog;
class QFileDialog;
class QWidget;

namespace tiz {

class StatusBoard;

/// Speaks to the user with real windows. Code reaches it through Shell::user(), which commits before it
/// waits.
class QtUser : public User {
public:
    /// `area` is the main window's working area; status windows show over `workingForm`, the form in
    /// which the user works, when there is one.
    QtUser(QWidget& area, std::function<const QWidget*()> workingForm);

    Answer ask(const Question& question) override;
    void tell(const QString& text, const QString& title, Icon icon) override;
    void status(const QString& text) override;
    void notice(const QString& text, double seconds) override;
    void noticeBeside(const QString& text, const QRect& field) override;
    void pause(const QString& text) override;
    bool stopRequested() override;
    void preview(const Report& report, Preview mode) override;
    bool openFile(const QString& path) override;
    QString chooseFileToOpen(const FileRequest& request) override;
    QString chooseFileToSave(const FileRequest& request) override;
    QString chooseFolder(const QString& prompt) override;

    /// Removes the status text and forgets an Esc that nobody asked about.
    void actionFinished();

    /// Runs a dialog, in place of the status text, and returns the keyboard to the main window, which only a
    /// window manager would do by itself.
    int runDialog(QDialog& dialog);

private:
    void keepPainting();
    QString choose(QFileDialog& dialog, const QString& button);

    QWidget& window_;
    StatusBoard& board_;
    QElapsedTimer sincePainting_;
    bool escapePressed_ = false;
};

} // namespace tiz
