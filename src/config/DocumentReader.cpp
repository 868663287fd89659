/*
 * Checks and converts the JSON values that the configuration parsers work on. Limits and structure
 * are enforced by throwing `JsonError`, while a negative reward or an overlong text is only logged
 * and then refused or cut. The list readers build on each other: `IntList` filters what `TextList`
 * splits, which in turn splits what `Bare` strips.
 */
#include "config/DocumentReader.h"

#include "core/Logger.h"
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
    // `RequireObject` returns a reference to the parsed temporary, and returning by value copies
    // it before it goes.
    return RequireObject(Json::Parse(text, LIMITS));
}

void RequireRewardCount(const Json& array)
{
    if (array.Size() > MAX_REWARDS)
        throw JsonError(fmt::format("a list of {} rewards is more than {}", array.Size(), MAX_REWARDS));
}

bool IsGivingAmount(std::string_view id, int amount)
{
    // Zero passes; only amounts below it are refused.
    if (amount >= 0)
        return true;
    Logger::e("A reward of {} {} is refused: a reward cannot take anything away", amount, id);
    return false;
}

void RequireSpread(std::size_t count, std::string_view what)
{
    if (count > MAX_SPREAD)
        throw JsonError(fmt::format("{} spread into {}, more than {}", what, count, MAX_SPREAD));
}

std::string ShownText(const Json& value, std::string_view what)
{
    std::string text = value.Text();
    if (text.size() <= MAX_SHOWN_TEXT_BYTES)
        return text;
    std::size_t end = MAX_SHOWN_TEXT_BYTES;
    // In UTF-8 a byte of the form 10xxxxxx continues a letter, so the cut moves back to where one
    // starts. If a letter fills bytes 499 to 501, byte 500 is a continuation, and the text ends
    // after 499 bytes without it.
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
        --end;
    Logger::e("{} is {} bytes long, more than {}: only its start is shown", what, text.size(), MAX_SHOWN_TEXT_BYTES);
    text.resize(end);
    return text;
}

std::string Bare(const Json& value)
{
    return std::string(Text::Trim(value.Dump(), "\"* '"));
}

std::vector<std::string> TextList(const Json& value)
{
    std::vector<std::string> items = Text::Split(Bare(value), ',');
    if (std::ssize(items) > MAX_LIST_ITEMS)
        throw JsonError(fmt::format("a list of {} items is more than {}", items.size(), MAX_LIST_ITEMS));
    return items;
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
