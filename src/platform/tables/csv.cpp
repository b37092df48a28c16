/*
 * Reads comma-separated lines and appends them to a table as rows. The first line picks columns by
 * name; the cells of later lines are matched to them by position and converted by column type. A
 * Fault stops the reading, and nothing here takes back the rows already appended.
 */
#include "platform/tables/csv.h"

#include "platform/base/fault.h"
#include "platform/base/files.h"
#include "platform/base/text.h"
#include "platform/tables/table_base.h"

namespace tiz {
namespace {

QStringList splitCells(const QString& line) {
    QStringList cells{QString()};
    bool quoted = false;
    for (qsizetype i = 0; i < line.size(); ++i) {
        // Must come before the test for a single quote, which would end the quoted part. The
        // increment skips the first quote of the pair and the second is kept, so "a ""b"", c",d
        // gives the cells a "b", c and d.
        if (quoted && QStringView(line).mid(i).startsWith(u"\"\""))
            cells.last() += line[++i];
        else if (line[i] == u'"')
            quoted = !quoted;
        else if (line[i] == u',' && !quoted)
            cells.append(QString());
        else
            cells.last() += line[i];
    }
    return cells;
}

std::vector<const Column*> columnsNamed(const QStringList& names, const TableBase& table,
                                        const QString& path) {
    std::vector<const Column*> columns;
    for (const QString& name : names) {
        columns.push_back(table.columns().find(name));
        if (!columns.back())
            throw Fault::damagedFile(path, "неизвестный столбец " + name);
    }
    return columns;
}

// Numbers and flags are parsed here because the variant in Column::set would turn unreadable text
// into 0 without a word.
void setCell(const Column& column, void* row, const QString& text, const QString& path) {
    if (column.type == Column::Type::Text || column.type == Column::Type::Time)
        column.set(row, text);
    else if (const std::optional<double> number = parseNumber(text))
        column.setNumber(row, *number);
    else
        throw Fault::damagedFile(path, QString("в столбце %1 записано не число: %2").arg(column.name, text));
}

} // namespace

std::vector<QStringList> readCsv(const QString& path) {
    std::vector<QStringList> lines;
    for (const QString& line :
         QString::fromUtf8(readFile(path)).remove(u'\r').split(u'\n', Qt::SkipEmptyParts))
        lines.push_back(splitCells(line));
    return lines;
}

void appendCsv(TableBase& table, const QString& path) {
    const std::vector<QStringList> lines = readCsv(path);
    if (lines.empty())
        return;
    const std::vector<const Column*> columns = columnsNamed(lines.front(), table, path);
    for (std::size_t line = 1; line < lines.size(); ++line) {
        const QStringList& cells = lines[line];
        // A shorter line is accepted, and its last columns keep their initial values. The message
        // counts from 1 with the line of names, so index 1 is reported as 2.
        if (cells.size() > std::ssize(columns))
            throw Fault::damagedFile(path, QString("лишние ячейки в строке %1").arg(line + 1));
        void* row = table.editRaw(table.appendBlank());
        for (qsizetype i = 0; i < cells.size(); ++i)
            if (!cells[i].isEmpty())
                setCell(*columns[i], row, cells[i], path);
    }
}

} // namespace tiz
