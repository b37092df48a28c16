#pragma once

#include <QString>

#include <compare>
#include <concepts>
#include <optional>
#include <string>
#include <variant>

namespace tiz {

/// What a cell of a sheet holds: nothing, a number or a text. A text never becomes a formula or a date.
class CellValue {
public:
    CellValue() = default;
    CellValue(double number) : value_(number) {}
    CellValue(std::integral auto number) : value_(static_cast<double>(number)) {}
    CellValue(QString text) : value_(std::move(text)) {}
    CellValue(const char* text) : value_(QString(text)) {}

    bool isEmpty() const { return !isNumber() && text().isEmpty(); }
    bool isNumber() const { return std::holds_alternative<double>(value_); }
    /// The number, or 0 when the cell holds none.
    double number() const { return isNumber() ? std::get<double>(value_) : 0; }
    /// The text, or nothing when the cell holds none.
    QString text() const { return isNumber() ? QString() : std::get<QString>(value_); }

    bool operator==(const CellValue&) const = default;

private:
    std::variant<QString, double> value_;
};

/// A column of a sheet, given by its letters ("A", "AB") or by its number from 1.
struct ColumnRef {
    constexpr ColumnRef(int columnNumber) : number(columnNumber) {}
    /// Reads the leading letters, so a cell address gives its column.
    constexpr ColumnRef(const char* letters) {
        for (int i = 0; i < 4 && letters[i] >= 'A' && letters[i] <= 'Z'; ++i)
            number = number * 26 + (letters[i] - 'A' + 1);
    }

    int number = 0;
};

/// A colour of a font or a fill.
struct Rgb {
    int red = 0;
    int green = 0;
    int blue = 0;

    auto operator<=>(const Rgb&) const = default;
};

/// Colours of the standard spreadsheet palette.
namespace palette {
inline constexpr Rgb black{0, 0, 0};       ///< index 1
inline constexpr Rgb red{255, 0, 0};       ///< index 3
inline constexpr Rgb green{0, 255, 0};     ///< index 4
inline constexpr Rgb blue{0, 0, 255};      ///< index 5
inline constexpr Rgb yellow{255, 255, 0};  ///< index 6
inline constexpr Rgb magenta{255, 0, 255}; ///< index 7
inline constexpr Rgb cyan{0, 255, 255};    ///< index 8
inline constexpr Rgb darkRed{128, 0, 0};   ///< index 9
} // namespace palette

enum class CellAlignment { General, Left, Centre, Right };

/// The look of a cell. The font is always Arial.
struct CellStyle {
    int fontSize = 10; ///< points
    bool bold = false;
    bool italic = false;
    std::optional<Rgb> colour;
    std::optional<Rgb> fill;
    std::string format; ///< number format such as "0.00"; empty for the general one
    CellAlignment alignment = CellAlignment::General;
    bool middle = false; ///< centred vertically
    bool wrap = false;
    bool lineAbove = false;
    bool lineBelow = false;
    bool heavyLineBelow = false;
    bool lineLeft = false;
    bool lineRight = false;

    auto operator<=>(const CellStyle&) const = default;
};

} // namespace tiz
