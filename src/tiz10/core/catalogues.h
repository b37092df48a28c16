#pragma once

#include "platform/tables/table.h"
#include "tiz10/core/rows/catalogues.h"

#include <QHash>
#include <QStringList>
#include <vector>

namespace tiz::tiz10 {

/// The VoltageClass of the equipment for a network of this nominal voltage, kV.
int voltageClass(double unom);

/// How the catalogue names the VoltageClass codes, from the first.
const QStringList& voltageClassNames();

/// The form in which marks are compared: cut to their column, with leading blanks and case kept.
QString comparableMark(const QString& mark);

/// A snapshot of catalogue rows for looking up many marks. Of rows with the same mark the first counts.
template <class Row>
class Catalogue {
public:
    explicit Catalogue(std::vector<Row> rows) : rows_(std::move(rows)) {
        for (qsizetype i = std::ssize(rows_) - 1; i >= 0; --i)
            positions_.insert(comparableMark(rows_[i].name), i);
    }

    /// Null for a mark that the catalogue lacks.
    const Row* find(const QString& mark) const {
        const qsizetype position = positions_.value(comparableMark(mark), -1);
        return position < 0 ? nullptr : &rows_[position];
    }

    /// In stored order.
    const std::vector<Row>& rows() const { return rows_; }

private:
    std::vector<Row> rows_;
    QHash<QString, qsizetype> positions_;
};

Catalogue<Wire> wireCatalogue(const Table<Wire>& kat_lin);
/// The transformers of one VoltageClass.
Catalogue<Transformer> transformerCatalogue(const Table<Transformer>& kat_tran, int voltageClass);

} // namespace tiz::tiz10
