/*
 * Forwards what happens in a level to the status bar and the booster bar, and brings up popups
 * through the screen manager. Configure comes first, once the board has its level, since both bars
 * read it; Reset stops this object's routines and ends the earning of stars. Popups take two
 * paths: Open hands a popup its data and callbacks as it opens, while Queue returns the screen to
 * the caller, who must expect null. Both paths first check that the screen manager is still there
 * and has the named screen.
 */
#include "level/hud/BoardGUIManager.h"

#include "board/BoardManager.h"
#include "board/BoardScaler.h"
#include "board/BoardSpawner.h"
#include "core/Const.h"
#include "core/PrefabManager.h"
#include "engine/render/Camera.h"
#include "level/effects/HighlightScore.h"
#include "level/hud/BoardStatusBar.h"
#include "level/hud/GUIBoosterBar.h"
#include "level/hud/GUIFocusArea.h"
#include "level/popups/GUIBuyMovesPopup.h"
#include "level/popups/GUIDeathBubblePopup.h"
#include "level/popups/GUILosePopup.h"
#include "level/popups/GUIObjectivePopup.h"
#include "level/popups/GUIOutOfMovePopup.h"
#include "level/popups/GUIQuitIngamePopup.h"
#include "shop/boosters/BuyBooster_GUI.h"
#include "shop/boosters/GUIPowerUpPopup.h"
#include "ui/overlay/GlobalUIManager.h"
#include "ui/rewards/GUIRewardCollector.h"
#include "ui/screens/ScreenManager.h"

