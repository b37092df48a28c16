/*
 * Damages sound input at random, either the bytes of a file or the cells of a table. All choices
 * come from the Dice passed in, so the number and order of the draws belong to what a seed means:
 * one draw more or less changes the damage that follows it.
 */
#include "stress/dice.h"

#include "platform/tables/table_base.h"

namespace tiz::stress {
namespace {

/// Most changes keep the length: where places are fixed, any other change ends the reading at once.
void mutateOnce(QByteArray& bytes, Dice& dice, const QByteArrayList& words) {
    // The bytes must not be empty, since below(0) would divide by zero.
    const int at = dice.below(bytes.size());
    const int length = dice.from(1, 40);
    const QByteArray word = dice.pick(words);
    switch (dice.below(12)) {
    case 0:
        bytes.truncate(at);
        break;
    case 1:
        bytes.remove(at, length);
        break;
    case 2:
        bytes.insert(at, bytes.mid(dice.below(bytes.size()), length));
        break;
    case 3:
    case 4:
        bytes[at] = static_cast<char>(dice.below(256));
        break;
    case 5:
    case 6:
        bytes[at] = static_cast<char>(bytes[at] ^ (1 << dice.below(8)));
        break;
    default:
        // A word that runs past the end lengthens the bytes: eight characters placed three before
        // the end add five.
        bytes.replace(at, word.size(), word);
    }
}

QVariant awkwardValue(const Column& column, Dice& dice) {
    if (column.type == Column::Type::Text)
        return dice.pick<QString>({"", "?"});
    if (column.type == Column::Type::Flag)
        return dice.oneIn(2);
    if (column.type == Column::Type::Whole)
        return dice.oneIn(10) ? 999'999 : dice.from(-1, 6);
    return dice.pick<double>({0, 0, 0, 1, -1, 0.0001, 0.5, 2, 31, 100, -300, 99'999});
}

} // namespace

QByteArray mutated(QByteArray bytes, Dice& dice, const QByteArrayList& words) {
    // A truncation at 0 empties the bytes, and the changes still left are then dropped.
    for (int left = dice.pick({1, 1, 2, 3, 8}); left > 0 && !bytes.isEmpty(); --left)
        mutateOnce(bytes, dice, words);
    return bytes;
}

void spoil(TableBase& table, Dice& dice, const QStringList& columns) {
    const RowIds ids = table.ids();
    if (ids.empty())
        return;
    const RowId id = dice.pick(ids);
    const Column& column = table.columns().named(dice.pick(columns));
    switch (dice.below(16)) {
    case 0:
        table.remove(id);
        break;
    case 1:
        table.appendRaw(table.rawRow(id));
        break;
    case 2:
    case 3:
        // The row drawn here may be the same one, and then nothing changes.
        table.setValue(id, column, table.value(dice.pick(ids), column));
        break;
    case 4:
    case 5: {
        // Drawn once, so that all rows agree on the same odd value.
        const QVariant everywhere = awkwardValue(column, dice);
        for (const RowId each : ids)
            table.setValue(each, column, everywhere);
        break;
    }
    default:
        table.setValue(id, column, awkwardValue(column, dice));
    }
}

} // namespace tiz::stress
