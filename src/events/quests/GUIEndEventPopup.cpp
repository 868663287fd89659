/*
 * Announces the oldest event on the scheduler's list of those just ended, or hides at once when
 * the list is empty.
 */
#include "events/quests/GUIEndEventPopup.h"

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "events/EventDataConfigures.h"
#include "events/LiveEvents.h"

namespace Lumo
{

void GUIEndEventPopup::OnShow()
{
    std::vector<EventInstance>& ended = LiveEvents().justEndedEvents;
    if (ended.empty())
        return Hide();

    const EventDataField look = EventDataConfigures::GetEventDataByName(ended.front()->eventName);
    titleText->SetText(look.displayName);
    messageText->SetText(look.displayName + " ended! Check back soon for more events!");
    emblem->SetPicture(look.eventSprite);
    // Removed only after its name has been read, so that the next showing moves on to the next
    // event.
    ended.erase(ended.begin());
}

} // namespace Lumo
