/*
 * Parses the field descriptors of a .dbf file once, and from then on builds altered copies of the
 * file while the bytes it holds stay as they were. Sizes and counts are read from those original
 * bytes at each call, so a change can rewrite its copy of the header first and still cut the old
 * records correctly. The last function puts such copies in place of real tables and checks that a
 * program refuses to start on them.
 */
#include "support/header_edit.h"

#include "platform/base/files.h"
#include "support/printers.h"
#include "support/temp_folder.h"

#include <QtEndian>
#include <algorithm>

namespace tiz {
namespace {

constexpr int prefixSize = 32;
constexpr int recordCountAt = 4;
constexpr int headerSizeAt = 8;
constexpr int recordSizeAt = 10;
constexpr int descriptorSize = 32;
constexpr int nameSize = 11;
constexpr int typeAt = 11;
constexpr int widthAt = 16;
constexpr char terminator = 0x0D;
constexpr char endOfFile = 0x1A;

// Writes low byte first on any machine. The value must fit 16 bits, since the cast drops the rest.
void setWord(QByteArray& bytes, int at, int value) {
    qToLittleEndian(static_cast<quint16>(value), bytes.data() + at);
}

/// The cell in a new width, as a program that changes the structure of a table moves it.
QByteArray moved(QByteArray cell, char type, int width) {
    // Numbers lose their padding before they are measured: "  7" in width 5 becomes four spaces
    // and "7", while "12.50" in width 4 becomes "****".
    if (type == 'N' || type == 'F') {
        cell = cell.trimmed();
        return cell.size() <= width ? cell.rightJustified(width, ' ') : QByteArray(width, '*');
    }
    // The last argument makes leftJustified() cut what is too long, so the result has exactly the
    // new width. Types other than C and L are padded with zero bytes.
    return cell.leftJustified(width, type == 'C' || type == 'L' ? ' ' : '\0', true);
}

// The header must already hold the new sizes. Bytes that followed the last counted record are not
// carried over.
QByteArray withRecords(QByteArray header, const std::vector<QByteArray>& records) {
    for (const QByteArray& record : records)
        header += record;
    return header + endOfFile;
}

} // namespace

HeaderEdit::HeaderEdit(QByteArray file) : file_(std::move(file)) {
    // Offset 0 is the deletion mark, so fields of widths 8 and 5 start at 1 and 9.
    int offset = 1;
    for (int at = prefixSize; file_.at(at) != terminator; at += descriptorSize) {
        const char* name = file_.constData() + at;
        // A name that fills all 11 bytes has no closing zero, hence the bounded length. The width
        // passes through quint8 because a plain char may be signed, and 200 would then read as
        // -56.
        const Field field{.descriptorAt = at,
                          .name = QByteArray(name, qstrnlen(name, nameSize)),
                          .type = file_.at(at + typeAt),
                          .width = static_cast<quint8>(file_.at(at + widthAt)),
                          .offset = offset};
        fields_.push_back(field);
        offset += field.width;
    }
}

int HeaderEdit::indexOf(const QByteArray& name) const {
    const auto found = std::ranges::find_if(
        fields_, [&](const Field& field) { return field.name.compare(name, Qt::CaseInsensitive) == 0; });
    return found == fields_.end() ? -1 : static_cast<int>(found - fields_.begin());
}

QByteArray HeaderEdit::renamed(int field, const QByteArray& name) const {
    QByteArray file = file_;
    // Padding or cutting the name to exactly 11 bytes keeps every later byte in its place.
    file.replace(fields_.at(field).descriptorAt, nameSize, name.leftJustified(nameSize, '\0', true));
    return file;
}

QByteArray HeaderEdit::retyped(int field, char type) const {
    QByteArray file = file_;
    file[fields_.at(field).descriptorAt + typeAt] = type;
    return file;
}

// With fields of widths 8, 5 and 10, a record takes 24 bytes; without the second it takes 19, and
// the header shrinks by one descriptor of 32 bytes. The record count stays.
QByteArray HeaderEdit::removed(int field) const {
    const Field& gone = fields_.at(field);
    QByteArray header = file_.left(headerSize()).remove(gone.descriptorAt, descriptorSize);
    setWord(header, headerSizeAt, headerSize() - descriptorSize);
    setWord(header, recordSizeAt, recordSize() - gone.width);
    std::vector<QByteArray> records;
    for (int i = 0; i < recordCount(); ++i)
        records.push_back(record(i).remove(gone.offset, gone.width));
    return withRecords(header, records);
}

QByteArray HeaderEdit::resized(int field, int width) const {
    const Field& changed = fields_.at(field);
    QByteArray header = file_.left(headerSize());
    // The width is stored in one byte, so it must lie within 0 to 255.
    header[changed.descriptorAt + widthAt] = static_cast<char>(width);
    setWord(header, recordSizeAt, recordSize() - changed.width + width);
    std::vector<QByteArray> records;
    for (int i = 0; i < recordCount(); ++i) {
        const QByteArray old = record(i);
        // The deletion mark and the cells before the field keep their place; those after it shift
        // by the difference in width.
        records.push_back(old.left(changed.offset) +
                          moved(old.mid(changed.offset, changed.width), changed.type, width) +
                          old.mid(changed.offset + changed.width));
    }
    return withRecords(header, records);
}

QByteArray HeaderEdit::recounted(int records) const {
    QByteArray file = file_;
    qToLittleEndian(static_cast<qint32>(records), file.data() + recordCountAt);
    return file;
}

std::vector<std::map<QByteArray, QByteArray>> HeaderEdit::liveRecords() const {
    std::vector<std::map<QByteArray, QByteArray>> live;
    for (int i = 0; i < recordCount(); ++i) {
        const QByteArray bytes = record(i);
        // An asterisk in the first byte marks a deleted record.
        if (bytes.startsWith('*'))
            continue;
        std::map<QByteArray, QByteArray>& cells = live.emplace_back();
        // Keys are in upper case whatever the header has, and values keep their padding.
        for (const Field& field : fields_)
            cells[field.name.toUpper()] = bytes.mid(field.offset, field.width);
    }
    return live;
}

int HeaderEdit::headerSize() const {
    return qFromLittleEndian<quint16>(file_.constData() + headerSizeAt);
}

int HeaderEdit::recordSize() const {
    return qFromLittleEndian<quint16>(file_.constData() + recordSizeAt);
}

int HeaderEdit::recordCount() const {
    return qFromLittleEndian<qint32>(file_.constData() + recordCountAt);
}

// Where the file ends early, mid() returns a shorter or empty array instead of failing.
QByteArray HeaderEdit::record(int index) const {
    return file_.mid(headerSize() + index * recordSize(), recordSize());
}

void expectRefusals(const QString& folder, const std::vector<RefusedHeader>& changes,
                    const std::function<StartSeen()>& start) {
    for (const RefusedHeader& change : changes) {
        const QString file = folder + '/' + change.table + ".dbf";
        const QByteArray sound = readFile(file);
        replaceFile(file, change.change(HeaderEdit(sound)));
        // Taken after the altered table is in place, so the comparison below shows what the start
        // itself did to the folder.
        const auto before = filesOf(folder);

        const StartSeen seen = start();
        EXPECT_FALSE(seen.started) << change.reason;
        // ElementsAre with one matcher also demands that there was exactly one message.
        EXPECT_THAT(seen.messages, testing::ElementsAre(testing::AllOf(
                                       HasText("Cтруктура базы данных неактуальна!\n"),
                                       HasText(change.table + ".dbf"), HasText(change.reason))));
        EXPECT_TRUE(filesOf(folder) == before) << change.reason;
        // Reached even after a failed check, because EXPECT macros do not leave the function; the
        // next change thus starts from a sound folder.
        replaceFile(file, sound);
    }
}

} // namespace tiz
