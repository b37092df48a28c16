#pragma once

#include <QByteArray>
#include <QStringList>
#include <functional>
#include <map>
#include <vector>

namespace tiz {

/// The fields of a table file as its header describes them, and the file with one of them changed as
/// another program, or a flipped bit, would change it. It reads the bytes by itself, not through the table
/// layer that it is there to test.
class HeaderEdit {
public:
    /// The bytes of a file whose header is all there. The changes below expect one without null flags, as
    /// our own layer writes them.
    explicit HeaderEdit(QByteArray file);

    int fieldCount() const { return static_cast<int>(fields_.size()); }
    /// As the header counts them.
    int recordCount() const;
    /// -1 when there is no such field. Names compare in any letter case.
    int indexOf(const QByteArray& name) const;
    QByteArray name(int field) const { return fields_.at(field).name; }
    char type(int field) const { return fields_.at(field).type; }
    int width(int field) const { return fields_.at(field).width; }

    // The whole file with one field changed. A field is counted from 0.
    QByteArray renamed(int field, const QByteArray& name) const;
    QByteArray retyped(int field, char type) const;
    /// Without the field, in the header and in every record.
    QByteArray removed(int field) const;
    /// With the field's cells moved into the new width: digits to the right, or asterisks when they do not
    /// fit, and a text cut or padded.
    QByteArray resized(int field, int width) const;
    /// With the record count of the header changed and the records left as they are, as an append of
    /// another program leaves the file when it is cut short.
    QByteArray recounted(int records) const;

    /// The cells of each record not marked deleted, by field name.
    std::vector<std::map<QByteArray, QByteArray>> liveRecords() const;

private:
    struct Field {
        int descriptorAt = 0;
        QByteArray name;
        char type = 'C';
        int width = 0;
        int offset = 0; ///< in the record, whose first byte is the deletion mark
    };

    int headerSize() const;
    int recordSize() const;
    QByteArray record(int index) const;

    QByteArray file_;
    std::vector<Field> fields_;
};

/// A change of a table's header that a start must refuse, and the words that the refusal must have.
struct RefusedHeader {
    QString table;
    std::function<QByteArray(const HeaderEdit&)> change;
    const char* reason;
};

/// What a start of a program did: whether it went on, and the message boxes it showed.
struct StartSeen {
    bool started = false;
    QStringList messages;
};

/// Starts the program in its folder once for each change, which is undone afterwards. Each start must refuse
/// with the structure message, naming the table and the reason, and leave every file as it was. `start` ends
/// the program again before it returns.
void expectRefusals(const QString& folder, const std::vector<RefusedHeader>& changes,
                    const std::function<StartSeen()>& start);

} // namespace tiz
