#pragma once

#include <QString>

#include <functional>

namespace tiz {
class User;
}

namespace tiz::tizoc {

struct Context;

/// Whether the folder is a working folder of `tizoc`. Tells the user when it is not.
bool isWorkingFolder(const QString& path, User& user);

/// Whether the tables are of the present structure. Tells the user when they are not.
bool hasCurrentStructure(const Context& context);

/// Runs one step as an action of its own, so that a fault in it does not keep the next from running.
using StepRunner = std::function<void(const std::function<void()>& step)>;

/// The upkeep at every start: drops rows that are deleted or have no key, brings older tables up to
/// date, and takes the settings into the context.
void ms_name(
    Context& context, const StepRunner& run = [](const auto& step) { step(); });

} // namespace tiz::tizoc
