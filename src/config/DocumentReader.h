#pragma once

#include "engine/resources/Json.h"

/// How configuration documents are read. A missing value is forgiven; a wrong structure throws `JsonError`.
namespace Lumo::DocumentReader
{

// Far above every shipped document: the largest is 10 KB, and none has a list or an object of more than 22 entries,
// a comma list of more than 9 items or more than 5 rewards in one place.
/// The whole text, and the entries of any one of its lists or objects.
inline constexpr JsonLimits LIMITS{.bytes = 1024 * 1024, .entries = 10'000};
/// The items of one comma list.
inline constexpr int MAX_LIST_ITEMS = 10'000;
/// The rewards of one step, deal, pack or gift day, each of which is a row on the screen.
inline constexpr int MAX_REWARDS = 50;
/// What the entries of one document spread into, all together: the steps of its events once each time is one, its
/// gift days once each day is one, its offer scripts once each value of a trigger is one. Each may hold a row of
/// rewards, so that a text of a few kilobytes could otherwise fill hundreds of megabytes.
inline constexpr std::size_t MAX_SPREAD = 10'000;
/// Throws when `count` of `what` is more than `MAX_SPREAD`.
void RequireSpread(std::size_t count, std::string_view what);
/// A text that the game shows, such as a deal's title or a message, in bytes: a few lines, where none that ships is
/// longer than 58, and each letter on the screen costs a little every frame.
inline constexpr std::size_t MAX_SHOWN_TEXT_BYTES = 500;

/// Throws for anything but an object.
const Json& RequireObject(const Json& value);
/// The object that the whole text is.
Json Root(std::string_view text);

/// Reads the entries of an array in order, and throws on reaching one that is not an object.
template <class Read>
void ForEachObject(const Json& array, Read read)
{
    for (const Json& entry : array.Items())
        read(RequireObject(entry));
}

/// Likewise, and appends what `read` makes of each entry.
template <class Record, class Read>
void AppendEach(std::vector<Record>& records, const Json& array, Read read)
{
    ForEachObject(array, [&](const Json& entry) { records.push_back(read(entry)); });
}

template <class Read>
auto ListOf(const Json& array, Read read)
{
    std::vector<decltype(read(array))> records;
    AppendEach(records, array, read);
    return records;
}

/// Throws for a list of rewards that is longer than any screen could show.
void RequireRewardCount(const Json& array);
/// A reward cannot take anything away: one below zero is logged, and false.
bool IsGivingAmount(std::string_view id, int amount);

/// What `read(entry, amount)` makes of each entry of a list of rewards and its "number", leaving out one below zero,
/// which is logged under the name `what(entry)` gives it. Throws for more than `MAX_REWARDS`.
template <class What, class Read>
auto ReadGiving(const Json& array, What what, Read read)
{
    RequireRewardCount(array);
    std::vector<decltype(read(array, 0))> records;
    ForEachObject(array, [&](const Json& entry) {
        if (const int amount = entry["number"].Int(); IsGivingAmount(what(entry), amount))
            records.push_back(read(entry, amount));
    });
    return records;
}

/// Rewards are written `{"type": "coin", "number": 5}`, except that events say "name" for "type".
template <class Reward>
std::vector<Reward> ReadRewards(const Json& array, std::string_view idKey = "type")
{
    const auto id = [=](const Json& reward) { return reward[idKey].Text(); };
    return ReadGiving(array, id, [&](const Json& reward, int amount) { return Reward{id(reward), amount}; });
}

/// A text to show, as `Json::Text` gives it, cut at `MAX_SHOWN_TEXT_BYTES` where a letter ends, with a line in the log
/// that names it `what`.
std::string ShownText(const Json& value, std::string_view what);

/// The value as it is written, without the quotes, asterisks and blanks around it. A missing one is "null".
std::string Bare(const Json& value);
/// From "home,map". Throws for more than `MAX_LIST_ITEMS`.
std::vector<std::string> TextList(const Json& value);
/// From "1,5,9" or 7. An item that is not an integer is skipped.
std::vector<int> IntList(const Json& value);

} // namespace Lumo::DocumentReader
