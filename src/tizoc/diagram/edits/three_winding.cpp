/*
 * Prepares a star of three branches round a new midpoint and enters it in the network. The
 * constructor copies the high-voltage node and fills the public fields with proposals, which a
 * caller may change. hasUsableNumbers() and refusal() judge the fields as they stand; add() asks
 * neither, so the caller has to do so first. add() then builds the nodes and branches from the
 * fields and passes them to the journal as one step.
 */
#include "tizoc/diagram/edits/three_winding.h"

#include "platform/base/text.h"
#include "tizoc/core/branches/negative_inputs.h"
#include "tizoc/core/voltage_classes.h"
#include "tizoc/diagram/edits/network_editor.h"
#include "tizoc/diagram/scene/network_scene.h"

#include <algorithm>
#include <cmath>

namespace tiz::tizoc {

using namespace diagram;

namespace {

constexpr int numberStep = 10;                ///< a midpoint's number is a multiple of this
constexpr double lowestAutotransformer = 170; ///< kV above which the medium side is proposed as 110 kV
constexpr int placesTried = 101;

struct StarCells {
    Cell midpoint;
    Cell medium;
    Cell low;
};

/// The star fills a free block of two by two cells: the first one from the left below the node.
StarCells cellsBelow(Cell node, const std::set<Cell>& taken) {
    // For a node at column 5, row 3 with free cells around it, the block starts at (4, 4): its
    // right cell (5, 4) is straight below the node and takes the midpoint, the medium side goes to
    // (4, 4) and the low side to (5, 5). In column 1 the block cannot start further left, so the
    // midpoint takes its left cell.
    const Cell below = node + Cell{0, 1};
    const Cell first{std::max(below.column - 1, 1), below.row};
    const Cell left = freeBlock(taken, first, {2, 2}, placesTried);
    const Cell right = left + Cell{1, 0};
    const Cell midpoint = right == below ? right : left;
    return {midpoint, right == below ? left : right, midpoint + Cell{0, 1}};
}

} // namespace

ThreeWinding::ThreeWinding(Tables& tables, RowId high)
    : tables_(tables), high_(tables.uzl[high]), classText_(classText(std::trunc(high_.unom))),
      catalogues_(tables) {
    const QString name =
        trimBlanks(high_.name_uz).isEmpty() ? QString::number(high_.n_uzl) : trimBlanks(high_.name_uz);
    // Integer division moves on to the next ten: after a largest number of 47 the midpoint is 50,
    // after 50 it is 60.
    midpoint = (largestNodeNumber(tables.uzl) / numberStep + 1) * numberStep;
    medium = {midpoint + 1, name + "-СН", high_.unom > lowestAutotransformer ? 110.0 : 35.0, {}};
    low = {midpoint + 2, name + "-НН", 10.5, {}};
    highMark = marks().filter("-В").value(0);
    followHighMark();
}

std::vector<double> ThreeWinding::voltages() const {
    return {punk.begin(), punk.begin() + voltageClass(high_.unom) + 1};
}

void ThreeWinding::followHighMark() {
    const QStringList all = marks();
    const auto found =
        std::ranges::find_if(all, [&](const QString& mark) { return mark.startsWith(highMark); });
    // Every mark starts with an empty text, so without this check an empty highMark would match
    // the first entry.
    if (highMark.isEmpty() || found == all.end())
        return;
    // In the order of the catalogue a unit's windings end in -В, -Н and -С.
    low.mark = all.value(found - all.begin() + 1);
    // value() gives an empty string past the end of the list, so a mark is cleared when too few
    // entries follow.
    medium.mark = all.value(found - all.begin() + 2);
}

bool ThreeWinding::hasUsableNumbers() const {
    const std::set numbers{midpoint, medium.number, low.number};
    return numbers.size() == 3 &&
           std::ranges::all_of(numbers, [this](int number) { return number > 0 && !isTaken(number); });
}

QString ThreeWinding::refusal() const {
    for (const QString& mark : {highMark, medium.mark, low.mark}) {
        if (QString refused = negativeCatalogueValue(catalogues_.transformer(mark, classText_));
            !refused.isEmpty())
            return refused;
    }
    return {};
}

Node ThreeWinding::nodeOf(const Side& side, Cell cell) const {
    Node node;
    node.n_uzl = side.number;
    node.name_uz = side.name;
    node.n_r = high_.n_r;
    node.unom = node.umod = side.voltage;
    putInCell(node, cell);
    return node;
}

Branch ThreeWinding::winding(const QString& name, const QString& mark) const {
    Branch branch;
    branch.name_vet = name;
    branch.n_r = high_.n_r;
    branch.otkl = 1;
    branch.unom = classText_;
    branch.marka = mark;
    // A mark that the catalogue lacks leaves r_vet and x_vet as Branch initialises them.
    if (const TransformerType* type = catalogues_.transformer(mark, classText_)) {
        branch.r_vet = type->r_t;
        branch.x_vet = type->x_t;
    }
    return branch;
}

Branch ThreeWinding::highWinding() const {
    Branch branch = winding("Обмотка ВН", highMark);
    branch.nvn = high_.n_uzl;
    branch.nvk = midpoint;
    // The midpoint is given the voltage of the high node, so this winding does not transform.
    branch.kt1 = 1;
    branch.line_pol = BranchShape::Legs;
    if (const TransformerType* type = catalogues_.transformer(highMark, classText_)) {
        const Shunt shunt = shuntOf(*type, classVoltage(type->unom));
        branch.g_vet = shunt.g;
        branch.b_vet = shunt.b;
        branch.s_prov = type->s_tr;
    }
    return branch;
}

Branch ThreeWinding::sideWinding(const QString& name, const Side& side) const {
    Branch branch = winding(name, side.mark);
    branch.nvn = midpoint;
    branch.nvk = side.number;
    // For a low side of 10.5 and a class voltage of 110 the ratio is about 0.0955.
    branch.kt1 = side.voltage / classVoltage(classText_);
    return branch;
}

void ThreeWinding::add(UndoJournal& journal) const {
    const StarCells cells = cellsBelow(cellOf(high_), takenCells(tables_.uzl));
    journal.openStep();
    journal.add(tables_.uzl, nodeOf({midpoint, "Ср. точка", high_.unom, {}}, cells.midpoint));
    journal.add(tables_.uzl, nodeOf(medium, cells.medium));
    journal.add(tables_.uzl, nodeOf(low, cells.low));
    for (const Branch& branch :
         {highWinding(), sideWinding("Обмотка СН", medium), sideWinding("Обмотка НН", low)})
        appendBranch(journal, tables_.vtv, branch);
}

} // namespace tiz::tizoc
