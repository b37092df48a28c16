/*
 * Words the messages about negative values in catalogue rows, for a single row or for the rows
 * that a scheme's sections refer to. The scheme functions look up each section's mark in a
 * Catalogue and pass the row found to Findings, which drops repeats and collects the texts in
 * section order. Both routes meet in messageOf, so a row is described in the same way everywhere.
 */
#include "tiz10/core/catalogue_limits.h"

#include "platform/base/text.h"

#include <set>

namespace tiz::tiz10 {
namespace {

QString holderOf(const Wire& wire) {
    return "провода " + trimRight(wire.name);
}

/// A row of a voltage class the program does not know is never used; it is named by its mark alone.
QString holderOf(const Transformer& transformer) {
    // The codes count from Kv6, so the difference is the index; outside the list value() gives an
    // empty string, and the brackets are left out.
    const QString voltage = voltageClassNames().value(transformer.unom - VoltageClass::Kv6);
    return "тр-ра " + (voltage.isEmpty() ? "" : "(" + voltage + ") ") + trimRight(transformer.name);
}

template <class Row>
std::optional<QString> messageOf(const Row& row, const QString& where) {
    if (const std::optional<NegativeValue> negative = negativeInput(row))
        return negativeValueMessage(*negative, where + " " + holderOf(row));
    return std::nullopt;
}

/// Names each row that holds a negative value once.
class Findings {
public:
    explicit Findings(const QString& where = inCatalogue) : where_(where) {}

    template <class Row>
    void add(const Row* row) {
        // Rows are told apart by address, which works because find() returns the same pointer for
        // the same mark while the catalogue lives. A mark that the catalogue lacks arrives as null
        // and is skipped without a message.
        if (!row || !named_.insert(row).second)
            return;
        if (const std::optional<QString> message = messageOf(*row, where_))
            messages_ << *message;
    }

    const QStringList& messages() const { return messages_; }

private:
    QString where_;
    // Untyped pointers let one set hold both wire and transformer rows.
    std::set<const void*> named_;
    QStringList messages_;
};

} // namespace

std::optional<QString> negativeCatalogueValue(const Wire& wire, const QString& where) {
    return messageOf(wire, where);
}

std::optional<QString> negativeCatalogueValue(const Transformer& transformer, const QString& where) {
    return messageOf(transformer, where);
}

QStringList negativeCatalogueValues(const std::vector<FeederSection>& sections, const Catalogue<Wire>& wires,
                                    const Catalogue<Transformer>& transformers) {
    Findings findings;
    for (const FeederSection& section : sections) {
        if (section.isTransformer())
            findings.add(transformers.find(section.kodel));
        else
            findings.add(wires.find(section.kodel));
    }
    return findings.messages();
}

QStringList negativeCatalogueValues(const std::vector<LineSection>& sections, const Catalogue<Wire>& wires,
                                    const QString& where) {
    Findings findings(where);
    for (const LineSection& section : sections) {
        findings.add(wires.find(section.kodel));
        // A section with the same mark for both wires still gives one message.
        findings.add(wires.find(section.kodel0));
    }
    return findings.messages();
}

} // namespace tiz::tiz10
