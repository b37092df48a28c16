/*
 * Reworks the file list of a Qt file dialog. makeFileListReadable() finds the tree view by its
 * object name, enlarges the dialog and puts a proxy model between the file system model and the
 * view. The proxy replaces only the displayed text of sizes, types and dates; names and other
 * roles, such as icons, come unchanged from the source model.
 */
#include "platform/ui/file_columns.h"

#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QScreen>
#include <QSplitter>
#include <QTreeView>

#include <cmath>

namespace tiz {
namespace {

// The values are QFileSystemModel's own column numbers, so their order must not change.
enum FileColumn { Name, Size, Type, Modified };

/// "Файл «XYZ»" for a kind that the programs do not make or read.
QString typeOf(const QFileInfo& file) {
    static const QHash<QString, QString> known{
        {"dbf", "Таблица DBF"},    {"xlsx", "Книга Excel"},       {"xls", "Книга Excel 97-2003"},
        {"rs", "Набор данных"},    {"txt", "Текстовый документ"}, {"csv", "Текст с разделителями"},
        {"bmp", "Рисунок BMP"},    {"pdf", "Документ PDF"},       {"doc", "Документ Word 97-2003"},
        {"docx", "Документ Word"},
    };
    // Asked first, since a folder's name may also end in something like ".txt".
    if (file.isDir())
        return "Папка с файлами";
    const QString suffix = file.suffix().toLower();
    if (suffix.isEmpty())
        return "Файл";
    return known.value(suffix, QString("Файл «%1»").arg(suffix.toUpper()));
}

/// In whole kilobytes, rounded up, with thousands apart: "1 954 КБ".
QString sizeOf(const QFileInfo& file) {
    if (file.isDir())
        return {};
    QString digits = QString::number(std::ceil(double(file.size()) / 1024), 'f', 0);
    // Goes from right to left so that an insertion does not shift the places still to come:
    // 1234567 gets a space at 4, then at 1. A number of three digits starts at 0 and gets none.
    for (qsizetype at = digits.size() - 3; at > 0; at -= 3)
        digits.insert(at, QChar(0x00a0)); // a space that keeps the number on one line
    return digits + QChar(0x00a0) + "КБ";
}

class RussianFileColumns : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant data(const QModelIndex& index, int role) const override {
        const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
        if (!files || role != Qt::DisplayRole || index.column() == Name)
            return QIdentityProxyModel::data(index, role);
        // The view's index belongs to the proxy, while fileInfo() needs one of the source model.
        const QFileInfo file = files->fileInfo(mapToSource(index));
        switch (index.column()) {
        case Size:
            return sizeOf(file);
        case Type:
            return typeOf(file);
        case Modified:
            return file.lastModified().toString("dd.MM.yyyy HH:mm");
        default:
            return QIdentityProxyModel::data(index, role);
        }
    }
};

} // namespace

void makeFileListReadable(QFileDialog& dialog) {
    constexpr QSize wanted(900, 560);
    constexpr int placesWidth = 170; ///< of the list of places beside the files
    auto* list = dialog.findChild<QTreeView*>("treeView");
    if (!list)
        return;
    if (const QScreen* screen = dialog.screen())
        dialog.resize(wanted.boundedTo(screen->availableSize()));
    if (auto* parts = dialog.findChild<QSplitter*>("splitter"))
        parts->setSizes({placesWidth, dialog.width() - placesWidth});
    dialog.setProxyModel(new RussianFileColumns(&dialog));
    QHeaderView& header = *list->header();
    header.setStretchLastSection(false);
    header.setSectionResizeMode(Name, QHeaderView::Stretch);
    for (const int column : {Size, Type, Modified})
        header.setSectionResizeMode(column, QHeaderView::ResizeToContents);
}

} // namespace tiz
