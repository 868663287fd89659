/*
 * Presents upcoming events as map icons and in a popup that sells an early start, and finds and
 * starts the event that a product pays for. UnlockProductOf decides what is on sale, both for the
 * popup's price and for the purchase. The popup itself does not move the start time: that is
 * UnlockEarly's work, and the popup's answer handler just refreshes the map and closes.
 */
#include "events/list/GUIUpComingEvents.h"

#include "core/Utils.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "events/EventDataConfigures.h"
#include "events/LiveEvents.h"
#include "map/chapters/MapController.h"
#include "shop/InAppManager.h"

#include <fmt/core.h>

namespace Lumo
{

void GUIUpComingEventIcon::Configure(const EventInstance& eventAtt)
{
    m_EventAtt = eventAtt;
    const EventDataField look = EventDataConfigures::GetEventDataByName(eventAtt->eventName);
    Owner().SetName("Upcoming " + look.displayName);
    levelText->SetText(fmt::format("Chapter {}", eventAtt->triggeredLevel));
    look.Dress(*characterAnimation);
}

void GUIUpComingEventIcon::OnPressedIcon()
{
    MapController::instance->OpenUpComingPopup(m_EventAtt);
}

void GUIUpComingEventController::Configure(const std::vector<EventInstance>& eventAttributes)
{
    for (std::size_t i = 0; i < icons.size(); ++i)
    {
        // With 4 icons and 2 events, icons 2 and 3 are hidden; with more events than icons, the
        // later events get none.
        icons[i]->Owner().SetActive(i < eventAttributes.size());
        if (i < eventAttributes.size())
            icons[i]->Configure(eventAttributes[i]);
    }
}

void GUIUpComingEventPopup::Configure(const EventInstance& eventAtt)
{
    m_EventAtt = eventAtt;
    const EventDataField look = EventDataConfigures::GetEventDataByName(eventAtt->eventName);
    titleText->SetText(look.displayName);
    frameImage->SetPicture(look.eventSprite);
    descriptionText->SetText(fmt::format("Unlock {} at chapter {}", look.displayName, eventAtt->triggeredLevel));

    const std::string price = InAppManager::Instance().GetProductPrice(ProductId());
    priceText->SetText(price);
    // Exactly one of the two buttons shows: without a price there is nothing to buy, so the popup
    // can just be continued.
    unlockButtonObject->SetActive(!price.empty());
    continueButtonObject->SetActive(price.empty());
}

namespace
{

/// The product that unlocks it early; empty once it has begun.
std::string UnlockProductOf(const EventInstance& event)
{
    const EventRecord record = LiveEvents().GetEventByAttribute(event);
    return record && !LiveEvents().CheckIfActivedEventsContain(event->eventName) ? record->unlockProductId : "";
}

} // namespace

EventInstance UpComingEventSoldAs(std::string_view productId)
{
    // UnlockProductOf returns an empty string for an event that is not for sale, so an empty id
    // would otherwise match the first of those.
    if (productId.empty())
        return nullptr;
    for (const EventInstance& event : LiveEvents().FindUpComingEvents())
        if (UnlockProductOf(event) == productId)
            return event;
    // The records are compared directly here, because UnlockProductOf returns nothing for an event
    // that has begun.
    for (const EventInstance& event : LiveEvents().activeEvents)
        if (const EventRecord record = LiveEvents().GetEventByAttribute(event);
            record && record->unlockProductId == productId)
            return event;
    return nullptr;
}

void UnlockEarly(const EventInstance& event)
{
    // Two of a kind would hide one another, so one that runs already takes the time that was paid for.
    const EventInstance running = LiveEvents().GetEventAttributeByName(event->eventName);
    (running ? running : event)->startTime = Utils::GetTimeUTCInSecond();
    // The start time is already set at this point, so either call works with the new time. A
    // running event just needs saving; an upcoming one has to be unlocked as well.
    if (running)
        LiveEvents().SaveActivedEvents();
    else
        LiveEvents().UnlockUpComingEvent(event);
}

std::string GUIUpComingEventPopup::ProductId() const
{
    return UnlockProductOf(m_EventAtt);
}

void GUIUpComingEventPopup::UnlockEvent()
{
    // The answer can arrive after the popup has closed or gone, so the handler holds a Ref and
    // checks it before use. In that case it skips the map refresh too.
    const auto handleAnswer = [popup = Ref(this)](bool success, const std::string&,
                                                  const std::vector<InventoryReward>&) {
        if (!success || !popup || !popup->IsVisible())
            return;
        MapController::instance->RefreshEvents();
        popup->Hide();
    };
    InAppManager::Instance().BuyConsumable(ProductId(), handleAnswer, {Goods::Sale::Kind::EarlyEvent});
}

} // namespace Lumo
