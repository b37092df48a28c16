#include "support/edit_workbook.h"

#include "support/python.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace tiz {

void editWorkbook(const QString& path, const std::vector<std::pair<QString, CellValue>>& cells) {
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

QString runOnWorkbook(const QString& path, const QString& statements) {
    return runPython("import datetime, sys, openpyxl\n"
                     "book = openpyxl.load_workbook(sys.argv[1])\n"
                     "s = book.active\n" +
                         statements + "\nbook.save(sys.argv[1])",
                     {path});
}

} // namespace tiz
