// The part of Form that arranges controls.

#include "platform/ui/form.h"
#include "platform/ui/look.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>

#include <algorithm>

namespace tiz {
namespace {

constexpr int spacing = 6;
constexpr int boxMargin = 8;

/// Widgets of a fixed width keep to the left of their place; others fill it.
Qt::Alignment alignmentOf(const QWidget& widget) {
    // With no alignment Qt centres a widget that is narrower than its place, so fixed ones ask for
    // the left explicitly.
    return widget.sizePolicy().horizontalPolicy() == QSizePolicy::Fixed ? Qt::AlignLeft : Qt::Alignment();
}

// The search goes through nested widgets too, so a column that contains a group counts as one.
// Null, which a spacer's widget() gives, counts as no group.
bool holdsGroup(const QWidget* widget) {
    return widget && (widget->inherits("QGroupBox") || widget->findChild<QGroupBox*>());
}

/// Makes the number boxes that stand one under another equally wide.
void evenOutNumberBoxes(const QGridLayout& layout, int column) {
    // Right alignment is what marks a box as numeric. Minimum widths of 40 and 64 in one column
    // make both boxes exactly 64 wide. A spin box in the column is not a QLineEdit itself and is
    // passed over.
    QWidgetList boxes;
    int widest = 0;
    for (int line = 0; line < layout.rowCount(); ++line) {
        const QLayoutItem* item = layout.itemAtPosition(line, column);
        auto* box = item ? qobject_cast<QLineEdit*>(item->widget()) : nullptr;
        if (box && box->alignment().testFlag(Qt::AlignRight)) {
            boxes << box;
            widest = std::max(widest, box->minimumWidth());
        }
    }
    for (QWidget* box : boxes)
        box->setFixedWidth(widest);
}

/// A blank that expands along the row or column in which it stands.
class Stretch : public QWidget {
public:
    // Form::stretch() cannot know where the blank will stand, so box() calls this once the
    // direction is settled.
    void expand(bool horizontally) {
        setSizePolicy(horizontally ? QSizePolicy::Expanding : QSizePolicy::Preferred,
                      horizontally ? QSizePolicy::Preferred : QSizePolicy::Expanding);
    }
};

} // namespace

/// Turns items into widgets in a layout.
class LayoutBuilder {
public:
    explicit LayoutBuilder(Form& form) : form_(form) {}

    // The layout belongs to `holder`, so adding a widget also makes it a child of `holder`. An
    // empty item adds 6 pixels to the usual spacing, which leaves 12 between its neighbours.
    Control& box(QWidget* holder, QBoxLayout::Direction direction, const Items& items, int margin) {
        Control& control = form_.custom(holder);
        const bool horizontal = direction == QBoxLayout::LeftToRight;
        auto* layout = new QBoxLayout(direction, holder);
        prepare(*layout, margin, horizontal ? Qt::AlignLeft : Qt::AlignTop);
        for (QWidget* widget : widgets(items)) {
            // Stretch has no Q_OBJECT, which qobject_cast would need. The null of an empty item
            // passes through the cast as null.
            if (auto* stretch = dynamic_cast<Stretch*>(widget))
                stretch->expand(horizontal);
            if (widget)
                layout->addWidget(widget, 0, horizontal ? Qt::Alignment() : alignmentOf(*widget));
            else
                layout->addSpacing(spacing);
        }
        // The count is checked first because an empty row has no last item to ask. Without an
        // alignment the row takes its full width instead of staying packed at the left.
        if (horizontal && layout->count() > 0 && holdsGroup(layout->itemAt(layout->count() - 1)->widget()))
            layout->setAlignment({}); // a group ends flush with those above and below it
        return control;
    }

