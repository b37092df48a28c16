#pragma once

namespace tiz {
class Shell;
}

namespace tiz::tiz10 {

struct Context;

/// Lets the shell open the entry forms by name, each on the object that is current at that moment: `zp` and
/// `tkz` on a supply centre, `fid` and `uch_fid` on a feeder, `lin04` and `P_UCH04` on a 0.4 kV line, and
/// `enerfid` on a district.
void addEntryWindows(Shell& shell, Context& context);

} // namespace tiz::tiz10
