#pragma once

#include "platform/ui/form.h"
#include "tizoc/core/context.h"

namespace tiz::tizoc {

/// The tip of every button that runs `ras_rx`.
inline constexpr char parametersTip[] =
    "Приблизительный расчет сопротивлений и проводимости по сечению и длине";

/// The window `uch`: the lengths and marks of the four sections of a line of `vtv`.
class SectionsForm : public Form {
public:
    SectionsForm(Shell& shell, Context& context, RowId lineId);
};

} // namespace tiz::tizoc
