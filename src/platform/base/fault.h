#pragma once

#include <QByteArray>
#include <QString>
#include <exception>
#include <source_location>

namespace tiz {

/// Something that stops the running action. It is caught once, around the action, which is then
/// rolled back and reported. Expected outcomes are result codes, not faults.
class Fault : public std::exception {
public:
    /// The values are the error numbers that the error log shows.
    enum class Kind {
        MissingFile = 1,
        MissingRow = 5,
        BadInput = 11,
        DamagedFile = 15,
        WrongStructure = 16, ///< a table lacks a column that keys its rows, or has a column twice
        Overflow = 39,       ///< a number does not fit its column, or is not finite
        // The refusals below are the user's to mend outside the program. They are told, never logged.
        InUse = 1705,       ///< another program holds the file, or the system refuses it for no stated cause
        NotWritable = 1706, ///< a read-only file, folder or disk, or no right to write there
        DiskFull = 1707,    ///< no room left on the disk
        DiskError = 1708,   ///< the disk, or the network that leads to it, failed to read or write
    };

    Fault(Kind kind, QString message, std::source_location where = std::source_location::current());

    static Fault missingFile(const QString& path, std::source_location = std::source_location::current());
    static Fault damagedFile(const QString& path, const QString& reason,
                             std::source_location = std::source_location::current());
    static Fault inUse(const QString& path, std::source_location = std::source_location::current());
    static Fault notWritable(const QString& path, std::source_location = std::source_location::current());
    static Fault diskFull(const QString& path, std::source_location = std::source_location::current());
    static Fault diskError(const QString& path, std::source_location = std::source_location::current());
    static Fault wrongStructure(const QString& path, const QString& lack,
                                std::source_location = std::source_location::current());

    /// One of the refusals, which name a file or a folder.
    bool isRefusal() const;
    /// The same refusal, told of another file or folder: of the user's own where it arose in one of ours.
    Fault about(const QString& path) const;

    Kind kind() const { return kind_; }
    int number() const { return static_cast<int>(kind_); }
    /// What happened, in the user's language.
    const QString& message() const { return message_; }
    /// The file or folder that a refusal names; empty for other faults.
    const QString& path() const { return path_; }
    /// The source file and line that raised it, for developers.
    QString place() const;

    // Where in the tables it happened. Each layer that knows a part of it adds that part.
    Fault& inTable(const QString& name);
    Fault& atRecord(int record);
    Fault& inColumn(const QString& name);
    /// What of that is known, for the user: "таблица fider, запись 12, поле POT_TR"; empty if nothing.
    QString whereInTables() const;

    const char* what() const noexcept override { return utf8_.constData(); }

private:
    static Fault refusal(Kind kind, const QString& path, std::source_location where);

    Kind kind_;
    QString message_;
    QString path_;
    QByteArray utf8_;
    std::source_location where_;
    QString table_;
    int record_ = 0;
    QString column_;
};

} // namespace tiz
