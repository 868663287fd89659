#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

/// Taking apart and putting together the small texts of saved values and documents.
namespace Lumo::Text
{

/// Empty pieces are kept, so there is always at least one.
std::vector<std::string> Split(std::string_view text, char separator);
std::string Join(std::span<const std::string> items, std::string_view separator);
std::string Join(std::span<const int> items, std::string_view separator);
std::string_view Trim(std::string_view text, std::string_view characters = " \t\r\n");
/// ASCII letters only.
std::string ToLower(std::string text);

/// A whole decimal number that fits, with an optional sign and blanks around it.
std::optional<int> ParseInt(std::string_view text);
/// A finite number, likewise.
std::optional<double> ParseDouble(std::string_view text);

} // namespace Lumo::Text
