#pragma once

#include "platform/ui/grid.h"
#include "tiz10/calc/scheme/scheme_buffer.h"
#include "tiz10/entry/forms/entry_form.h"

namespace tiz::tiz10 {

/// What the section editors of a feeder and of a 0.4 kV line share: a working copy of the scheme, the list of
/// its sections with the commands on it, and the node list. A derived form adds the list's columns and the
/// fields of the current section, and stores the copy when it closes.
template <class Scheme>
class SectionsForm : public EntryForm {
public:
    using Section = typename Scheme::Section;

    /// As they have been edited so far, in the order of the list.
    std::vector<Section> shownSections() const { return scheme_.tmplin.rows(list_.rows()); }

protected:
    /// Works on the scheme of the current object, or on `starter` when that has no sections.
    SectionsForm(Shell& shell, Context& context, const QString& title, int traits,
                 const std::vector<Section>& starter);

    struct Layout {
        QString caption;  ///< names the scheme's owner
        Items details;    ///< the fields of the current section after its nodes
        QString note;     ///< on the marks that are offered
        Items rowButtons; ///< that change the list
        QString workbook; ///< the command that writes the list to a workbook
        Item lastButton = {};
    };
    void arrange(const Layout& layout);

    void addNodeColumns();
    Control& addButton(const Section& added);
    Control& copyButton();
    Control& deleteButton(int leastCount);
    /// Puts the section after the current one in the stored order.
    void insert(const Section& section);
    /// Tells that the scheme has marks that are not offered.
    void warnOfMarks(const QString& finding) const;

    /// Brings the section that the user is at up to date; runs after every action in the form.
    virtual void visit(Section& section) = 0;
    void onOpen() override;
    void onEdit() override;
    void onClose() override;

    Scheme scheme_;
    Grid<Section>& list_;
    RowRef<Section> section_; ///< the current one

private:
    Control& nodeFields();
    Control& searchRow();
    Control& outputButton(const QString& caption, Action output);
    /// Says so when the scheme can take no more sections.
    bool hasRoom() const;
    void find();
};

} // namespace tiz::tiz10
