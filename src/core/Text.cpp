/*
 * Cuts, joins and reads short texts. ParseInt and ParseDouble share ParseNumber, which trims the
 * text and then needs all that is left to be one number. Text that does not qualify gives an empty
 * optional.
 */
#include "core/Text.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <charconv>
#include <cmath>

namespace Lumo::Text
{
namespace
{

template <class Number>
std::optional<Number> ParseNumber(std::string_view text)
{
    text = Trim(text);
    // from_chars takes a minus but no plus, so a leading plus is dropped here. "+-5" keeps its
    // plus and fails, instead of being read as -5.
    if (text.starts_with('+') && !text.starts_with("+-"))
        text.remove_prefix(1);
    Number number{};
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    // Both tests are needed: "12x" reads 12 without an error but stops before the end, while an
    // empty text or a number too large for the type sets the error.
    return error == std::errc() && stop == end ? std::optional(number) : std::nullopt;
}

} // namespace

std::vector<std::string> Split(std::string_view text, char separator)
{
    // Starts with one empty piece, which is what an empty text gives; "a,,b" gives "a", "" and
    // "b".
    std::vector<std::string> pieces(1);
    for (const char c : text)
    {
        if (c == separator)
            pieces.emplace_back();
        else
            pieces.back() += c;
    }
    return pieces;
}

std::string Join(std::span<const std::string> items, std::string_view separator)
{
    return fmt::to_string(fmt::join(items, separator));
}

std::string Join(std::span<const int> items, std::string_view separator)
{
    return fmt::to_string(fmt::join(items, separator));
}

// The result is a view into the caller's text and must not outlive it.
std::string_view Trim(std::string_view text, std::string_view characters)
{
    const auto first = text.find_first_not_of(characters);
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(characters) - first + 1);
}

std::string ToLower(std::string text)
{
    for (char& letter : text)
        if (letter >= 'A' && letter <= 'Z')
            letter += 'a' - 'A';
    return text;
}

std::optional<int> ParseInt(std::string_view text)
{
    return ParseNumber<int>(text);
}

std::optional<double> ParseDouble(std::string_view text)
{
    const auto number = ParseNumber<double>(text);
    // from_chars also reads "inf" and "nan", which are turned away here.
    return number && std::isfinite(*number) ? number : std::nullopt;
}

} // namespace Lumo::Text