namespace Lumo
{

namespace
{

/// How far from the middle a word of praise may stand, and how near to the screen's edge.
constexpr float PRAISE_REACH = 5;
// Kept free on either side of the centre of the words, so that they do not run off the view.
constexpr float PRAISE_HALF_WIDTH = 4;

// Adds the popup before looking it up, and returns null without queuing when the manager is gone
// or lacks the screen.
BaseScreen* Queue(ScreenManager* popups, std::string_view name, PopupAction action)
{
    if (!popups || !popups->IsScreenAvailable(name))
        return nullptr;
    popups->AddPopup(name, action);
    return &popups->GetScreenByName(name);
}

} // namespace

void BoardGUIManager::Configure(Board::BoardManager& manager)
{
    // Level() is dereferenced here, so the board must have loaded its level before this call.
    boardStatusBar->Configure(*manager.Level());
    boosterBar->Configure(*manager.Level());
    focusAreaController->Configure(manager.scaler->FocusOffsetX());
    GlobalUIManager::Instance().rewardCollector->HideCoinGroup();
}

void BoardGUIManager::HideTransitionScreen(Callback onFinishedAnimation)
{
    GlobalUIManager::Instance().HideTransitionScreen(std::move(onFinishedAnimation));
}

void BoardGUIManager::Reset()
{
    // Stops what this object has begun before the status bar stops listening to its gauge.
    StopAllRoutines();
    boardStatusBar->Reset();
}

void BoardGUIManager::HandleEndTurn()
{
    boosterBar->HandleEndTurn();
}

void BoardGUIManager::UpdateScore(float score)
{
    boardStatusBar->UpdateScore(score);
}

void BoardGUIManager::ShowHighlightScore(float score, Vec2 position, float waitDuration)
{
    // The score and the position are captured by value, because the lambda runs after this call
    // has returned.
    After(waitDuration, [score, position] {
        // A view 10 wide gives 10 / 2 - 4 = 1, so the words stay within 1 of the middle; one 20
        // wide gives 6, cut to 5. Below a width of 8 the lower bound of 0 applies, which also
        // keeps the limits of the next clamp in order.
        const float reach = std::clamp(Camera::MainView().Size().x / 2 - PRAISE_HALF_WIDTH, 0.f, PRAISE_REACH);
        // Only x follows the shot; the height is fixed at 0.
        const Vec2 place{std::clamp(position.x, -reach, reach), 0};
        BoardSpawner::Instance()
            .SpawnOutsidePool(PrefabManager::HighlightScore, place)
            .Get<HighlightScore>()
            ->Show(score);
    });
}

void BoardGUIManager::UpdateTargetProgress(int currentTargetProgress)
{
    boardStatusBar->UpdateTargetProgress(currentTargetProgress);
}

void BoardGUIManager::ShowGUIFlyingTargetIcon(BallType ballType, Vec2 startPos)
{
    // This shows the flight only. The counter changes through UpdateTargetProgress, which the
    // caller must call as well.
    boardStatusBar->ShowFlyingTargetIcon(ballType, startPos);
}

void BoardGUIManager::UpdateGUIBooster(InventoryItemType type, BoosterState state)
{
    boosterBar->UseBooster(type, state);
}

// If the popup cannot be opened, the arguments are dropped and the callbacks among them are not
// called, so a caller must not rely on an answer while the level is closing.
template <class Popup, class... Args>
void BoardGUIManager::Open(std::string_view name, Args&&... args)
{
    // The manager is gone once the curtain has begun to close.
    if (popupManager && popupManager->IsScreenAvailable(name))
        popupManager->Open<Popup>(name, std::forward<Args>(args)...);
}

void BoardGUIManager::ShowObjectivePopup(Callback onShown, Callback onAnimationOutEnd)
{
    // The level comes from the BoardManager on the same object, so this component works only when
    // placed beside it.
    Open<GUIObjectivePopup>(Const::POPUP_OBJECTIVE, *Owner().Get<Board::BoardManager>()->Level(), std::move(onShown),
                            std::move(onAnimationOutEnd));
}

void BoardGUIManager::ShowQuitInGamePopup(std::function<void(QuitAnswer)> onAnswer)
{
    Open<GUIQuitIngamePopup>(Const::POPUP_QUIT_IN_GAME, std::move(onAnswer));
}

void BoardGUIManager::ShowLosePopup(bool canWatchVideo, std::function<void(LoseAction)> onAnswer)
{
    Open<GUILosePopup>(Const::POPUP_LOSE, canWatchVideo, std::move(onAnswer));
}

void BoardGUIManager::ShowOutOfMovePopup(int shownTime, std::function<void(MovesPurchase)> onAnswer)
{
    Open<GUIOutOfMovePopup>(Const::POPUP_OUT_OF_MOVE, shownTime, std::move(onAnswer));
}

void BoardGUIManager::ShowMoreMovesPopup(int usedTime, std::function<void(MovesPurchase)> onAnswer)
{
    Open<GUIBuyMovesPopup>(Const::POPUP_MORE_MOVES, usedTime, std::move(onAnswer));
}

void BoardGUIManager::ShowDeathBubblePopup(int shownTime, std::function<void(bool)> onAnswer)
{
    Open<GUIDeathBubblePopup>(Const::POPUP_DEATH_BUBBLE, shownTime, std::move(onAnswer));
}

void BoardGUIManager::ShowPowerUpPopup(PowerUpType type, std::function<void(bool)> onAnswer)
{
    Open<Board::GUIPowerUpPopup>(Const::POPUP_POWER_UP_SHOP, type, std::move(onAnswer));
}

void BoardGUIManager::ShowBoosterShopPopup(InventoryItemType type, std::vector<BoosterItem> boosters)
{
    Open<BuyBooster_GUI>(Const::POPUP_BOOSTER_SHOP, type, std::move(boosters));
}

BaseScreen* BoardGUIManager::ShowLevelInfoPopup()
{
    return Queue(popupManager, Const::POPUP_LEVEL_SELECT, PopupAction::NORMAL);
}

BaseScreen* BoardGUIManager::ShowBuyGoldPopup()
{
    return Queue(popupManager, "Popup_OutOfCoin", PopupAction::FORCE);
}

BaseScreen* BoardGUIManager::ShowPurchasedCoinPopup()
{
    return Queue(popupManager, "Popup_PurchasedCoin", PopupAction::FORCE);
}

BaseScreen* BoardGUIManager::ShowPurchasedFailedPopup()
{
    return Queue(popupManager, Const::POPUP_PURCHASED_FAILED, PopupAction::FORCE);
}

BaseScreen* BoardGUIManager::ShowQuitPopup()
{
    return Queue(popupManager, "Quit Popup", PopupAction::NORMAL);
}

BaseScreen* BoardGUIManager::ShowTutorial()
{
    return Queue(popupManager, "Tutorial Popup", PopupAction::NORMAL);
}

BaseScreen* BoardGUIManager::ShowSplashMessage()
{
    return Queue(popupManager, "Splash Message", PopupAction::NORMAL);
}

} // namespace Lumo
