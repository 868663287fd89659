#pragma once

#include <algorithm>
#include <vector>

namespace Lumo
{

/// The first record whose field has that value, or none.
template <class Record, class Field, class Value>
const Record* FindBy(const std::vector<Record>& records, Field Record::* field, const Value& value)
{
    const auto found = std::ranges::find_if(records, [&](const Record& record) { return record.*field == value; });
    return found == records.end() ? nullptr : &*found;
}

/// The first record that passes the test, else the last. None for an empty list.
template <class Record, class Test>
const Record* FirstOrLast(const std::vector<Record>& records, Test test)
{
    return records.empty() ? nullptr : &*std::find_if(records.begin(), records.end() - 1, test);
}

/// A turn past the end of the list takes its last entry. None for an empty list.
template <class Record>
const Record* EntryForTurn(const std::vector<Record>& records, int turn)
{
    return records.empty() ? nullptr : &records[std::clamp(turn, 0, int(records.size()) - 1)];
}

} // namespace Lumo
