#pragma once

class QPrinter;

namespace tiz {

class ReportPages;

/// Sets the paper and the document name that a report asks for.
void preparePrinter(QPrinter& printer, const ReportPages& pages);

/// Prints the pages that are chosen in `printer`, fitted to its paper. Tells whether the printer took them.
bool printReport(QPrinter& printer, const ReportPages& pages);

} // namespace tiz
