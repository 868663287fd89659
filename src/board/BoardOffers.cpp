/*
 * Decides when a player who is short of shots, or has popped a death ball, gets a popup, and
 * applies the answer. Each popup hands its answer back through a `Reply` that the routine waits
 * on. The three shown counters grow only when an offer is accepted and are passed to the next
 * popup of that kind. The two death bubble flags last for one turn, so `ResetTurn` has to run
 * between turns.
 */
#include "board/BoardOffers.h"

#include "board/BoardManager.h"
#include "cannon/CannonAmmo.h"
#include "cannon/CannonManager.h"
#include "cannon/CatAnimation.h"
#include "cannon/MoreBallsBagController.h"
#include "config/MoreMovesConfigures.h"
#include "config/RemoteConfigManager.h"
#include "core/Const.h"
#include "core/Logger.h"
#include "engine/routine/Reply.h"
#include "events/ActionTriggerManager.h"
#include "level/GameManager.h"
#include "level/hud/BoardGUIManager.h"
#include "level/hud/BoardMessages.h"
#include "shop/IAPScriptsManager.h"
#include "shop/ShopPopups.h"
#include "ui/screens/ScreenManager.h"

namespace Lumo::Board
{

namespace
{

/// False too for the rest of a turn during which the player has quit.
bool IsPlaying()
{
    return GameManager::s_Instance->State() == GameState::Playing;
}

/// Queues the pack that is meant for a player who has run out of moves, if one is due.
void HandleOutOfMoveScripts()
{
    ActionTriggerManager::Instance().UpdateOutOfMoveTimeCount();
    const auto script = IAPScriptsManager::Instance().HandleScriptsByType(IAPScriptConst::SCRIPT_NAME_OUT_OF_MOVE);
    if (!script)
        return;

    Logger::e("Active Script: {}", script->Describe());
    IAPScriptsManager::Instance().ActiveScript(*script);
    OpenOffer(*script);
}

} // namespace

BoardManager& BoardOffers::Manager() const
{
    return *Owner().Get<BoardManager>();
}

void BoardOffers::HandleAmmoChanged()
{
    // With no offer for this number of accepted packs, neither the bag nor the cat changes.
    const MoreMovesConfig* offer =
        RemoteConfigManager::Instance().RM_MMConfigures().GetTurnConfigure(m_ShownMoreMovesTime);
    if (!IsPlaying() || !offer)
        return;

    const BoardManager& board = Manager();
    const bool runningLow = board.ammo->BallAmount() <= offer->remainBubbles;
    if (runningLow && board.moreBallsBag->State() == MoreBallsBagController::BagState::DISAPPEAR)
    {
        board.moreBallsBag->AnimateAppear();
        onShowMoreBalls.Raise();
    }
    // Set on each call, so the cat calms down again once the count rises above the threshold.
    board.cannon->cat->beGonnaLose = runningLow;
}

void BoardOffers::ShowMoreMoves()
{
    // One offer at a time: a second tap would otherwise replace the handle that `HandleOutOfMove`
    // waits on.
    if (Manager().IsReadyForPlayer() && !m_MoreMovesOffer.IsRunning())
        m_MoreMovesOffer = StartRoutine(DoShowMoreMoves());
}

Routine BoardOffers::DoShowMoreMoves()
{
    const Reply<MovesPurchase> purchase;
    Manager().display->ShowMoreMovesPopup(m_ShownMoreMovesTime, purchase.Receiver());
    co_await purchase;
    if (!purchase->bought)
        co_return;

    ++m_ShownMoreMovesTime;
    co_await ShowBonusMoves(purchase->moves);
    Manager().moreBallsBag->AnimateDisappear();
}

Routine BoardOffers::HandleOutOfMove()
{
    // Balls that are being bought from the bag may still save the turn.
    co_await m_MoreMovesOffer;
    // Checked only after that wait, since the purchase may have added balls or the player may have
    // quit.
    if (!IsPlaying() || Manager().ammo->BallAmount() > 0)
        co_return;

    HandleOutOfMoveScripts();
    const Reply<MovesPurchase> purchase;
    Manager().display->ShowOutOfMovePopup(m_ShownOutOfMoveTime, purchase.Receiver());
    co_await purchase;
    if (!purchase->bought)
        co_return;

    ++m_ShownOutOfMoveTime;
    co_await ShowBonusMoves(purchase->moves);
}

Routine BoardOffers::ShowBonusMoves(int moves)
{
    // Touch stays off while the message plays, and the balls are added only after it.
    GameManager::s_Instance->EnableTouch(false);
    co_await Manager().display->messages->ShowBonusMoves(moves);
    GameManager::s_Instance->EnableTouch(true);
    Manager().ammo->AddBalls(moves);
    Manager().ammo->HighlightBox();
}

void BoardOffers::PopTheDeathBubble()
{
    // `exchange` returns the old flag, so three death balls in one turn start one animation.
    if (!std::exchange(m_HasPoppedDeathBubble, true))
        m_DeathBubbleAnimation = StartRoutine(Manager().display->messages->AnimateDeathBubble());
}

Routine BoardOffers::WaitingDeathBubble()
{
    co_await m_DeathBubbleAnimation;
    // The loss stands unless the player accepts to continue, so quitting or refusing leaves it
    // set.
    m_LoseByDeathBubble = true;
    if (!IsPlaying())
        co_return;

    const Reply<bool> continued;
    Manager().display->ShowDeathBubblePopup(m_ShownDeathBubbleTime, continued.Receiver());
    co_await continued;
    if (*continued)
    {
        ++m_ShownDeathBubbleTime;
        m_LoseByDeathBubble = false;
    }
}

void BoardOffers::ResetTurn()
{
    m_HasPoppedDeathBubble = false;
    m_LoseByDeathBubble = false;
}

} // namespace Lumo::Board
