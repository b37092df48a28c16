#pragma once

#include <QByteArray>
#include <QString>

namespace tiz {

/// Typesets a text as an RTF document with numbered A4 pages.
///
/// The text is in a small subset of Markdown: headings `#` to `####`, paragraphs, list items that
/// begin with `-` or `1.`, tables of two columns, and `**bold**`. A line that begins none of these
/// continues the paragraph or item before it.
QByteArray markdownToRtf(const QString& markdown);

} // namespace tiz
