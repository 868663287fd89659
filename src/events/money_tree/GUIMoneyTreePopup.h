#pragma once

#include "core/BaseBehaviour.h"
#include "ui/screens/GUIBasePopup.h"

namespace Lumo
{

class Button;
class Label;
class Skeleton;

/// Base of the two popups that sell the tree's renewal.
class GUIMoneyTreeSeller : public GUIBasePopup
{
protected:
    /// On success this popup makes way for "Popup_MoneyTree".
    void Renew();
};

/// The tree itself: shake it, wait for tomorrow, or renew it.
class GUIMoneyTreePopup : public GUIMoneyTreeSeller
{
public:
    Ref<Skeleton> treeAnimation;
    Ref<Button> shakeButton;
    Ref<Label> descriptionText;
    // Each of these two is shown and hidden with its parent.
    Ref<Label> timeText;
    Ref<Label> dayText;
    Ref<Object> unlockTextObject;
    Ref<Label> collectedCoinText;

    void ButtonPressed();

    void OnShow() override;
    void OnAnimationOut() override;

private:
    void ConfigureGUI();
    Routine Shake();

    RoutineHandle m_Countdown;
};

/// Tells the player what the tree pays each day, and for how many days.
class GUIMoneyTreeAnnouncementPopup : public GUIBasePopup
{
public:
    Ref<Label> descriptionText;

    void OnShow() override;
};

/// Sells a paid period of the tree, in the words of its renewal pack.
class GUIRenewMoneyTree : public GUIMoneyTreeSeller
{
public:
    Ref<Label> titleText;
    Ref<Label> bannerText;
    Ref<Label> description;
    Ref<Label> priceText;

    void Buy() { Renew(); }

    void OnShow() override;
};

/// The tree as a character. Only the developers' gallery shows it.
class GUIMoneyTreeAnimation : public BaseBehaviour
{
public:
    Ref<Skeleton> characterAnimation;

    void AnimateIdleWithCoin() { Rest("full"); }
    void AnimateIdleWithoutCoin() { Rest("normal"); }
    void AnimateCollect(Callback onComplete) { StartRoutine(DoAnimateCollect(std::move(onComplete))); }

private:
    void Rest(std::string_view skin);
    Routine DoAnimateCollect(Callback onComplete);
};

} // namespace Lumo
