#pragma once

#include <QString>

namespace tiz::tizoc {

struct ComparisonChoices;
struct Context;
struct Tables;

/// A regime as one side of a comparison.
struct NamedRegime {
    int number = 0;
    QString name;
};

/// The regime under its name in the list, or under a row of dots when it is not listed.
NamedRegime namedRegime(const Tables& tables, int number);

/// Writes and opens the workbook "Сравнение режимов": the nodes and the branches that differ, with their
/// values in both regimes side by side.
void diffxls(Context& context, const NamedRegime& first, const NamedRegime& second,
             const ComparisonChoices& choices);

} // namespace tiz::tizoc
