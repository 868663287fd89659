/*
 * Turns an event name into the words, picture and rig that show it, reading a table that is loaded
 * once, on the first lookup.
 */
#include "events/EventDataConfigures.h"

#include "engine/resources/Json.h"
#include "engine/skeleton/Skeleton.h"

namespace Lumo
{

void EventDataField::Dress(Skeleton& skeleton) const
{
    skeleton.SetRig(rig);
    skeleton.SetSkin(skin);
    skeleton.Loop(iconAnimationName);
}

EventDataField EventDataConfigures::GetEventDataByName(std::string_view eventName)
{
    static const Json table = Json::Load("Data/Catalogues/events");
    const bool known = table.Has(eventName);
    // An empty table has no first row to borrow, so it is indexed by name instead.
    const Json row = known || table.Size() == 0 ? table[eventName] : table.Members().front().second;
    return {std::string(eventName), known ? row["name"].Text() : "", row["picture"].Text(),
            row["rig"].Text(),      row["skin"].Text("default"),     row["clip"].Text("idle")};
}

} // namespace Lumo
