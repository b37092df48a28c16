/*
 * Groups row ids by their full key chain in an ordered map and answers searches by prefix. A
 * reported change only queues the row; `under` files the queued rows before it searches, so many
 * edits of one row cost one refiling. Marked rows stay in their groups and are skipped in the
 * result.
 */
#include "platform/tables/key_index.h"

#include <algorithm>
#include <stdexcept>

namespace tiz {
namespace {

// Reads `start.size()` keys of `chain`, so `chain` must be at least as long; the size check in
// `under` sees to that.
bool beginsWith(const KeyChain& chain, const KeyChain& start) {
    return std::equal(start.begin(), start.end(), chain.begin());
}

} // namespace

KeyIndex::KeyIndex(const std::vector<Column>& keys, const Records& records) : keys_(keys), records_(records) {
    for (RowId id = 1; id <= std::ssize(records); ++id)
        mayHaveChanged(id);
}

void KeyIndex::mayHaveChanged(RowId id) {
    entries_.resize(records_.size());
    if (!std::exchange(entries_[id - 1].pending, true))
        pending_.push_back(id);
}

RowIds KeyIndex::under(const KeyChain& keys) {
    if (keys.size() > std::ssize(keys_))
        throw std::logic_error("more keys than the table has key columns");
    for (RowId id : std::exchange(pending_, {}))
        file(id);

    RowIds found;
    // A prefix sorts before its longer chains, so a search for {5} meets {5, 1} and {5, 7} in one
    // run and stops at {6, 0}.
    for (auto group = groups_.lower_bound(keys); group != groups_.end() && beginsWith(group->first, keys);
         ++group)
        std::ranges::copy_if(group->second, std::back_inserter(found),
                             [this](RowId id) { return !records_[id - 1].deleted; });
    // Groups come in key order, and a refiled row goes to the end of its group, so ids may be out
    // of stored order here.
    if (!std::ranges::is_sorted(found))
        std::ranges::sort(found);
    return found;
}

KeyChain KeyIndex::chainOf(RowId id) const {
    KeyChain chain;
    for (const Column& key : keys_)
        chain.append(key.member<int>(records_[id - 1].row.get()));
    return chain;
}

void KeyIndex::file(RowId id) {
    Entry& entry = entries_[id - 1];
    entry.pending = false;
    const KeyChain chain = chainOf(id);
    if (entry.group && entry.group->first == chain)
        return;
    if (entry.group)
        std::erase(entry.group->second, id);
    entry.group = &*groups_.try_emplace(chain).first;
    entry.group->second.push_back(id);
}

} // namespace tiz
