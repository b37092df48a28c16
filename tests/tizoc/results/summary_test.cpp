/*
 * Checks the summary of a network by district, voltage class and cross section. Each test puts its
 * own branches into an empty network and runs sum_sys, which fills in missing classes in the
 * branch table and returns the totals; the report and the sheet are then made from that result.
 * The catalogue kat_lines has to be filled before sum_sys, because the cross section of a line is
 * found there by its mark.
 */
#include "support/printers.h"
#include "tizoc/results/network_summary.h"
#include "tizoc/results/sheets/summary_sheet.h"
#include "tizoc/results/summary_report.h"
#include "tizoc/support/builders.h"
#include "tizoc/support/test_folder.h"

namespace tiz::tizoc {
namespace {

using testing::ElementsAre;

struct Summary : testing::Test, TestFolder {
    Summary() { setNetwork({}); }

    // Replaces the class "110" that the builders set. Further fields are set through the returned
    // reference, before the next branch is added.
    Branch& add(Branch branch, const QString& unom, const QString& mark = {}, double dlina = 0) {
        branch.unom = unom;
        branch.marka = mark;
        branch.dlina = dlina;
        return tables.vtv.edit(tables.vtv.append(branch));
    }
};

TEST_F(Summary, BranchesWithoutAClassGetThatOfTheHigherEnd) {
    setNetwork({{loadNode(1, 110), loadNode(2, 10), loadNode(3, 40), loadNode(4, 1150)}, {}});
    for (const auto& [start, end] : {std::pair{2, 1}, {2, 2}, {3, 9}, {4, 1}, {8, 9}})
        add(line(start, end), "");
    add(line(1, 1), "10");
    sum_sys(tables);

    QStringList classes;
    for (const Branch& branch : tables.vtv)
        classes << branch.unom;
    // The higher end voltage is raised to the next class: 10 gives " 35" and 40 gives " 60". 1150
    // is above the top class and gets "750", and two unknown ends give the lowest. A class that is
    // already set stays, even "10".
    EXPECT_THAT(classes, ElementsAre("110", " 35", " 60", "750", " 35", "10"));
}

TEST_F(Summary, CountsByDistrictClassAndCrossSection) {
    tables.name_r.edit(1).nam_r = " Север ";
    tables.name_r.edit(3).sum_r = true;
    tables.kat_lines.replaceAll(
        {{.name = "АС-240", .s_prov = 240}, {.name = "К-95", .s_prov = 95, .kl = true}});
    Branch& twoSections = add(line(1, 2), "110", "АС-240", 10);
    twoSections.mark2 = "АС-240";
    twoSections.dlin2 = 5;
    add(line(1, 2), "10", "К-95", 2).otkl = 0;
    add(line(1, 2), "220", "нет", 40).n_r = 2;
    // For a transformer dlina is the number of units, not a length: this row counts as 2
    // transformers and adds no kilometres, while s_prov is taken once.
    add(transformer(1, 2, 1), "110", "АС-240", 2).s_prov = 80000;
    add(transformer(1, 2, 0.1), " 35", "", 1).s_prov = 4000;

    const NetworkSummary summary = sum_sys(tables);
    EXPECT_EQ(tables.sum_sys.count(), 7);
    // The 10 kV line has no class row but is in the totals, although it is out of service: 15 + 2
    // = 17 km for the district. The 220 kV line belongs to district 2 and appears only in the
    // system rows, where 15 + 40 + 2 = 57.
    EXPECT_THAT(summaryReport(context, summary).plainText(),
                HasText("Север-35кB | 0 | 0.00 | 1 | 0 | 4000 | 0\n"
                        "Север-110кB | 1 | 15.00 | 2 | 2 | 80000 | 80000\n"
                        "Север- всего | 2 | 17.00 | 3 | 2 | 84000 | 80000\n"
                        "Всего по системе-35кB | 0 | 0.00 | 1 | 0 | 4000 | 0\n"
                        "Всего по системе-110кB | 1 | 15.00 | 2 | 2 | 80000 | 80000\n"
                        "Всего по системе-220кB | 1 | 40.00 | 0 | 0 | 0 | 0\n"
                        "Всего по системе | 3 | 57.00 | 3 | 2 | 84000 | 80000\n"));

    Sheet sheet("summary");
    x_oi(sheet, context, summary);
    EXPECT_EQ(sheet.value(12, "F").number(), 84000);
    EXPECT_EQ(sheet.value(17, "B").number(), 95);
    EXPECT_EQ(sheet.value(17, "C").number(), 2);
    // Both sections of the first line have the same mark, so their 10 and 5 km are added up.
    EXPECT_EQ(sheet.value(18, "F").number(), 15);
    EXPECT_EQ(sheet.value(20, "F").number(), 15);
    EXPECT_THAT(sheet.value(22, "A").text(), HasText("Расчетная схема"));
}

TEST_F(Summary, EveryCrossSectionKeepsItsOwnLength) {
    tables.kat_lines.clear();
    for (int crossSection = 0; crossSection <= 40; ++crossSection) {
        const QString mark = QString::number(crossSection);
        tables.kat_lines.append({.name = mark, .s_prov = double(crossSection)});
        add(line(1, 2), "750", mark, 1);
    }
    const NetworkSummary summary = sum_sys(tables);
    EXPECT_EQ(summary.lengths.at(40).back().overhead, 1);
    // 41 lines of 1 km were added, but the one with cross section 0 has no part in the total.
    EXPECT_EQ(summary.totalLengths().back().overhead, 40);
}

} // namespace

} // namespace tiz::tizoc
