/*
 * Maps network voltages to equipment classes and builds the lookup catalogues from table rows
 * copied at the time of the call.
 */
#include "tiz10/core/catalogues.h"

#include "platform/base/text.h"
#include "tiz10/core/rows/widths.h"

namespace tiz::tiz10 {

int voltageClass(double unom) {
    // The bounds belong to the class above: 6.3 gives Kv6, 10.5 gives Kv10, and exactly 12 gives
    // Kv20.
    return unom < 8 ? VoltageClass::Kv6 : unom < 12 ? VoltageClass::Kv10 : VoltageClass::Kv20;
}

const QStringList& voltageClassNames() {
    static const QStringList names{"6кВ", "10кВ", "20кВ"};
    return names;
}

QString comparableMark(const QString& mark) {
    return trimRight(mark.left(markWidth));
}

Catalogue<Wire> wireCatalogue(const Table<Wire>& kat_lin) {
    return Catalogue(kat_lin.rows());
}

Catalogue<Transformer> transformerCatalogue(const Table<Transformer>& kat_tran, int voltageClass) {
    return Catalogue(
        kat_tran.rows(kat_tran.where([=](const Transformer& row) { return row.unom == voltageClass; })));
}

} // namespace tiz::tiz10
