#pragma once

#include <QByteArray>
#include <QString>

namespace tiz {

enum class CodePage { Windows1251, Dos866 };

/// One character for each byte; encoding the result gives the same bytes back.
QString decodeText(QByteArrayView bytes, CodePage page);
/// One byte for each character, "?" for one that the code page lacks.
QByteArray encodeText(QStringView text, CodePage page);

/// The order in which lists show texts: by their bytes in code page 1251.
bool sortsBefore(QStringView a, QStringView b);

} // namespace tiz
