/*
 * Turns a small subset of Markdown into an RTF document in plain ASCII. markdownToRtf() cuts the
 * text at empty lines, and block() makes a heading, a table, a list or a paragraph of a piece by
 * how it begins. Their text passes through richText(), which escapes it and sets bold. The pieces
 * follow the prologue, whose group stays open until the closing brace at the end.
 */
#include "platform/base/rtf.h"

#include <QRegularExpression>
#include <QStringList>
#include <array>

namespace tiz {
namespace {

// Lengths are in twentieths of a point, and font sizes (\fs) in half points.
constexpr char prologue[] = R"({\rtf1\ansi\ansicpg1251\deff0\deflang1049
{\fonttbl{\f0\fswiss\fcharset204 Arial;}}
{\colortbl;\red31\green56\blue100;\red226\green232\blue242;}
\paperw11906\paperh16838\margl1134\margr1134\margt1134\margb1134\widowctrl
{\footer\pard\qc\fs18\chpgn\par}
)";
constexpr char bodyStyle[] = R"(\fs20\sa100\sl264\slmult1)";
constexpr char itemStyle[] = R"(\fs20\sa60\sl264\slmult1\li400\fi-400\tx400)";
constexpr char cellStyle[] = R"(\intbl\fs18\sb40\sa40)";
constexpr char cellBorders[] = R"(\clbrdrt\brdrs\clbrdrl\brdrs\clbrdrb\brdrs\clbrdrr\brdrs)";
constexpr std::array headingSizes{40, 28, 23, 20};
// Right edges measured from the row's start, not widths: the second column is 9638 - 3900 = 5738
// wide.
constexpr std::array columnEnds{3900, 9638};

/// Plain ASCII, so that no reader has to know a code page.
QString escaped(const QString& text) {
    QString rtf;
    for (const QChar letter : text) {
        if (letter.unicode() > 127)
            rtf += QString("\\u%1?").arg(static_cast<qint16>(letter.unicode()));
        else if (letter == '\\' || letter == '{' || letter == '}')
            rtf += QString('\\') + letter;
        else
            rtf += letter;
    }
    return rtf;
}

QString richText(const QString& text) {
    static const QRegularExpression bold(R"(\*\*(.+?)\*\*)");
    // Escaping comes first, or the braces and backslash of the bold group would be escaped too;
    // asterisks pass through it unchanged.
    return escaped(text.trimmed()).replace(bold, R"({\b \1})");
}

QString paragraph(const QString& style, const QString& rtf) {
    return "\\pard\\plain" + style + ' ' + rtf + "\\par\n";
}

QString heading(int level, const QString& text) {
    // Outline levels start at 0, so "##" becomes level 1 with \fs28, which is 14 points.
    const QString style = R"(\keepn\sb260\sa100\b\cf1\outlinelevel%1\fs%2)";
    return paragraph(style.arg(level - 1).arg(headingSizes.at(level - 1)), richText(text));
}

QString tableRow(const QString& line, bool isHeading) {
    QString rtf = isHeading ? R"(\trowd\trgaph80\trkeep\trhdr)" : R"(\trowd\trgaph80\trkeep)";
    for (const int end : columnEnds)
        rtf += QString("%1%2\\cellx%3").arg(cellBorders, isHeading ? "\\clcbpat2" : "").arg(end);
    for (const QString& cell : line.split('|', Qt::SkipEmptyParts))
        rtf += QString("\\pard\\plain%1%2 %3\\cell")
                   .arg(cellStyle, isHeading ? "\\b\\keepn" : "", richText(cell));
    return rtf + "\\row\n";
}

/// The second line only rules off the heading.
QString table(const QStringList& lines) {
    QString rtf = tableRow(lines.first(), true);
    for (const QString& line : lines.mid(2))
        rtf += tableRow(line, false);
    return rtf + paragraph("\\fs10", {});
}

QString listItem(const QString& item) {
    const QString mark = item.section(' ', 0, 0);
    return paragraph(itemStyle,
                     escaped(mark == "-" ? "•" : mark) + "\\tab " + richText(item.section(' ', 1)));
}

/// A block is what stands between empty lines.
QString block(const QString& text) {
    static const QRegularExpression headingMark("^(#{1,4}) ");
    // The lookahead takes no characters, so split() leaves the "-" or "1." in its item.
    static const QRegularExpression itemStart(R"(^(?=(-|\d+\.) ))", QRegularExpression::MultilineOption);
    if (const auto mark = headingMark.match(text); mark.hasMatch())
        return heading(static_cast<int>(mark.capturedLength(1)), text.mid(mark.capturedEnd()));
    if (text.startsWith('|'))
        return table(text.split('\n', Qt::SkipEmptyParts));
    if (text.indexOf(itemStart) != 0)
        return paragraph(bodyStyle, richText(text.simplified()));
    QString rtf;
    for (const QString& item : text.split(itemStart, Qt::SkipEmptyParts))
        rtf += listItem(item.simplified());
    return rtf;
}

} // namespace

QByteArray markdownToRtf(const QString& markdown) {
    QString rtf = prologue;
    // Carriage returns go first, or an empty line between CRLF ends would not match the separator.
    for (const QString& text : QString(markdown).remove('\r').split("\n\n", Qt::SkipEmptyParts))
        rtf += block(text.trimmed());
    // Nothing is lost in Latin-1, as escaped() leaves no letter above 127.
    return (rtf + "}\n").toLatin1();
}

} // namespace tiz
