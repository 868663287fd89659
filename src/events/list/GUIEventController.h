/*
 * Declares a card that keeps an event with its state, and the popup that fills such cards, listens
 * to their taps and keeps them for its next show.
 */
#pragma once

#include "core/BaseBehaviour.h"
#include "engine/scene/Template.h"
#include "events/EventPrefsAttribute.h"
#include "ui/screens/GUIBasePopup.h"

namespace Lumo
{
class Label;
class ScrollView;
} // namespace Lumo

namespace Lumo::Map
{

/// One card of the event list.
class GUIEventContainer_Item : public BaseBehaviour
{
public:
    enum class State
    {
        COMING,
        BEGUN
    };

    Ref<Label> titleText;
    Ref<Label> descriptionText;
    Ref<Image> contentImage;
    Ref<Object> comingSoonObject;
    Ref<Object> informationObject;
    Event<const EventInstance&, State> onPressed;

    void Configure(const EventInstance& eventAtt, State state);
    // Passes on what the last Configure stored, so a reused card reports its present event.
    void OnPress() { onPressed.Raise(m_EventAtt, m_State); }

private:
    EventInstance m_EventAtt;
    State m_State = State::COMING;
};

/// Lists the events that run, then those that come next.
class GUIEventController : public GUIBasePopup
{
public:
    Ref<ScrollView> list;
    Template cardTemplate;

    void OnShow() override;

private:
    GUIEventContainer_Item& Card(std::size_t index);
    void HandlePressed(const EventInstance& eventAtt, GUIEventContainer_Item::State state);

    // A card's position here is its index in the list. Hidden cards stay in it, so its size is the
    // longest list shown so far.
    std::vector<Ref<GUIEventContainer_Item>> m_EventItems;
};

} // namespace Lumo::Map
