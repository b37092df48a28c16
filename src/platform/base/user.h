#pragma once

#include <QRect>
#include <QString>

namespace tiz {

struct Report;

enum class Icon { None, Information, Question, Warning, Stop };
enum class Buttons { OkCancel, YesNo, YesNoCancel };
enum class Answer { Yes, No, Cancel }; ///< OK counts as Yes

struct Question {
    QString text;
    QString title = "Предупреждение";
    Buttons buttons = Buttons::OkCancel;
    Icon icon = Icon::Question;
    bool yesByDefault = false;
};

/// What a file dialog asks for.
struct FileRequest {
    QString prompt;
    QString extension; ///< without the dot; offered in any letter case, and added to a bare name on saving
    QString suggestion;
    QString button; ///< caption of the accepting button, when it is not the usual one
};

enum class Preview { Waiting, NotWaiting };

/// The only way by which logic speaks to the user. The programs implement it with windows, tests
/// and benchmarks with a script. Whatever waits for the user commits the tables first.
class User {
public:
    virtual ~User() = default;

    virtual Answer ask(const Question& question) = 0;
    bool agrees(const Question& question) { return ask(question) == Answer::Yes; }
    /// A message box.
    virtual void tell(const QString& text, const QString& title = "Ошибка", Icon icon = Icon::Stop) = 0;

    /// A status window that stays until the next one, an empty text, a message box or any other dialog that
    /// waits for the user, or the end of the action.
    virtual void status(const QString& text) = 0;
    /// A status window that closes by itself. It does not hold up the work.
    virtual void notice(const QString& text, double seconds = 2) = 0;
    /// A notice of what a field refuses, beside `field`, its place on the screen, so that it hides neither
    /// the field nor what the user reads around it.
    virtual void noticeBeside(const QString& text, const QRect& /*field*/) { notice(text); }
    /// A status window that waits for a key or a click.
    virtual void pause(const QString& text) = 0;

    /// Whether Esc was pressed since the last call. Cheap enough to call often, and keeps the
    /// windows painted during long work.
    virtual bool stopRequested() = 0;

    virtual void preview(const Report& report, Preview mode = Preview::Waiting) = 0;
    /// Opens a document with the program that the system has for it; false when no program took it.
    virtual bool openFile(const QString& path) = 0;
    /// Opens a file that the program has just written. When no program takes it, says where it was written,
    /// since the user would not know where to look for it.
    void showWrittenFile(const QString& path);
    /// Opens a document that lies in the working folder, such as the manual, and says so when no program
    /// takes it.
    void showDocument(const QString& path);

    /// These return the full path, or nothing when the user gives up.
    virtual QString chooseFileToOpen(const FileRequest& request) = 0;
    virtual QString chooseFileToSave(const FileRequest& request) = 0;
    virtual QString chooseFolder(const QString& prompt) = 0;
};

} // namespace tiz
