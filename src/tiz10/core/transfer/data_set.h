#pragma once

#include <functional>

/// A data set is a copy of the network database: a file NAME.RS with the districts, and twelve more table
/// files beside it that differ by their extension.
namespace tiz::tiz10 {

struct Context;

enum class Archive { Keep, Load };

/// Asks where, and writes all thirteen files or none.
void save_inf(Context& context);

/// Asks for a data set and replaces the database by it. All files are read before `closeEditors` runs and any
/// table changes. Tells whether it was loaded, after which the program has to end.
bool read_inf(Context& context, Archive archive, const std::function<void()>& closeEditors);

} // namespace tiz::tiz10
