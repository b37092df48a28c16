#pragma once

#include <QStringList>
#include <QTemporaryDir>

namespace tiz {

/// While it exists, the office program that the system hands documents to is record_document, which notes
/// their paths: on Linux it is xdg-open, and under Wine tools/windows/test makes it the program of workbooks,
/// documents and pictures.
class DocumentRecorder {
public:
    enum class Takes { Everything, Nothing };

    /// An office program that takes nothing stands for a system with no program for the file; on Windows that
    /// is a kind of file with no program of its own, as the tests' prefix associates only a few.
    explicit DocumentRecorder(Takes takes = Takes::Everything);
    DocumentRecorder(const DocumentRecorder&) = delete;
    DocumentRecorder& operator=(const DocumentRecorder&) = delete;
    ~DocumentRecorder();

    /// The paths handed over so far, once there are `count` of them, or after half a minute.
    QStringList documents(qsizetype count) const;

private:
    QTemporaryDir folder_;
    QByteArray path_;
};

} // namespace tiz
