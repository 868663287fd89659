#include "config/DocumentReader.h"

#include "core/Text.h"

namespace Lumo::DocumentReader
{

const Json& RequireObject(const Json& value)
{
    constexpr std::size_t QUOTED_LENGTH = 40;
    if (!value.IsObject())
        throw JsonError("Expected an object, found " + value.Dump().substr(0, QUOTED_LENGTH));
    return value;
}

Json Root(std::string_view text)
{
    return RequireObject(Json::Parse(text));
}

std::string Bare(const Json& value)
{
    return std::string(Text::Trim(value.Dump(), "\"* '"));
}

std::vector<std::string> TextList(const Json& value)
{
    return Text::Split(Bare(value), ',');
}

std::vector<int> IntList(const Json& value)
{
    std::vector<int> numbers;
    for (const std::string& item : TextList(value))
        if (const auto number = Text::ParseInt(item))
            numbers.push_back(*number);
    return numbers;
}

} // namespace Lumo::DocumentReader
