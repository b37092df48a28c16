#pragma once

#include "tiz10/entry/forms/entry_form.h"

namespace tiz::tiz10 {

/// A form from which the section editor and the diagrams of a scheme are opened.
///
/// Each of those windows works on a copy of the scheme and stores it when it closes, so that a second one
/// would undo the work of the first. Therefore only one of them is open in the whole program, and it closes
/// with the form that opened it.
class SchemeOpeningForm : public EntryForm {
protected:
    using EntryForm::EntryForm;

    /// The object whose scheme the buttons open; it has an empty key when there is none.
    virtual KeyChain schemeOwner() { return path().key; }
    /// A button that runs the named command for that object.
    Control& schemeButton(const QString& caption, const QString& command);
    /// The rule for commands that change the stored schemes of 0.4 kV lines, which an open one would undo.
    Condition noLineSchemeOpen() const;

    void onRefresh() override;
    void onClose() override;

private:
    bool isSchemeOpen() const;

    bool opener_ = false; ///< of the scheme window that is open
};

} // namespace tiz::tiz10
