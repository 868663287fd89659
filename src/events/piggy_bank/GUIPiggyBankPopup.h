#pragma once

#include "ui/screens/GUIBasePopup.h"

namespace Lumo
{

class Button;
class Label;
class Skeleton;

/// How full the bank is, and the price of breaking it.
class GUIPiggyBankPopup : public GUIBasePopup
{
public:
    Ref<Skeleton> pig;
    Ref<Label> messageText;
    Ref<Label> progressText;
    Ref<Image> progressImage;
    Ref<Button> buyButton;

    void Configure();
    void Buy();
};

/// Leads on to the bank's own popup.
class GUIPiggyBankAnnouncement : public GUIBasePopup
{
public:
    void OnShow() override;
};

/// The breaking of a bank that has been bought. Its coins have been paid before this is shown.
class GUIPiggyBankBreaking : public GUIBasePopup
{
public:
    Ref<Skeleton> characterAnimation;
    Ref<Label> messageText;
    Ref<Button> openButton;
    Ref<Object> coinSpawningPos;

    void Configure(int collectedCoin) { m_CollectedCoin = collectedCoin; }
    void Collect() { StartRoutine(DoCollect()); }

    void OnShow() override;
    void OnAnimationOut() override;

private:
    Routine DoOpen();
    Routine DoCollect();

    int m_CollectedCoin = 0;
};

} // namespace Lumo
