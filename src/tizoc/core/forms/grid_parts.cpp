/*
 * Holds the small pieces that the grid windows share: a checked district field, cell colours, and
 * two controls that follow the scheme lock by reading the context whenever their condition is
 * evaluated.
 */
#include "tizoc/core/forms/grid_parts.h"

namespace tiz::tizoc {

Control& districtField(Form& form, const Binding& district) {
    return form.field(district, "999").valid([](int n_r) { return isValidDistrict(n_r); }, wrongDistrict);
}

QColor highlight(bool unusual) {
    // A default-constructed QColor is invalid, which is how "no colour" is expressed.
    return unusual ? QColor(205, 245, 250) : QColor();
}

QColor colourOfType(const Node& node) {
    if (node.tip_uz == NodeType::Load)
        return Qt::black;
    // Loads have already returned, so blue covers every type other than load and balancing.
    return node.tip_uz == NodeType::Balancing ? Qt::red : Qt::blue;
}

Control& lockWarning(Form& form, const Context& context, const QString& text) {
    return form.label(text)
        .colour(QColor(175, 0, 0))
        .visibleWhen([&context] { return context.scheme.pmodfy; })
        .keepPlace();
}

Control& schemeButton(Form& form, const Context& context, const QString& caption, Action action) {
    // Tests the same flag as lockWarning, inverted: the button is disabled exactly when the
    // warning is visible.
    return form.button(caption, std::move(action)).enabledWhen([&context] { return !context.scheme.pmodfy; });
}

} // namespace tiz::tizoc
