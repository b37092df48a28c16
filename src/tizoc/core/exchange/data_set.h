#pragma once

namespace tiz::tizoc {

struct Context;

// A data set is a network with all that belongs to it, as nine table files. The user names the
// node file, normally *.U; `companionFile` gives the names of the others.

enum class DataSetPart {
    Network,    ///< nodes, branches, registers, corona input, outages and settings
    Everything, ///< also the loss archive and the catalogues
};

/// Asks for a name and writes the set.
void saveDataSet(Context& context);

/// Asks for a set and takes it into the working folder. A missing member leaves its table as it
/// is; a damaged one stops the load before anything has changed. Tells whether settings were loaded.
bool loadDataSet(Context& context, DataSetPart part);

/// Replaces the network by one of two nodes and a branch, after asking.
void bd_null(Context& context);

} // namespace tiz::tizoc