    // The last item of a short line spans the columns left over: if the longest line has 4 items,
    // the second item of a 2-item line covers 4 - 1 = 3 columns. An empty item at the end of a
    // line keeps the one before it to a single column.
    Control& table(const std::vector<Items>& lines) {
        Control& control = form_.custom(new QWidget);
        auto* layout = new QGridLayout(&control.widget());
        prepare(*layout, 0, Qt::AlignLeft | Qt::AlignTop);
        int columns = 1;
        for (const Items& line : lines)
            columns = std::max(columns, int(line.size()));
        for (int y = 0; y < int(lines.size()); ++y) {
            const QWidgetList line = widgets(lines[y]);
            for (int x = 0; x < line.size(); ++x)
                if (line[x])
                    layout->addWidget(line[x], y, x, 1, x + 1 == line.size() ? columns - x : 1,
                                      alignmentOf(*line[x]));
        }
        // Runs after every line is in place, since the widest box of a column may stand in the
        // last one.
        for (int x = 0; x < columns; ++x)
            evenOutNumberBoxes(*layout, x);
        return control;
    }

private:
    // A QLayout alignment holds the content at its preferred size on that side, but gives way in a
    // direction in which some item expands.
    static void prepare(QLayout& layout, int margin, Qt::Alignment unlessExpanding) {
        layout.setContentsMargins(margin, margin, margin, margin);
        layout.setSpacing(spacing);
        layout.setAlignment(unlessExpanding);
    }

    /// One widget for each item; null for an empty place.
    QWidgetList widgets(const Items& items) {
        // The result has as many entries as `items`, and table() takes its column numbers from
        // that. An item with a control uses the control, whatever its text.
        QWidgetList result;
        for (std::size_t i = 0; i < items.size(); ++i) {
            if (items[i].control)
                result << &items[i].control->widget();
            else
                result << (items[i].text.isEmpty() ? nullptr : &labelAt(items, i).widget());
        }
        return result;
    }

    /// A text labels the control after it, or else is the unit of the control before it.
    Control& labelAt(const Items& items, std::size_t at) {
        // In {"A", box, "mm"} the text "A" labels the box, and "mm", with no control after it,
        // becomes the unit of the same box. In {"A", box, "B", other} the text "B" goes with
        // `other`. A text with no control on either side has no owner and stays visible.
        Control& label = form_.label(items[at].text);
        Control* next = at + 1 < items.size() ? items[at + 1].control : nullptr;
        Control* owner = next ? next : at > 0 ? items[at - 1].control : nullptr;
        if (next)
            next->widget().setAccessibleName(items[at].text);
        // The rule is looked up through the owner at each call, so one given to the owner after
        // the row was built still governs its label. An owner without a rule counts as visible.
        if (owner)
            label.visibleWhen([owner] { return !owner->visible_ || owner->visible_(); });
        // Unlike visibility, this is read once, so the owner's size policy must be set before the
        // row is built.
        if (owner && owner->widget().sizePolicy().retainSizeWhenHidden())
            label.keepPlace();
        return label;
    }

    Form& form_;
};

Control& Form::row(const Items& items) {
    return LayoutBuilder(*this).box(new QWidget, QBoxLayout::LeftToRight, items, 0);
}

Control& Form::column(const Items& items) {
    return LayoutBuilder(*this).box(new QWidget, QBoxLayout::TopToBottom, items, 0);
}

Control& Form::group(const QString& title, const Items& items) {
    auto* box = new QGroupBox(plainCaption(title));
    return LayoutBuilder(*this).box(box, QBoxLayout::TopToBottom, items, boxMargin);
}

Control& Form::fields(const std::vector<Items>& lines) {
    return LayoutBuilder(*this).table(lines);
}

Control& Form::pages(const std::vector<Page>& pages) {
    auto* tabs = new QTabWidget;
    Control& control = custom(tabs);
    tabs->setUsesScrollButtons(false);
    for (const Page& page : pages) {
        // The page's content is the single item of a column of its own, which supplies the margin
        // and keeps the content at the top.
        Control& sheet =
            LayoutBuilder(*this).box(new QWidget, QBoxLayout::TopToBottom, {page.content}, boxMargin);
        tabs->addTab(&sheet.widget(), plainCaption(page.title));
    }
    // Connected only after the pages are in, because adding the first tab already emits
    // currentChanged and would report a change that nobody made.
    QObject::connect(tabs, &QTabWidget::currentChanged, tabs,
                     [this, &control] { act([&] { control.changed(); }); });
    return control;
}

Control& Form::stretch() {
    return custom(new Stretch);
}

Control& Form::custom(QWidget* widget) {
    return make<Control>(widget);
}

} // namespace tiz
