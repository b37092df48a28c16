/*
 * Opens the scheme windows and keeps them to one at a time across the program. A button is enabled
 * while none of the four is open; pressing it marks this form as the opener. The mark is dropped
 * on refresh once no scheme window is left, and on closing it decides whether the scheme window
 * closes too.
 */
#include "tiz10/entry/forms/scheme_opening_form.h"

#include "platform/diagram/forms/window_names.h"
#include "platform/ui/shell.h"
#include "tiz10/core/context.h"
#include "tiz10/entry/forms/entry_windows.h"

#include <algorithm>
#include <array>

namespace tiz::tiz10 {
namespace {

/// The two section editors, the diagram view and the diagram editor.
constexpr std::array schemeWindows{window::feederSections, window::lineSections, diagram::window::viewer,
                                   diagram::window::editor};

} // namespace

bool SchemeOpeningForm::isSchemeOpen() const {
    return std::ranges::any_of(schemeWindows, [this](const char* name) { return shell().isOpen(name); });
}

Control& SchemeOpeningForm::schemeButton(const QString& caption, const QString& command) {
    const Action open = [this, command] {
        const KeyChain owner = schemeOwner();
        if (owner.isEmpty())
            return;
        // The owner is looked up at the click, so in a list the button follows the current row.
        openFor(pathOf(context_.tables, owner), command);
        opener_ = true;
    };
    return button(caption, open).enabledWhen([this] { return !isSchemeOpen(); });
}

// False only while the line list is open, is marked as the opener, and a scheme window is still
// open.
Condition SchemeOpeningForm::noLineSchemeOpen() const {
    return [this] {
        const auto* lineList = shell().find<SchemeOpeningForm>(window::lineList);
        return !(lineList && lineList->opener_ && isSchemeOpen());
    };
}

void SchemeOpeningForm::onRefresh() {
    // A mark left standing would make this form close a scheme window that another form opened
    // later.
    if (!isSchemeOpen())
        opener_ = false;
}

void SchemeOpeningForm::onClose() {
    if (!opener_)
        return;
    // The mark does not tell which window was opened, so all four names are closed.
    for (const char* name : schemeWindows)
        shell().close(name);
}

} // namespace tiz::tiz10
