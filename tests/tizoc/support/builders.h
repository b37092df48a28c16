#pragma once

#include "tizoc/core/rows/branch.h"
#include "tizoc/core/rows/node.h"

namespace tiz::tizoc {

// Nodes and branches in service, of district 1. Units are kV, MW, Mvar, ohm and µS.

Node loadNode(int number, double unom = 110, double p = 0, double q = 0);
Node balancingNode(int number, double unom = 110, double umod = 115);
Branch line(int start, int end, double r = 0, double x = 0, double b = 0);
Branch transformer(int start, int end, double ratio, double r = 0, double x = 0);

} // namespace tiz::tizoc
