#pragma once

#include "core/Logger.h"
#include "engine/resources/Json.h"

#include <algorithm>
#include <string_view>

namespace Lumo
{

/// Where a tunable keeps play sound: whatever divides, waits or allocates by it behaves at both ends.
template <class T>
struct TunableRange
{
    T least;
    T most;
};

/// The member `name` of a document of tunables, held within its range. One outside is logged and taken to the nearer
/// end; a missing one, or one that is no number, keeps `value`.
template <class T>
T ReadTunable(const Json& document, std::string_view name, T value, TunableRange<T> range)
{
    const Json read = document[name];
    if (read.IsNull())
        return value;
    const double wanted = read.Double(double(value));
    const double held = std::clamp(wanted, double(range.least), double(range.most));
    if (held != wanted)
        Logger::e("The tunable {} is {}, outside {} to {}: {} is used", name, read.Text(), range.least, range.most,
                  T(held));
    return T(held);
}

} // namespace Lumo
