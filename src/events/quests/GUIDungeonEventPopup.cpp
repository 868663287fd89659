/*
 * Invites the player to one side map per showing: Configure queues event names, OnShow takes the
 * oldest and dresses the popup for it, and Play opens the dungeon of the name on show.
 */
#include "events/quests/GUIDungeonEventPopup.h"

#include "core/Const.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "events/EventDataConfigures.h"
#include "map/chapters/MapController.h"

namespace Lumo
{

void GUIDungeonEventPopup::Configure(const EventInstance& eventAtt)
{
    m_Waiting.push_back(eventAtt->eventName);
}

void GUIDungeonEventPopup::OnShow()
{
    // With nothing waiting, the name of the last showing stays and is shown again.
    if (!m_Waiting.empty())
    {
        m_EventName = m_Waiting.front();
        m_Waiting.erase(m_Waiting.begin());
    }
    const EventDataField look = EventDataConfigures::GetEventDataByName(m_EventName);
    titleText->SetText(look.displayName);
    emblem->SetPicture(look.eventSprite);
    background->SetPicture("events/backdrop/" + m_EventName);
    descriptionText->SetText(m_EventName == Const::RM_EVENT_NAME_TOURNAMENT
                                 ? "Beat levels to get reward"
                                 : "Beat level without losing to get rewards");
}

void GUIDungeonEventPopup::Play()
{
    MapController::instance->OpenDungeon(m_EventName);
}

} // namespace Lumo
