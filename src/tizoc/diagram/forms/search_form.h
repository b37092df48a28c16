#pragma once

#include "platform/ui/form.h"
#include "tizoc/diagram/search.h"

namespace tiz::tizoc {

/// The window `poisk`: finds a node or a branch on the open diagram.
class SearchForm : public Form {
public:
    SearchForm(Shell& shell, std::shared_ptr<NetworkDiagram> diagram);

private:
    std::shared_ptr<NetworkDiagram> diagram_;
    NetworkSearch search_{*diagram_};
};

} // namespace tiz::tizoc
