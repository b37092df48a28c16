// Runs cases of one trial. Each case starts with a line "case NUMBER", so that a crash shows its case, and
// ends with one line "NUMBER OUTCOME", which is all that counts its outcome: what else comes between, such as
// the console lines of a library, is only shown. The number of a case seeds its dice, so `stress feeders 4711
// 4711` repeats that one. tests/stress/all runs everything.

#include "stress/dice.h"
#include "stress/trials.h"

#include <QCoreApplication>
#include <QStringList>
#include <chrono>
#include <condition_variable>
#include <iostream>
#include <map>
#include <mutex>
#include <thread>

namespace {

using namespace tiz::stress;

/// Ends the program when a case takes longer than that: it hangs.
class Deadline {
public:
    Deadline(int number, std::chrono::seconds limit)
        : watch_([this, number, limit] {
              std::unique_lock lock(mutex_);
              if (!met_.wait_for(lock, limit, [this] { return done_; })) {
                  std::cout << number << " FAILED: hangs" << std::endl;
                  std::_Exit(EXIT_FAILURE);
              }
          }) {}
    Deadline(const Deadline&) = delete;
    ~Deadline() {
        {
            const std::lock_guard lock(mutex_);
            done_ = true;
        }
        met_.notify_one();
        watch_.join();
    }

private:
    std::mutex mutex_;
    std::condition_variable met_;
    bool done_ = false;
    std::thread watch_;
};

/// The outcome of a case on the one line that it has.
void printOutcome(int number, const QString& outcome) {
    std::cout << number << ' ' << QString(outcome).replace('\n', " / ").toStdString() << std::endl;
}

bool passes(const Trial& trial, int number) {
    constexpr std::chrono::seconds longest(120);
    std::cout << "case " << number << std::endl;
    const Deadline deadline(number, longest);
    Dice dice(number);
    try {
        printOutcome(number, trial(dice));
        return true;
    } catch (const std::exception& error) {
        printOutcome(number, "FAILED: " + QString::fromStdString(error.what()));
        return false;
    }
}

/// `stress work NAME FOLDER FILE`: what a trial kills.
int work(const QStringList& arguments) {
    const std::map<QString, void (*)(const QString&, const QString&)> works = {
        {"load-data-set", loadDataSet}, {"import-cards", importCardFile}, {"build-stages", buildStages}};
    if (arguments.size() != 5 || !works.contains(arguments[2]))
        return EXIT_FAILURE;
    works.at(arguments[2])(arguments[3], arguments[4]);
    std::_Exit(EXIT_SUCCESS); // as a killed process, with no checks at the exit: those are for the trial
}

} // namespace

int main(int argc, char** argv) {
    const QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.value(1) == "work")
        return work(arguments);
    const std::map<std::string, Trial (*)()> trials = {{"kill-calculation", killedCalculation},
                                                       {"kill-journal", killedCalculationWithFlippedJournal},
                                                       {"kill-data-set", killedDataSetLoad},
                                                       {"kill-cards", killedCardImport},
                                                       {"kill-stages", killedStageBuild},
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
