/*
 * Builds small Python scripts and runs them with the workbook's path as an argument. Changes to
 * cells go through openpyxl, which loads and saves the whole book; changes that openpyxl would not
 * write go through rewriteSheetXml, which edits the sheet's text inside the zip archive.
 */
#include "support/edit_workbook.h"

#include "support/python.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace tiz {

void editWorkbook(const QString& path, const std::vector<std::pair<QString, CellValue>>& cells) {
    // The edits travel as a JSON argument, so texts need no quoting for Python. An address given
    // twice keeps its last value.
    QJsonObject edits;
    for (const auto& [address, value] : cells)
        edits[address] = value.isNumber() ? QJsonValue(value.number()) : QJsonValue(value.text());
    runPython(R"(
import json, sys, openpyxl
book = openpyxl.load_workbook(sys.argv[1])
for address, value in json.loads(sys.argv[2]).items():
    book.worksheets[0][address] = None if value == '' else value
book.save(sys.argv[1])
)",
              {path, QJsonDocument(edits).toJson()});
}

// The statements are pasted in at the top level, so they must start without indentation.
QString runOnWorkbook(const QString& path, const QString& statements) {
    return runPython("import datetime, sys, openpyxl\n"
                     "book = openpyxl.load_workbook(sys.argv[1])\n"
                     "s = book.active\n" +
                         statements + "\nbook.save(sys.argv[1])",
                     {path});
}

// All parts are read before the archive is opened again, since opening it with 'w' empties it.
QString rewriteSheetXml(const QString& path, const QString& statements) {
    return runPython("import re, sys, zipfile\n"
                     "with zipfile.ZipFile(sys.argv[1]) as z:\n"
                     "    parts = {name: z.read(name) for name in z.namelist()}\n"
                     "sheet_part = 'xl/worksheets/sheet1.xml'\n"
                     "x = parts[sheet_part].decode()\n" +
                         statements +
                         "\nparts[sheet_part] = x.encode()\n"
                         "with zipfile.ZipFile(sys.argv[1], 'w', zipfile.ZIP_DEFLATED) as z:\n"
                         "    for name, content in parts.items():\n"
                         "        z.writestr(name, content)",
                     {path});
}

// Rows 3, 4 and 6 keep 3 and 6 and lose 4, which follows its neighbour. Counting starts at 0, so a
// first row 1 or a first cell in column A loses its address too.
void dropFollowingAddresses(const QString& path) {
    rewriteSheetXml(path, R"(
import xml.etree.ElementTree as tree
space = '{http://schemas.openxmlformats.org/spreadsheetml/2006/main}'
tree.register_namespace('', space[1:-1])
root = tree.fromstring(x)
def column(address):
    number = 0
    for letter in re.match('[A-Z]+', address).group(0):
        number = number * 26 + ord(letter) - ord('A') + 1
    return number
last_row = 0
for row in root.iter(space + 'row'):
    number = int(row.get('r'))
    if number == last_row + 1:
        del row.attrib['r']
    last_row, last_column = number, 0
    for cell in row.iter(space + 'c'):
        place = column(cell.get('r'))
        if place == last_column + 1:
            del cell.attrib['r']
        last_column = place
x = tree.tostring(root, encoding='unicode'))");
}

// The \s after the name keeps col and cols from being counted as c. The workbook is written anew
// even though its text stays the same.
int addressCount(const QString& path) {
    return rewriteSheetXml(path, R"(print(len(re.findall(r'<(?:row|c)\s[^>]*\br="', x))))").toInt();
}

} // namespace tiz
