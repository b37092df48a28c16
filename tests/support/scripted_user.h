#pragma once

#include "platform/base/user.h"
#include "platform/report/report.h"

#include <QStringList>
#include <deque>
#include <functional>
#include <vector>

namespace tiz {

/// A user who answers from a script and remembers what was shown.
class ScriptedUser : public User {
public:
    std::deque<Answer> answers;     ///< for the next questions; Yes when there are none left
    std::deque<QString> choices;    ///< for the next file and folder dialogs; given up when none are left
    std::function<bool()> stopWhen; ///< asked at every poll for Esc

    QStringList questions;
    QStringList messages; ///< message boxes
    QStringList statuses; ///< status windows of all three kinds
    std::vector<Report> previews;
    QStringList openedFiles; ///< all that were handed over, whether opened or not
    bool opensFiles = true;  ///< whether the system has a program for them

    Answer ask(const Question& question) override {
        questions.append(question.text);
        return takeNext(answers, Answer::Yes);
    }
    void tell(const QString& text, const QString&, Icon) override { messages.append(text); }
    void status(const QString& text) override { statuses.append(text); }
    void notice(const QString& text, double) override { statuses.append(text); }
    void pause(const QString& text) override { statuses.append(text); }
    bool stopRequested() override { return stopWhen && stopWhen(); }
    void preview(const Report& report, Preview) override { previews.push_back(report); }
    bool openFile(const QString& path) override {
        openedFiles.append(path);
        return opensFiles;
    }
    QString chooseFileToOpen(const FileRequest&) override { return takeNext(choices, {}); }
    QString chooseFileToSave(const FileRequest&) override { return takeNext(choices, {}); }
    QString chooseFolder(const QString&) override { return takeNext(choices, {}); }

private:
    template <class T>
    static T takeNext(std::deque<T>& script, T next) {
        if (!script.empty()) {
            next = script.front();
            script.pop_front();
        }
        return next;
    }
};

} // namespace tiz
