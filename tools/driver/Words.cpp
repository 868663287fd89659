/*
 * Cuts a command line into arguments, each read consuming the front of what is left. The typed
 * readers build on Word, which itself relies on Rest for the missing-argument check and for
 * stripping quotes. Only a view is held, so the caller's text must outlive the reader.
 */
#include "driver/Words.h"

#include "core/Text.h"
#include "driver/Driver.h"
#include "driver/Sight.h"

#include <fmt/core.h>

#include <charconv>
#include <utility>

namespace Lumo
{
namespace
{

template <class T>
T Parse(const std::string& word)
{
    T value{};
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    // Reading end is valid because a std::string is null-terminated. It rejects leftovers, such as
    // "3.5" read as an int.
    if (error != std::errc() || *end != '\0' || !std::isfinite(value))
        throw DriverError(fmt::format("\"{}\" is not a fitting number", word));
    return value;
}

} // namespace

Words::Words(std::string_view line) : m_Rest(Text::Trim(line)) {}

std::string Words::Word()
{
    Words word(m_Rest.substr(0, m_Rest.find_first_of(" \t")));
    m_Rest = Text::Trim(m_Rest.substr(word.m_Rest.size()));
    return word.Rest();
}

std::string Words::Rest()
{
    if (IsEmpty())
        throw DriverError("An argument is missing");
    const std::string_view rest = std::exchange(m_Rest, {});
    // The size check keeps a lone quote from counting as a pair, while "" yields an empty
    // argument.
    const bool quoted = rest.size() > 1 && rest.starts_with('"') && rest.ends_with('"');
    return std::string(quoted ? rest.substr(1, rest.size() - 2) : rest);
}

double Words::Number()
{
    return Parse<double>(Word());
}

int Words::Integer()
{
    return Parse<int>(Word());
}

bool Words::Switch()
{
    const std::string word = Word();
    if (word != "on" && word != "off")
        throw DriverError(fmt::format("\"{}\" is neither on nor off", word));
    return word == "on";
}

Vec2 Words::Point()
{
    // Braces guarantee that x is read before y.
    return Sight::Flipped({float(Number()), float(Number())});
}

} // namespace Lumo
