/*
 * Turns a payment or a watched video into the answer true; Configure must come before showing,
 * because its count selects the price.
 */
#include "level/popups/GUIDeathBubblePopup.h"

#include "ads/AdsConsts.h"

namespace Lumo
{

void GUIDeathBubblePopup::Configure(int shownTime, std::function<void(bool)> onAnswer)
{
    m_ShownTime = shownTime;
    m_OnAnswer = std::move(onAnswer);
}

void GUIDeathBubblePopup::BuyLifeWithGold()
{
    if (Pay(m_Turn.coinPrice))
        ResumeGame();
}

void GUIDeathBubblePopup::WatchAds()
{
    WatchVideo(AdsConsts::SCREEN_OUT_OF_MOVE, [this] { ResumeGame(); });
}

} // namespace Lumo
