#pragma once

#include "level/popups/GUIContinuePopup.h"
#include "level/popups/PopupAnswers.h"

namespace Lumo
{

/// Sells more balls when the last one has gone.
class GUIOutOfMovePopup : public GUIContinuePopup
{
public:
    Ref<Label> amountInfoText;
    Ref<Label> videoAmountText;

    void Configure(int shownTime, std::function<void(MovesPurchase)> onAnswer);

    void BuyMovesWithGold();
    void WatchAds();
    void Close() override;

    void OnShow() override;

private:
    void ContinueWithBonusMoves(int moves);

    std::function<void(MovesPurchase)> m_OnAnswer;
};

} // namespace Lumo
