#pragma once

class QFileDialog;

namespace tiz {

/// Gives the list of Qt's own file dialog Russian types, dates and sizes, columns as wide as their content
/// and room for them. A dialog of the system, which lists files in the system's own way, is left alone.
void makeFileListReadable(QFileDialog& dialog);

} // namespace tiz
