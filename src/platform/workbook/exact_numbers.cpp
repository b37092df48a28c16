/*
 * Mends the digits of numbers in a workbook file that has already been written, so it runs after
 * the file is complete on disk. It first lists, sheet by sheet, the finite numbers that 16 digits
 * do not give back, and leaves the file unopened when there are none. Otherwise it opens the file
 * as a zip archive, reads the XML of each sheet concerned, and puts in the exact digits in one
 * forward pass. The lists stand in the order of the workbook's sheets, because their position
 * gives the name of the XML part. The changes reach the disk when the archive is closed.
 */
#include "platform/workbook/exact_numbers.h"

#include "platform/workbook/sheet.h"

#include <QByteArrayView>
#include <QFile>

#include <zip.h>

#include <charconv>
#include <cmath>
#include <vector>

namespace tiz {

namespace {

/// A number that 16 digits do not give back, and its place.
struct Repair {
    int row = 0;
    int column = 0;
    double number = 0;
};

/// In the order of rows and columns.
using Repairs = std::vector<Repair>;

double numberIn(QByteArrayView digits) {
    double number = 0;
    // `from_chars` ignores the locale, so the point is the decimal sign on every system. Where it
    // can read no number, the result stays 0.
    std::from_chars(digits.constData(), digits.constData() + digits.size(), number);
    return number;
}

/// As the library's printf("%.16G") would give it, without the cost of printf.
bool survivesSixteenDigits(double number) {
    char digits[32];
    const std::to_chars_result end =
        std::to_chars(digits, digits + sizeof digits, number, std::chars_format::general, 16);
    // 0.1 + 0.2 is 0.30000000000000004; 16 digits make it 0.3, which reads back as another double,
    // so it does not survive.
    return numberIn(QByteArrayView(digits, end.ptr)) == number;
}

Repairs repairsOf(const Sheet& sheet) {
    Repairs repairs;
    if (!sheet.setup().exactNumbers)
        return repairs;
    for (int row = 1; row <= sheet.lastRow(); ++row) {
        for (int column = 1; column <= sheet.lastColumn(row); ++column) {
            const CellValue& value = sheet.value(row, column);
            // NaN and the infinities have no digits to mend, and NaN would fail the comparison,
            // since it never equals itself.
            if (value.isNumber() && std::isfinite(value.number()) && !survivesSixteenDigits(value.number()))
                repairs.push_back({row, column, value.number()});
        }
    }
    return repairs;
}

QByteArray addressOf(int row, int column) {
    QByteArray letters;
    // Column letters have no zero digit, hence the `- 1` in both places: 28 gives B, then (28 - 1)
    // / 26 = 1 gives A, so "AB"; 26 gives Z and ends.
    for (; column > 0; column = (column - 1) / 26)
        letters.prepend(char('A' + (column - 1) % 26));
    return letters + QByteArray::number(row);
}

/// The library writes a number cell as <c r="K2" s="3"><v>0.22</v></c>, in the order of rows and columns.
QByteArray repaired(const QByteArray& xml, const Repairs& repairs) {
    QByteArray result;
    result.reserve(xml.size() + 32 * static_cast<qsizetype>(repairs.size()));
    // The first byte of `xml` that is not yet copied. Each search starts here, so the repairs must
    // keep the order of the cells: one out of order would not be found.
    qsizetype done = 0;
    for (const auto& [row, column, number] : repairs) {
        // The closing quote belongs to the pattern, or K2 would also match K21.
        const qsizetype cell = xml.indexOf("<c r=\"" + addressOf(row, column) + '"', done);
        const qsizetype cellEnd = cell < 0 ? -1 : xml.indexOf("</c>", cell);
        const qsizetype value = cell < 0 ? -1 : xml.indexOf("<v>", cell);
        // A `<v>` behind the end of the cell belongs to a later one. Such a cell is passed over
        // with `done` unmoved, so its text is copied along with the next piece.
        if (value < 0 || value > cellEnd)
            continue;
        const qsizetype valueEnd = xml.indexOf("</v>", value);
        result += xml.mid(done, value + 3 - done);
        const QByteArray written = xml.mid(value + 3, valueEnd - value - 3);
        // Digits that already read back as the same number stay as they were written.
        result += numberIn(written) == number ? written : QByteArray::fromStdString(exactDigits(number));
        done = valueEnd;
    }
    return result + xml.mid(done);
}

QByteArray partOf(zip_t* archive, const char* name) {
    zip_stat_t stat;
    zip_file_t* file = zip_stat(archive, name, 0, &stat) == 0 ? zip_fopen(archive, name, 0) : nullptr;
    if (!file)
        return {};
    QByteArray bytes(static_cast<qsizetype>(stat.size), Qt::Uninitialized);
    const zip_int64_t read = zip_fread(file, bytes.data(), stat.size);
    zip_fclose(file);
    // A short read counts as a failure; the empty result makes the caller pass over the sheet.
    return read == static_cast<zip_int64_t>(stat.size) ? bytes : QByteArray();
}

} // namespace

std::string exactDigits(double number) {
    char digits[32];
    // Without a precision, `to_chars` gives the shortest digits that read back. They take at most
    // 24 characters, as in -2.2250738585072014e-308, so the buffer is large enough.
    const std::to_chars_result end = std::to_chars(digits, digits + sizeof digits, number);
    return {digits, end.ptr};
}

void writeExactNumbers(const QString& path, const Workbook& workbook) {
    std::vector<Repairs> repairs;
    bool anyRepair = false;
    // `repairsOf` stands before the `||` so that it runs for each sheet even after a repair was
    // found. A skipped sheet would shift the indexes from which the part names are made.
    for (const Sheet& sheet : workbook.sheets())
        anyRepair = !repairs.emplace_back(repairsOf(sheet)).empty() || anyRepair;
    if (!anyRepair)
        return;
    zip_t* archive = zip_open(QFile::encodeName(path).constData(), 0, nullptr);
    if (!archive)
        return;
    std::vector<QByteArray> parts; // the archive reads them when it is closed
    parts.reserve(repairs.size());
    for (std::size_t index = 0; index < repairs.size(); ++index) {
        if (repairs[index].empty())
            continue;
        const QByteArray name = "xl/worksheets/sheet" + QByteArray::number(index + 1) + ".xml";
        const QByteArray written = partOf(archive, name.constData());
        const zip_int64_t entry = zip_name_locate(archive, name.constData(), 0);
        if (written.isEmpty() || entry < 0)
            continue;
        const QByteArray& part = parts.emplace_back(repaired(written, repairs[index]));
        // The last 0 leaves the bytes in our ownership: the archive does not free them, and
        // `parts` must outlive `zip_close`.
        zip_source_t* source = zip_source_buffer(archive, part.constData(), part.size(), 0);
        // A successful replacement hands the source to the archive; after a failed one it is still
        // ours to free.
        if (source && zip_file_replace(archive, entry, source, 0) < 0)
            zip_source_free(source);
    }
    // After a failed close the archive is still open; discarding it releases it and drops the
    // changes.
    if (zip_close(archive) < 0)
        zip_discard(archive);
}

} // namespace tiz
