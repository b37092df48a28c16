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
        AccessDenied = 1705, ///< a file is in use, read-only, or on a full disk
    };

    Fault(Kind kind, QString message, std::source_location where = std::source_location::current());

    static Fault missingFile(const QString& path, std::source_location = std::source_location::current());
    static Fault damagedFile(const QString& path, const QString& reason,
                             std::source_location = std::source_location::current());
    static Fault wrongStructure(const QString& path, const QString& lack,
                                std::source_location = std::source_location::current());
    static Fault accessDenied(const QString& path, std::source_location = std::source_location::current());

    Kind kind() const { return kind_; }
    int number() const { return static_cast<int>(kind_); }
    /// What happened, in the user's language.
    const QString& message() const { return message_; }
    /// The source file and line that raised it.
    QString place() const;

    const char* what() const noexcept override { return utf8_.constData(); }

private:
    Kind kind_;
    QString message_;
    QByteArray utf8_;
    std::source_location where_;
};

} // namespace tiz
