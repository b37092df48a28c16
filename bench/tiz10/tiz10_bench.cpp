// Measures the loss calculation on a working folder. The last line of the output is JSON.
//
//   tiz10_bench DIR               opens the folder, calculates and rolls up everything, commits
//   tiz10_bench --open-only DIR   only opens and tidies it
//   tiz10_bench --generate N DIR  fills a starter folder with N checked feeders
//   tiz10_bench --hourly DIR      switches all centres to the hourly graph number 1

#include "platform/base/fault.h"
#include "support/measure.h"
#include "support/scripted_user.h"
#include "tiz10/calc/centre_run.h"
#include "tiz10/calc/scheme/feeder_check.h"
#include "tiz10/calc/scheme/line_check.h"
#include "tiz10/calc/totals/roll_up.h"
#include "tiz10/core/context.h"
#include "tiz10/core/start_up.h"
#include "tiz10/support/network_builder.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>
#include <iostream>
#include <random>

namespace {

using namespace tiz;
using namespace tiz::tiz10;

// Ten feeders to a centre and twenty centres to a district make 200 feeders per district.
constexpr int feedersPerCentre = 10;
constexpr int centresPerDistrict = 20;
constexpr int substationsPerFeeder = 50; // each with its own line section
constexpr int linesPerFeeder = 10;
// The substations of a feeder are numbered 101 to 150, and the first ten also feed its 0.4 kV
// lines.
constexpr int firstSubstation = 101;
constexpr double energyPerSubstation = 15; // thousand kWh

/// Makes believable networks; the same ones in every run.
class Generator {
public:
    // The context must outlive the generator, which keeps references to it and to its tables.
    explicit Generator(Context& context) : context_(context), tables_(context.tables) {}

    void addFeeders(int count) {
        KeyChain district;
        KeyChain centre;
        for (int i = 0; i < count; ++i) {
            // A new district starts at feeders 0, 200, 400 and so on, a new centre at every tenth.
            // The district is tested first so that the centre created in the same pass goes into
            // the new one. The enterprise table must not be empty, because its first row is the
            // parent.
            if (i % (feedersPerCentre * centresPerDistrict) == 0)
                district = addDistrict(tables_, tables_.pes.begin()->enterpriseKey());
            if (i % feedersPerCentre == 0)
                centre = addCentre(tables_, district, [](Centre& row) { row.umax = 10.5; });
            addCheckedFeeder(centre);
        }
    }

private:
    double between(double low, double high) { return std::uniform_real_distribution(low, high)(random_); }

    /// A node hangs on one of the last few before it, which gives a trunk with short branches.
    int parentOf(int node) { return node == 1 ? 0 : std::max(1, node - 1 - static_cast<int>(random_() % 4)); }

    void addCheckedFeeder(const KeyChain& centre) {
        std::vector<FeederSection> sections;
        for (int node = 1; node <= substationsPerFeeder; ++node) {
            sections.push_back(
                wire(parentOf(node), node, between(0.1, 0.4), node == 1 ? "KA- 95" : "AC- 70"));
            // Every fifth substation is metered, ten of the fifty, with 7.5 to 22.5 thousand kWh.
            // The others get 0.
            const double metered = node % 5 == 0 ? energyPerSubstation * between(0.5, 1.5) : 0;
            sections.push_back(
                transformer(node, firstSubstation + node - 1, node % 3 ? "TM- 100" : "TM- 250", metered));
        }
        const KeyChain feeder = addFeeder(tables_, centre, sections, [this](Feeder& row) {
            // The average consumption is 15 * 50 = 750 thousand kWh, so a feeder gets between 450
            // and 825.
            row.enerp = energyPerSubstation * substationsPerFeeder * between(0.6, 1.1);
            row.ras_doli = LowVoltageSupply::CalculatedShare;
        });
        checkFeederScheme(context_, feeder);
        for (int line = 0; line < linesPerFeeder; ++line)
            addLineAt(feeder, firstSubstation + line, line % 5 == 0);
    }

    void addLineAt(const KeyChain& feeder, int substation, bool byScheme) {
        constexpr int spans = 8;
        constexpr int linesInGroup = 12;
        std::vector<LineSection> sections;
        // The condition stops the loop at once for a group, which leaves its sections empty.
        for (int node = 1; byScheme && node <= spans; ++node) {
            sections.push_back(span(parentOf(node), node, between(30, 60), "AC- 70"));
            // The load goes on the section just added, so this must follow the push_back.
            sections.back().nagra = between(0.5, 2);
        }
        const KeyChain line = addLine(tables_, feeder, sections, [&](Line04& row) {
            row.nyzlk = substation;
            row.f_faz = 70;
            row.kol_vo = byScheme ? 1 : linesInGroup;
            row.dlina = row.kol_vo * between(0.2, 0.5);
        });
        // Only a line with sections has a scheme to check.
        if (byScheme)
            checkLineScheme(tables_, line);
    }

