#pragma once

#include "level/popups/GUIContinuePopup.h"

namespace Lumo
{

/// Sells a reprieve after a death ball has popped. It answers whether the level goes on.
class GUIDeathBubblePopup : public GUIContinuePopup
{
public:
    void Configure(int shownTime, std::function<void(bool)> onAnswer);

    void BuyLifeWithGold();
    void WatchAds();
    void Close() override { Choose(m_OnAnswer, false); }

private:
    void ResumeGame() { Choose(m_OnAnswer, true); }

    std::function<void(bool)> m_OnAnswer;
};

} // namespace Lumo
