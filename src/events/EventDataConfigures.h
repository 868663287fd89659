#pragma once

#include <string>
#include <string_view>

namespace Lumo
{

class Skeleton;

/// How one kind of event is named and pictured.
struct EventDataField
{
    std::string eventName;
    std::string displayName;
    std::string eventSprite;
    // Its animated emblem.
    std::string rig;
    std::string skin;
    std::string iconAnimationName;

    /// Makes the skeleton show that emblem.
    void Dress(Skeleton& skeleton) const;
};

/// The table "Data/Catalogues/events".
namespace EventDataConfigures
{

/// A kind that the table lacks has no name, and the pictures of the first row.
EventDataField GetEventDataByName(std::string_view eventName);

} // namespace EventDataConfigures
} // namespace Lumo
