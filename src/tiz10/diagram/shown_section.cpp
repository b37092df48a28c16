/*
 * Sections up to `ElementKind::Line` return early, so the load kind and fill factor are corrected
 * only for the kinds above it.
 */
#include "tiz10/diagram/shown_section.h"

#include "tiz10/core/context.h"

namespace tiz::tiz10 {

void settleShownSection(Context& context, FeederSection& section, int pgraphic) {
    constexpr double usualFillFactor = 0.5;
    if (section.tip_el <= ElementKind::Line) {
        context.preferences.pmarkp = section.kodel;
        return;
    }
    context.preferences.pmarka = section.kodel;
    if (section.tip_nagr != LoadKind::Energy && section.tip_nagr != LoadKind::LoadFactor)
        section.tip_nagr = LoadKind::Proportional;
    // Both 0 and 1.2 become 0.5, with a notice; 1 is kept.
    if (section.ind_graf && pgraphic <= GraphMode::FillFactor &&
        (section.k_zapol <= 0 || section.k_zapol > 1)) {
        section.k_zapol = usualFillFactor;
        context.user.notice("Коэффициент заполнения графика не может быть равен 0 или больше 1", 1);
    }
}

} // namespace tiz::tiz10
