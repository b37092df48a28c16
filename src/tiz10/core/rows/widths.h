#pragma once

namespace tiz::tiz10 {

// Characters that the text columns hold.
constexpr int markWidth = 12;    ///< mark of a wire or a transformer
constexpr int nameWidth = 40;    ///< name of an object, comment of a section
constexpr int captionWidth = 90; ///< a text put together from names
constexpr int periodWidth = 30;  ///< short text of a period

} // namespace tiz::tiz10
