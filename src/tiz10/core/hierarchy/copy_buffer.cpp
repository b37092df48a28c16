/*
 * Keeps a snapshot of one object together with the key it came from, and serves paste, move and
 * scheme addition out of that pair. Paste and scheme addition read the snapshot, while a move
 * rekeys the live rows behind the source key and so needs that key to be valid still. The commands
 * that write check the selection, the level and the user's consent first, then whether the new
 * numbers fit. The tables change only after the last of these checks, so a refused command leaves
 * them as they were.
 */
#include "tiz10/core/hierarchy/copy_buffer.h"

#include "tiz10/core/context.h"
#include "tiz10/core/hierarchy/navigator_messages.h"
#include "tiz10/core/hierarchy/object_table.h"

namespace tiz::tiz10 {
namespace {

QString copyQuestion(Level level) {
    return forLevel(level, {"Вы действительно ходите копировать информацию для всего ПЭС?",
                            "Вы действительно ходите копировать информацию для всего РЭС?",
                            "Вы действительно ходите копировать информацию для всего ЦП?",
                            "Вы действительно ходите копировать информацию для фидера?",
                            "Вы действительно ходите копировать информацию для линии?"});
}

QString pasteQuestion(Level level) {
    return forLevel(level, {"Вы действительно ходите вставить информацию для всего ПЭС?",
                            "Вы действительно ходите вставить информацию для всего РЭС?",
                            "Вы действительно ходите вставить информацию для всего ЦП?",
                            "Вы действительно ходите вставить информацию для фидера?",
                            "Вы действительно ходите вставить информацию для линии?"});
}

// Has texts for the two upper levels only, as has moveRefusal, so the level must be checked before
// the call; move() does that.
QString moveQuestion(Level level) {
    return forLevel(level, {"Вы действительно ходите перенести информацию для всего ПЭС?",
                            "Вы действительно ходите перенести информацию для всего РЭС?"});
}

QString pasteRefusal(Level level) {
    return forLevel(level, {"Cкопированная информация должна вставляться на уровне ПЭС!",
                            "Cкопированная информация должна вставляться на уровне РЭС!",
                            "Cкопированная информация должна вставляться на уровне ЦП!",
                            "Cкопированная информация должна вставляться на уровне фидера!",
                            "Cкопированная информация должна вставляться на уровне линии!"});
}

QString moveRefusal(Level level) {
    return forLevel(level, {"Cкопированная информация должна переносится на уровне ПЭС!",
                            "Cкопированная информация должна переносится на уровне РЭС!"});
}

QString describe(const ObjectPath& copied) {
    return forLevel(copied.purov(),
                    {"В буфер скопирован ПЭС ", "В буфер скопирован РЭС ", "В буфер скопирован ЦП ",
                     "В буфер скопирован фидер ", "В буфер скопирована линия "}) +
           copied.names.last();
}

// Returns 0 when the snapshot holds no district. The result matters only for an enterprise, since
// Placement ignores it at the other levels.
int lastDistrictOf(const Subtree& subtree) {
    int last = 0;
    for (const District& district : subtree.rows<District>())
        last = std::max(last, district.nres);
    return last;
}

} // namespace

// Cuts the source key to the level of the object and compares. With district 2 of enterprise 1 in
// the buffer, the loss of enterprise 1 forgets the source as well. The snapshot itself stays and
// can still be pasted.
void CopyBuffer::forgetSourceIn(const KeyChain& object) {
    if (content_ && content_->source && keyAt(*content_->source, levelOf(object)) == object)
        content_->source.reset();
}

bool CopyBuffer::copy(const Tables& source, const ObjectPath& selected) {
    User& user = context_.user;
    if (!isSelected(user, selected, "Не выбран объект для копирования!") ||
        !confirms(user, copyQuestion(selected.purov())))
        return false;
    // Replaces the former content as a whole, so the node shift starts from 0 again. Rows count as
    // foreign when they come from any other Tables object than that of the context, whatever they
    // contain.
    content_ = Content{.rows = Subtree(source, selected.key),
                       .description = describe(selected),
                       .foreign = &source != &context_.tables,
                       .source = selected.key};
    return true;
}

bool CopyBuffer::hasSomethingToPaste(const ObjectPath& selected) const {
    if (!isSelected(context_.user, selected, "Не выбран объект для вставки информации!"))
        return false;
    if (!content_)
        refuse(context_.user, "Нет информации для вставки!");
    return content_.has_value();
}

bool CopyBuffer::paste(const ObjectPath& selected) {
    User& user = context_.user;
    if (!hasSomethingToPaste(selected))
        return false;
    const Subtree& rows = content_->rows;
    if (!holds(selected.purov())) {
        refuse(user, pasteRefusal(rows.level()));
        return false;
    }
    if (!confirms(user, pasteQuestion(rows.level())))
        return false;

    // The place fixes the last taken number before the first row is appended, so rows that arrive
    // do not push the later ones further.
    const Placement place(context_.tables, selected.key);
    if (!isInRange(user, place.level(), place.greatestNumber(lastDistrictOf(rows))))
        return false;
    rows.appendTo(context_.tables, place);
    return true;
}

bool CopyBuffer::move(const ObjectPath& selected) {
    User& user = context_.user;
    if (!isSelected(user, selected, "Не выбран объект для переноса информации!"))
        return false;
    if (!content_ || content_->foreign) {
        refuse(user, "Нет информации для переноса!");
        return false;
    }
    const Level level = content_->rows.level();
    // Lower levels are left without a message, and the two-text lists below are never indexed past
    // their end.
    if (selected.purov() > Level::District || level > Level::District)
        return false;
    if (selected.purov() != level) {
        refuse(user, moveRefusal(level));
        return false;
    }
    // A source forgotten since the copy ends the command here, before its key is used.
    if (!confirms(user, moveQuestion(level)) || !content_->source)
        return false;

    Tables& tables = context_.tables;
    const Placement place(tables, selected.key);
    // Asks the live tables and not the snapshot, because the live rows are what moves, including
    // districts added since the copy. If the target has districts up to 4 and the source up to 3,
    // they become 5 to 7, and 7 must fit. A single district simply becomes 5.
    const int lastDistrict = lastChildNumber(tables, keyAt(*content_->source, Level::Enterprise));
    if (!isInRange(user, Level::District, place.greatestNumber(lastDistrict)))
        return false;
    moveDistricts(tables, *content_->source, place);
    context_.folder.commit();
    // The old key no longer names the moved districts, so another move has to begin with a new
    // copy.
    content_->source.reset();
    return true;
}

bool CopyBuffer::addScheme(const ObjectPath& selected, const std::function<int()>& askShift) {
    User& user = context_.user;
    if (!hasSomethingToPaste(selected))
        return false;
    if (selected.purov() != Level::Feeder || !holds(Level::Feeder)) {
        refuse(user, "Cкопированная информация должна добавляться на уровне фидеров!");
        return false;
    }
    if (!confirms(user, "Вы действительно ходите добавить информацию к фидеру " + selected.pcfd()))
        return false;
    // Each added line takes a new number after the last one of the feeder: with lines up to 7 and
    // 3 in the buffer, 10 must fit. The user is asked for the shift only once this is settled.
    const int addedLines = static_cast<int>(content_->rows.rows<Line04>().size());
    if (!isInRange(user, Level::Line, lastChildNumber(context_.tables, selected.key) + addedLines))
        return false;

    // The buffered rows keep their original node numbers, so the shifts have to add up. Two
    // answers of 100 give shifts of 100 and 200; without the stored sum the second addition would
    // land on the nodes of the first.
    const int nodeShift = askShift() + content_->nodeShift;
    appendScheme(selected.key, nodeShift);
    context_.folder.commit();
    content_->nodeShift = nodeShift;
    return true;
}

void CopyBuffer::appendScheme(const KeyChain& feeder, int nodeShift) {
    Tables& tables = context_.tables;
    // Changes a copy of each row, which leaves the snapshot intact for the next use. Both ends get
    // the same shift, so the connections within the added part survive.
    for (FeederSection section : content_->rows.rows<FeederSection>()) {
        setKey(section, feeder);
        section.nyzln += nodeShift;
        section.nyzlk += nodeShift;
        tables.uch_fid.append(section);
    }
    int lineNumber = lastChildNumber(tables, feeder);
    for (Line04 line : content_->rows.rows<Line04>()) {
        setKey(line, childOf(feeder, ++lineNumber));
        // The same shift as for the sections keeps the line at its node.
        line.nyzlk += nodeShift;
        tables.fid04.append(line);
    }
    // The added part hangs loose until the user connects it and the scheme passes its check.
    tables.fider.edit(tables.fider.find(feeder)).kod_ur = ResultCode::FaultyData;
}

} // namespace tiz::tiz10
