#pragma once

#include <QFont>
#include <QRect>
#include <QString>

class QIcon;
class QWidget;

namespace tiz {

/// Gives the running QApplication the look of both programs and Russian standard texts.
void setUpApplication();

/// Arial, or its metric twin where Arial is missing (Linux, Wine), at a size in pixels. It is hinted only
/// vertically: letters then keep the widths that they have on every platform, and no font's hinting
/// instructions can squeeze one away (full hinting erases the "I" of the metric twin at 11 px).
QFont sansFont(int pixels);

/// Numbers are typed, shown, stored and exported with a decimal point, as the entry masks and the files
/// need, whatever the user's locale: Qt's own widgets and the C library use the C locale for them.
void keepDecimalPoint();

/// The drawing resources/icons/<name>.svg.
QIcon iconNamed(const QString& name);

/// A tool tip that shows `text` as it stands, whatever markup it resembles.
QString plainTip(const QString& text);

/// A caption for a button, tab or menu, in which "&" marks no access key.
QString plainCaption(const QString& text);

/// Shows the text in the status line of the window that holds the widget.
void showInStatusLine(const QWidget& widget, const QString& text);

/// Where `part` of the widget, in its coordinates, lies on the screen.
QRect onScreen(const QWidget& widget, const QRect& part);

/// The width in pixels of `count` digits in the widget's font.
int digitsWidth(const QWidget& widget, int count);

} // namespace tiz
