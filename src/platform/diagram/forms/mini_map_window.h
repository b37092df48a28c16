#pragma once

#include "platform/ui/form.h"

#include <memory>

namespace tiz::diagram {

class Diagram;

/// The small window with the whole diagram; a click on it scrolls there.
class MiniMapWindow : public Form {
public:
    MiniMapWindow(Shell& shell, std::shared_ptr<Diagram> diagram);

private:
    void onRefresh() override;

    std::shared_ptr<Diagram> diagram_;
    QWidget* view_;
};

} // namespace tiz::diagram
