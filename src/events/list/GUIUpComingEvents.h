#pragma once

#include "core/BaseBehaviour.h"
#include "events/EventPrefsAttribute.h"
#include "ui/screens/GUIBasePopup.h"

// The events that have not begun: their icons on the map, and the popup that sells an early start.
namespace Lumo
{

class Button;
class Label;
class Skeleton;

/// The upcoming event that can be unlocked early with this product, or the one that has begun since it was bought;
/// none if there is none.
EventInstance UpComingEventSoldAs(std::string_view productId);
/// What buying it early grants. Its time runs from the purchase, however long the map has been open. An event that has
/// begun by itself while the purchase was under way runs its whole time again from the purchase.
void UnlockEarly(const EventInstance& event);

/// One upcoming event on the map, with the chapter that starts it. A tap opens its popup.
class GUIUpComingEventIcon : public BaseBehaviour
{
public:
    Ref<Label> levelText;
    Ref<Skeleton> characterAnimation;

    void Configure(const EventInstance& eventAtt);
    void OnPressedIcon();

private:
    EventInstance m_EventAtt;
};

/// Gives each icon an upcoming event, in order, and hides the icons left over.
class GUIUpComingEventController : public BaseBehaviour
{
public:
    std::vector<Ref<GUIUpComingEventIcon>> icons;

    void Configure(const std::vector<EventInstance>& eventAttributes);
};

/// Offers to start an upcoming event at once, for money.
class GUIUpComingEventPopup : public GUIBasePopup
{
public:
    Ref<Label> titleText;
    Ref<Label> descriptionText;
    Ref<Image> frameImage;
    Ref<Object> unlockButtonObject;
    Ref<Label> priceText;
    Ref<Object> continueButtonObject;

    void Configure(const EventInstance& eventAtt);
    void UnlockEvent();

private:
    /// Empty when the event cannot be bought, as when it runs already.
    std::string ProductId() const;

    EventInstance m_EventAtt;
};

} // namespace Lumo
