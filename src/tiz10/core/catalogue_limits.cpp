#include "tiz10/core/catalogue_limits.h"

#include "platform/base/text.h"

#include <set>

namespace tiz::tiz10 {
namespace {

QString holderOf(const Wire& wire) {
    return "В справочнике для провода " + trimRight(wire.name);
}

QString holderOf(const Transformer& transformer) {
    const QString voltage = voltageClassNames().value(transformer.unom - VoltageClass::Kv6, "?");
    return "В справочнике для тр-ра (" + voltage + ") " + trimRight(transformer.name);
}

template <class Row>
std::optional<QString> messageOf(const Row& row) {
    if (const std::optional<ImpossibleValue> negative = negativeInput(row))
        return negativeValueMessage(*negative, holderOf(row));
    return std::nullopt;
}

/// Names each row that holds a negative value once.
class Findings {
public:
    template <class Row>
    void add(const Row* row) {
        if (!row || !named_.insert(row).second)
            return;
        if (const std::optional<QString> message = messageOf(*row))
            messages_ << *message;
    }

    const QStringList& messages() const { return messages_; }

private:
    std::set<const void*> named_;
    QStringList messages_;
};

} // namespace

std::optional<QString> negativeCatalogueValue(const Wire& wire) {
    return messageOf(wire);
}

std::optional<QString> negativeCatalogueValue(const Transformer& transformer) {
    return messageOf(transformer);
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

QStringList negativeCatalogueValues(const std::vector<LineSection>& sections, const Catalogue<Wire>& wires) {
    Findings findings;
    for (const LineSection& section : sections) {
        findings.add(wires.find(section.kodel));
        findings.add(wires.find(section.kodel0));
    }
    return findings.messages();
}

} // namespace tiz::tiz10
