/*
 * Reads a hash sign and six or eight hex digits as a colour.
 */
#include "engine/core/Color.h"

#include <charconv>

namespace Lumo
{

std::optional<Color> Color::Parse(std::string_view text)
{
    const bool hasAlpha = text.size() == 9;
    if (!text.starts_with('#') || (text.size() != 7 && !hasAlpha))
        return std::nullopt;

    std::uint32_t value = 0;
    const char* end = text.data() + text.size();
    // Parsing stops at the first other character, so "#12345G" falls short of the end and gives
    // none.
    if (std::from_chars(text.data() + 1, end, value, 16).ptr != end)
        return std::nullopt;
    return hasAlpha ? Hex(value >> 8, float(value & 0xFF) / 255) : Hex(value);
}

} // namespace Lumo
