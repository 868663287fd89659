/*
 * Offers extra balls for coins, or for nothing the first time. Configure fixes the terms and
 * decides whether the bag is free; once the popup has arrived, a free bag is pointed out by a
 * tutorial whose callback makes the purchase. Payment, report and answer then follow in that
 * order.
 */
#include "level/popups/GUIBuyMovesPopup.h"

#include "analytics/AnalyticsHelper.h"
#include "board/BoardManager.h"
#include "config/RemoteConfigManager.h"
#include "core/PlayerPrefConsts.h"
#include "core/PlayerPrefUtils.h"
#include "engine/ui/Label.h"
#include "level/GameManager.h"
#include "level/tutorial/TutorialMaskController.h"

#include <fmt/core.h>

namespace Lumo
{

void GUIBuyMovesPopup::Configure(int usedTime, std::function<void(MovesPurchase)> onAnswer)
{
    const MoreMovesConfig* turn = RemoteConfigManager::Instance().RM_MMConfigures().GetTurnConfigure(usedTime);
    // The terms are copied, so the purchase uses the ones shown here. Without a configured turn,
    // the defaults of MoreMovesConfig apply.
    m_Turn = turn ? *turn : MoreMovesConfig{};
    m_OnAnswer = std::move(onAnswer);
    m_IsFree = !PlayerPrefUtils::GetBool(PlayerPrefConsts::SAVE_HAS_SHOWN_MORE_MOVES_BEFORE);

    descriptionText->SetText(fmt::format("Get {} extra bubbles!", m_Turn.extraBubbles));
    priceText->SetText(std::to_string(m_Turn.coinPrice));
    coinInfoGroup->SetActive(!m_IsFree);
    freeGroup->SetActive(m_IsFree);
}

void GUIBuyMovesPopup::OnAnimationInEnd()
{
    GUIBuyingPopup::OnAnimationInEnd();
    if (m_IsFree)
        GameManager::s_Instance->board->tutorialController->ShowTutorialBuyMoreMoves(
            *freeGroup, Guarded(*this, [this] { BuyMovesWithGold(); }));
}

/// Whatever sends the popup away must not leave the lesson pointing at nothing.
void GUIBuyMovesPopup::OnAnimationOut()
{
    GUIBuyingPopup::OnAnimationOut();
    // m_IsFree keeps its value after the purchase, so the lesson is put away in that case too.
    if (m_IsFree)
        GameManager::s_Instance->board->HideTutorial();
}

void GUIBuyMovesPopup::BuyMovesWithGold()
{
    // A free bag also goes through Pay, at price 0, because Pay refuses once a choice has been
    // made. A second tap therefore buys nothing.
    if (!Pay(m_IsFree ? 0 : m_Turn.coinPrice))
        return;
    // The mark is saved only when the bag is taken. A player who closes the popup is offered a
    // free one again.
    if (m_IsFree)
    {
        PlayerPrefUtils::SetBool(PlayerPrefConsts::SAVE_HAS_SHOWN_MORE_MOVES_BEFORE, true);
        PlayerPrefUtils::Save();
    }
    // A free bag is reported at its usual price.
    Analytics::AnalyticsHelper::BuyMoves(m_Turn.extraBubbles, m_Turn.coinPrice);
    Choose(m_OnAnswer, MovesPurchase{.bought = true, .moves = m_Turn.extraBubbles});
}

} // namespace Lumo
