#pragma once

namespace tiz::tiz10 {

struct Context;
struct Tables;

/// Drops every object, section and node that belongs to no existing object, and regroups the others under
/// their parents. The archives stay as they are.
void dropOrphans(Tables& tables);

/// The database clean-up of the menu. The program has to end after it.
void clean_db(Context& context);

} // namespace tiz::tiz10