    Context& context_;
    Tables& tables_;
    // Default-constructed, so it starts from the same fixed seed in each run. One sequence feeds
    // all choices, so an added, removed or reordered draw changes everything generated after it.
    std::mt19937 random_;
};

// Works from the bottom up: centres first, then the districts that sum them, then the enterprises.
// Clearing the error table beforehand leaves only the messages of this calculation.
void calculateEverything(Context& context) {
    Tables& tables = context.tables;
    tables.err_inf.clear();
    for (const Centre& centre : tables.zentr.rows())
        calculateCentre(context, centre.centreKey(), settingsPeriod(context));
    for (const District& district : tables.res.rows())
        ras_res(context, district.districtKey());
    for (const Enterprise& enterprise : tables.pes.rows())
        ras_pes(context, enterprise.enterpriseKey());
}

/// The targets are set for 1,000 feeders, and grow with a larger network.
void printAgainstTargets(const Tables& tables, double seconds) {
    // Below 1,000 feeders the scale stays at 1; 5,000 feeders give 5, hence 15 s and 2,500 MB. The
    // count is divided by a double to keep fractions.
    const double scale = std::max(1.0, tables.fider.count() / 1000.0);
    // A single centre with hourly graphs is enough to raise the time target from 3 to 15 s.
    const bool byHours = tables.zentr.firstWhere(
                             [](const Centre& c) { return c.tip_graph == GraphMode::HourlyGraphs; }) != noRow;
    printFigure(QString("calculate and commit %1 feeders").arg(tables.fider.count()), seconds,
                (byHours ? 15 : 3) * scale);
    printFigure("peak memory", peakMegabytes(), 500 * scale, "MB");
}

void switchToHourlyGraphs(Tables& tables) {
    for (RowId id : tables.zentr.ids()) {
        tables.zentr.edit(id).tip_graph = GraphMode::HourlyGraphs;
        tables.zentr.edit(id).nom_graf = 1;
    }
}

/// What to do in the open folder.
struct Job {
    std::function<void(Context&)> work;
    // Set only for the full calculation; the other jobs report through the JSON line alone.
    bool hasTargets = false;
};

// Takes the arguments without the folder. An empty result means that they fit no known form, and
// main then prints the usage.
std::optional<Job> jobFor(const QStringList& options) {
    if (options.isEmpty())
        return Job{calculateEverything, true};
    if (options == QStringList{"--open-only"})
        return Job{[](Context&) {}};
    if (options == QStringList{"--hourly"})
        return Job{[](Context& context) { switchToHourlyGraphs(context.tables); }};
    // toInt() gives 0 for text that is not a number, so the test for a positive count rejects both
    // that and a literal 0. last() is allowed here because the empty list was dealt with above.
    if (const int count = options.last().toInt();
        options.size() == 2 && options[0] == "--generate" && count > 0)
        return Job{[count](Context& context) { Generator(context).addFeeders(count); }};
    return std::nullopt;
}

QJsonObject measure(const QString& path, const Job& job) {
    ScriptedUser user;
    // Whatever the check told the scripted user becomes the error text.
    if (!isWorkingFolder(path, user))
        throw std::runtime_error((user.statuses + user.messages).join('\n').toStdString());
    Folder folder(path);
    Context context(folder, user);
    // A fault during the start is thrown on, which ends the measurement instead of timing a
    // damaged folder.
    const double opening = secondsOf([&] { startUp(context, [](const Fault& fault) { throw fault; }); });
    const double working = secondsOf([&] { job.work(context); });
    // Also stores what the job generated or switched. The commit is timed apart from the
    // calculation, but the target applies to their sum.
    const double committing = secondsOf([&] { folder.commit(); });

    if (job.hasTargets)
        printAgainstTargets(context.tables, working + committing);
    return {{"sections", context.tables.uch_fid.count()},
            {"open_s", opening},
            {"calc_s", working},
            {"commit_s", committing}};
}

} // namespace

int main(int argc, char** argv) {
    const QCoreApplication application(argc, argv);
    QStringList options = QCoreApplication::arguments().mid(1);
    // The folder is the last argument, and what remains are the options: "--generate 500 DIR"
    // leaves "--generate" and "500".
    const QString path = options.isEmpty() ? QString() : options.takeLast();
    const std::optional<Job> job = jobFor(options);
    // If the folder is forgotten, as in "--hourly" alone, the option itself lands in the path and
    // the empty options would select the full calculation. The test for leading dashes catches
    // this.
    if (!job || path.isEmpty() || path.startsWith("--")) {
        std::cerr << "usage: tiz10_bench [--open-only | --generate N | --hourly] DIR\n";
        return EXIT_FAILURE;
    }
    try {
        // The JSON is written after measure() has returned, so it follows the figures printed
        // there and is the last line.
        std::cout << QJsonDocument(measure(path, *job)).toJson(QJsonDocument::Compact).toStdString()
                  << std::endl;
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
