#pragma once

#include "core/BaseBehaviour.h"
#include "engine/core/Math.h"
#include "level/hud/BoosterState.h"
#include "level/popups/PopupAnswers.h"

#include <functional>
#include <string_view>
#include <vector>

namespace Lumo
{

class BaseScreen;
class BoardMessages;
class BoardStatusBar;
class GUIBoosterBar;
class GUIFocusArea;
class ScreenManager;
struct BoosterItem;
enum class BallType;
enum class InventoryItemType;
enum class PowerUpType;

namespace Board
{
class BoardManager;
}

/// The one door to all that the player sees in a level besides the board and the cannon: the two bars, the popups and
/// the messages. It sits on the board's object. A popup answers once, when it has slid out.
class BoardGUIManager : public BaseBehaviour
{
public:
    Ref<GUIFocusArea> focusAreaController;
    Ref<ScreenManager> popupManager;
    Ref<BoardStatusBar> boardStatusBar;
    Ref<GUIBoosterBar> boosterBar;
    Ref<BoardMessages> messages;

    void Configure(Board::BoardManager& manager);
    void HideTransitionScreen(Callback onFinishedAnimation);
    void Reset();
    void HandleEndTurn();

    void UpdateScore(float score);
    void ShowHighlightScore(float score, Vec2 position, float waitDuration);
    void UpdateTargetProgress(int currentTargetProgress);
    void ShowGUIFlyingTargetIcon(BallType ballType, Vec2 startPos);
    void UpdateGUIBooster(InventoryItemType type, BoosterState state);

    void ShowObjectivePopup(Callback onShown, Callback onAnimationOutEnd);
    void ShowQuitInGamePopup(std::function<void(QuitAnswer)> onAnswer);
    void ShowLosePopup(bool canWatchVideo, std::function<void(LoseAction)> onAnswer);
    void ShowOutOfMovePopup(int shownTime, std::function<void(MovesPurchase)> onAnswer);
    void ShowMoreMovesPopup(int usedTime, std::function<void(MovesPurchase)> onAnswer);
    void ShowDeathBubblePopup(int shownTime, std::function<void(bool)> onAnswer);
    void ShowPowerUpPopup(PowerUpType type, std::function<void(bool)> onAnswer);
    void ShowBoosterShopPopup(InventoryItemType type, std::vector<BoosterItem> boosters);

    // These only queue a popup, and give it back for its caller to configure; none if the scene lacks it.
    BaseScreen* ShowLevelInfoPopup();
    BaseScreen* ShowBuyGoldPopup();
    BaseScreen* ShowPurchasedCoinPopup();
    BaseScreen* ShowPurchasedFailedPopup();
    BaseScreen* ShowQuitPopup();
    BaseScreen* ShowTutorial();
    BaseScreen* ShowSplashMessage();

private:
    template <class Popup, class... Args>
    void Open(std::string_view name, Args&&... args);
};

} // namespace Lumo
