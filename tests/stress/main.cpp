// Runs cases of one trial and prints a line for each. The number of a case seeds its dice, so
// `stress feeders 4711 4711` repeats that one. tests/stress/all runs everything.

#include "stress/dice.h"
#include "stress/trials.h"

#include <QCoreApplication>
#include <iostream>
#include <map>

#include <unistd.h>

namespace {

using namespace tiz::stress;

/// A case that takes longer hangs, and the alarm ends the program.
constexpr unsigned longestSeconds = 120;

bool passes(const Trial& trial, int number) {
    std::cout << number << ' ' << std::flush; // so that a crash shows its case
    alarm(longestSeconds);
    Dice dice(number);
    try {
        std::cout << trial(dice).toStdString() << '\n';
        return true;
    } catch (const std::exception& error) {
        std::cout << "FAILED: " << error.what() << '\n';
        return false;
    }
}

} // namespace

int main(int argc, char** argv) {
    const QCoreApplication application(argc, argv);
    const std::map<std::string, Trial (*)()> trials = {{"kill-calculation", killedCalculation},
                                                       {"kill-data-set", killedDataSetLoad},
                                                       {"kill-cards", killedCardImport},
                                                       {"tables", damagedTables},
                                                       {"workbooks", damagedWorkbooks},
                                                       {"cards", damagedCards},
                                                       {"full-disk", fullDisk},
                                                       {"read-only-folder", readOnlyFolder},
                                                       {"headers-tiz10", damagedTiz10Headers},
                                                       {"headers-tizoc", damagedTizocHeaders},
                                                       {"feeders", faultyFeeders},
                                                       {"power-flow", faultyMainNetworks},
                                                       {"imported-values", importedValues},
                                                       {"tizoc-imports", valuesThroughTizocImports}};
    if (argc != 4 || !trials.contains(argv[1])) {
        std::cerr << "usage: stress TRIAL FIRST LAST, where TRIAL is one of\n";
        for (const auto& [name, prepare] : trials)
            std::cerr << "  " << name << '\n';
        return EXIT_FAILURE;
    }
    const Trial trial = trials.at(argv[1])();
    int failures = 0;
    for (int number = std::stoi(argv[2]); number <= std::stoi(argv[3]); ++number)
        failures += !passes(trial, number);
    return failures == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
