/*
 * Lets one scheme at a time be opened from the windows that list its owners. The form that opened
 * it remembers the owner in `edited_`, and the static editedScheme finds that form by asking each
 * in turn. The memory lasts until a refresh finds no scheme window open.
 */
#include "dist/entry/forms/scheme_opening_form.h"

#include "dist/core/context.h"
#include "platform/ui/shell.h"

#include <algorithm>
#include <array>

namespace tiz::dist {
namespace {

/// The two section editors, the diagram view and the diagram editor.
constexpr std::array schemeWindows{"uch_fid", "uch_04", "sxema", "rsxem"};
constexpr std::array openingForms{"fid", "fid04", "lin04"};

} // namespace

KeyChain SchemeOpeningForm::editedScheme(const Shell& shell) {
    for (const char* name : openingForms) {
        const auto* form = shell.find<SchemeOpeningForm>(name);
        // `edited_` may outlive the last scheme window until the next refresh, so an open window
        // is required as well.
        if (form && !form->edited_.isEmpty() && form->isSchemeOpen())
            return form->edited_;
    }
    return {};
}

bool SchemeOpeningForm::isSchemeOpen() const {
    return std::ranges::any_of(schemeWindows, [this](const char* name) { return shell().isOpen(name); });
}

Control& SchemeOpeningForm::schemeButton(const QString& caption, const QString& command) {
    const Action open = [this, command] {
        const KeyChain owner = schemeOwner();
        if (owner.isEmpty())
            return;
        // The owner is recorded after the opening, so a fault in openFor leaves `edited_` as it
        // was.
        openFor(pathOf(context_.tables, owner), command);
        edited_ = owner;
    };
    return button(caption, open).enabledWhen([this] { return !isSchemeOpen(); });
}

Condition SchemeOpeningForm::noLineSchemeOpen() const {
    return [this] { return levelOf(editedScheme(shell())) != Level::Line; };
}

void SchemeOpeningForm::onRefresh() {
    if (!isSchemeOpen())
        edited_.clear();
}

// Only the form that opened the scheme takes its windows along; closing another one leaves them
// open.
void SchemeOpeningForm::onClose() {
    if (edited_.isEmpty())
        return;
    for (const char* name : schemeWindows)
        shell().close(name);
}

} // namespace tiz::dist
