/*
 * Offers two amounts of balls, one for coins and one for a video, and answers with the amount that
 * was earned. Configure must come before showing, since its count selects the terms.
 */
#include "level/popups/GUIOutOfMovePopup.h"

#include "ads/AdsConsts.h"
#include "analytics/AnalyticsHelper.h"
#include "engine/ui/Label.h"

#include <fmt/core.h>

namespace Lumo
{

void GUIOutOfMovePopup::Configure(int shownTime, std::function<void(MovesPurchase)> onAnswer)
{
    m_ShownTime = shownTime;
    m_OnAnswer = std::move(onAnswer);
}

void GUIOutOfMovePopup::OnShow()
{
    // The base class loads m_Turn, which both texts below read, so it has to run first.
    GUIContinuePopup::OnShow();
    amountInfoText->SetText(fmt::format("Buy {} balls", m_Turn.bubbleAmountByCoin));
    videoAmountText->SetText(fmt::format("+{} free", m_Turn.bubbleAmountByVideo));
}

void GUIOutOfMovePopup::BuyMovesWithGold()
{
    // With too few coins nothing is reported or answered, and the question can be taken up again
    // after the shop.
    if (!Pay(m_Turn.coinPrice))
        return;
    Analytics::AnalyticsHelper::OutOfMove(m_Turn.bubbleAmountByCoin, m_Turn.coinPrice);
    ContinueWithBonusMoves(m_Turn.bubbleAmountByCoin);
}

void GUIOutOfMovePopup::WatchAds()
{
    WatchVideo(AdsConsts::SCREEN_OUT_OF_MOVE, [this] { ContinueWithBonusMoves(m_Turn.bubbleAmountByVideo); });
}

void GUIOutOfMovePopup::Close()
{
    Choose(m_OnAnswer, MovesPurchase{});
}

void GUIOutOfMovePopup::ContinueWithBonusMoves(int moves)
{
    Choose(m_OnAnswer, MovesPurchase{.bought = true, .moves = moves});
}

} // namespace Lumo
