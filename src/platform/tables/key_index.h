#pragma once

#include "platform/tables/key_chain.h"
#include "platform/tables/record.h"

#include <map>

namespace tiz {

/// Finds a table's rows by the beginning of their key chain. The table reports every row that it
/// hands out for editing, and the index looks at those again before the next search.
class KeyIndex {
public:
    KeyIndex(const std::vector<Column>& keys, const Records& records);

    void mayHaveChanged(RowId id);
    /// Live rows, in stored order.
    RowIds under(const KeyChain& keys);

private:
    using Groups = std::map<KeyChain, RowIds>;

    struct Entry {
        Groups::value_type* group = nullptr;
        bool pending = false;
    };

    KeyChain chainOf(RowId id) const;
    void file(RowId id);

    const std::vector<Column>& keys_;
    const Records& records_;
    Groups groups_;
    std::vector<Entry> entries_;
    RowIds pending_;
};

} // namespace tiz
