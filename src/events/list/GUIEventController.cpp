/*
 * Fills a scrolling list with a card for each event on show, running ones before upcoming ones,
 * and sends a tap to the popup that suits the card's state. Cards are pooled: a show hides the old
 * ones, then reuses or creates as many as it needs. A tap returns through onPressed with the event
 * and state that the card last received in Configure.
 */
#include "events/list/GUIEventController.h"

#include "core/Const.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "events/EventDataConfigures.h"
#include "events/LiveEvents.h"
#include "map/chapters/MapController.h"

namespace Lumo::Map
{

using State = GUIEventContainer_Item::State;

void GUIEventContainer_Item::Configure(const EventInstance& eventAtt, State state)
{
    m_EventAtt = eventAtt;
    m_State = state;
    const EventDataField look = EventDataConfigures::GetEventDataByName(eventAtt->eventName);
    Owner().SetName(look.displayName + " Card");
    titleText->SetText(look.displayName);
    descriptionText->SetText(look.displayName.empty() ? "" : "Clear stages to get rewards!");
    contentImage->SetPicture(look.eventSprite);
    comingSoonObject->SetActive(state == State::COMING);
    informationObject->SetActive(state == State::BEGUN);
}

void GUIEventController::OnShow()
{
    for (const Ref<GUIEventContainer_Item>& card : m_EventItems)
        card->Owner().SetActive(false);

    // The index runs on through both groups: with 2 running and 3 upcoming events, the upcoming
    // ones take cards 2 to 4.
    std::size_t next = 0;
    for (const auto& [events, state] :
         {std::pair{LiveEvents().activeEvents, State::BEGUN}, {LiveEvents().FindUpComingEvents(), State::COMING}})
        for (const EventInstance& event : events)
            if (event->eventName != Const::RM_EVENT_NAME_DAILY_QUESTS && !event->hasEnded)
                Card(next++).Configure(event, state);
    list->ScrollTo(0);
}

GUIEventContainer_Item& GUIEventController::Card(std::size_t index)
{
    // The index may be at most the pool's size. Subscribing just at creation keeps a reused card
    // from reporting one tap twice.
    if (index == m_EventItems.size())
        m_EventItems.emplace_back(cardTemplate.Instantiate(&list->content->Owner()).Get<GUIEventContainer_Item>())
            ->onPressed.Subscribe(*this, &GUIEventController::HandlePressed);
    m_EventItems[index]->Owner().SetActive(true);
    return *m_EventItems[index];
}

void GUIEventController::HandlePressed(const EventInstance& eventAtt, State state)
{
    Hide();
    if (state == State::COMING)
        MapController::instance->OpenUpComingPopup(eventAtt);
    else
        MapController::instance->ShowEventPopupByEventName(eventAtt->eventName);
}

} // namespace Lumo::Map
