#pragma once

#include "platform/ui/form.h"

#include <memory>

namespace tiz::tiz10 {

class SchemeDiagram;

/// Finds a node of the open diagram by its number or by a part of its name.
class NodeSearch : public Form {
public:
    NodeSearch(Shell& shell, const std::shared_ptr<SchemeDiagram>& diagram);
};

} // namespace tiz::tiz10
