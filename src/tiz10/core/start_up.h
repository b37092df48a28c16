#pragma once

#include <QString>
#include <functional>

namespace tiz {
class Fault;
class User;
} // namespace tiz

namespace tiz::tiz10 {

struct Context;

/// The two checks of whether the program can run in a folder. If not, the user has been told why.
bool isWorkingFolder(const QString& path, User& user);
bool hasCurrentStructure(const Context& context);

/// Tidies the tables, reads the settings and warns of implausible catalogue rows. Each step is committed by
/// itself: one that faults is rolled back and handed to `onFault`, and the others still run.
void startUp(Context& context, const std::function<void(const Fault&)>& onFault);

} // namespace tiz::tiz10
