#pragma once

#include "engine/resources/Json.h"

/// How configuration documents are read. A missing value is forgiven; a wrong structure throws `JsonError`.
namespace Lumo::DocumentReader
{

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

/// Rewards are written `{"type": "coin", "number": 5}`, except that events say "name" for "type".
template <class Reward>
std::vector<Reward> ReadRewards(const Json& array, std::string_view idKey = "type")
{
    return ListOf(array, [=](const Json& reward) { return Reward{reward[idKey].Text(), reward["number"].Int()}; });
}

/// The value as it is written, without the quotes, asterisks and blanks around it. A missing one is "null".
std::string Bare(const Json& value);
/// From "home,map".
std::vector<std::string> TextList(const Json& value);
/// From "1,5,9" or 7. An item that is not an integer is skipped.
std::vector<int> IntList(const Json& value);

} // namespace Lumo::DocumentReader
