#pragma once

#include "main/diagram/search.h"
#include "platform/ui/form.h"

namespace tiz::mainnet {

/// The window `poisk`: finds a node or a branch on the open diagram.
class SearchForm : public Form {
public:
    SearchForm(Shell& shell, std::shared_ptr<NetworkDiagram> diagram);

private:
    std::shared_ptr<NetworkDiagram> diagram_;
    NetworkSearch search_{*diagram_};
};

} // namespace tiz::mainnet
