#pragma once

#include <QString>
#include <QStringList>

namespace tiz::tizoc::flow {

/// Collects the messages of one run in a list that the caller owns.
class FlowLog {
public:
    FlowLog(QStringList& lines, bool verbose) : lines_(lines), verbose_(verbose) {}

    void add(const QString& line) { lines_ << line; }

    /// A line that is kept only when the user asked for the course of the calculation.
    void detail(const QString& line) {
        if (verbose_)
            add(line);
    }

    /// A fault of the input that keeps the run from iterating.
    void error(const QString& line) {
        add(line);
        hasErrors_ = true;
    }

    bool verbose() const { return verbose_; }
    bool hasErrors() const { return hasErrors_; }

private:
    QStringList& lines_;
    bool verbose_;
    bool hasErrors_ = false;
};

} // namespace tiz::tizoc::flow
