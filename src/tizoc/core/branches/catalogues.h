#pragma once

#include "tizoc/core/rows/catalogues.h"

#include <QHash>
#include <QStringList>

#include <vector>

namespace tiz::tizoc {

struct Tables;

/// A snapshot of both catalogues, arranged by voltage class.
class Catalogues {
public:
    explicit Catalogues(const Tables& tables);
    Catalogues(std::vector<Wire> wires, std::vector<TransformerType> transformers);

    /// The wires of a class by cross-section.
    const std::vector<Wire>& wires(const QString& classText) const;
    /// The transformers of a class by mark.
    const std::vector<TransformerType>& transformers(const QString& classText) const;

    /// The first entry of the class with exactly this mark, blanks aside; null when there is none.
    const Wire* wire(const QString& mark, const QString& classText) const;
    const TransformerType* transformer(const QString& mark, const QString& classText) const;

    /// The marks of a class as a pick list offers them.
    QStringList wireMarks(const QString& classText) const;
    QStringList transformerMarks(const QString& classText) const;

private:
    QHash<QString, std::vector<Wire>> wires_;
    QHash<QString, std::vector<TransformerType>> transformers_;
};

/// The shunt of a transformer, µS.
struct Shunt {
    double g = 0;
    double b = 0;
};

/// The shunt that draws a transformer's no-load losses at the voltage of its class.
Shunt shuntOf(const TransformerType& transformer, double kV);

} // namespace tiz::tizoc
