/*
 * Completes a feeder built by its member initialisers with settings and a closed scheme edit, then
 * gives tests access to its sections and messages.
 */
#include "tiz10/calc/example_feeder.h"

#include "tiz10/core/settings.h"

namespace tiz::tiz10 {

ExampleFeeder::ExampleFeeder() {
    prepareWorkedExample(tables);
    readSettings(context);
    centre().umax = 10.5;
    feeder().enerp = 216;
    feeder().ras_doli = LowVoltageSupply::CalculatedShare;
    editScheme();
}

FeederSection& ExampleFeeder::section(int from, int to) {
    // The ends match in stored order only: a section stored as 0-1 is not matched by section(1,
    // 0).
    return tables.uch_fid.edit(tables.uch_fid.firstWhere([&](const FeederSection& s) {
        return s.feederKey() == feederKey && s.nyzln == from && s.nyzlk == to;
    }));
}

void ExampleFeeder::addSection(FeederSection row) {
    setKey(row, feederKey);
    tables.uch_fid.append(row);
}

void ExampleFeeder::editScheme(const std::function<void(Table<FeederSection>&)>& change) {
    FeederScheme scheme(tables, feederKey);
    // The default argument is an empty function, and calling that would throw.
    if (change)
        change(scheme.tmplin);
    rvs10(context, scheme);
}

QStringList ExampleFeeder::messages() const {
    QStringList lines;
    for (const MessageLine& line : tables.err_inf)
        lines << line.texts;
    return lines;
}

} // namespace tiz::tiz10
