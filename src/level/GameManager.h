#pragma once

#include "core/BaseBehaviour.h"
#include "core/DataManager.h"
#include "engine/core/Color.h"

namespace Lumo
{

class TimeCounter;
class UserTypeHandler;
struct BallStats;
struct LevelOutcome;
enum class InventoryItemType;

namespace Board
{
class BoardManager;
}
namespace Cannon
{
class CannonManager;
}

enum class GameState
{
    StartUp,
    Playing,
    Lose,
    Win
};

/// The flow of one level: it starts the board, drives board and cannon frame by frame, and plays out a win or a loss.
/// There is no way back from either; the next level or a replay brings a new scene and a new manager.
class GameManager : public BaseBehaviour
{
public:
    /// None outside a level.
    static inline Ref<GameManager> s_Instance;

    Ref<Board::BoardManager> board;
    Ref<Cannon::CannonManager> cannon;
    Ref<TimeCounter> timeCounter;
    Ref<UserTypeHandler> userTypeHandler;

    GameState State() const { return m_State; }

    // For the board. The ending starts with the next frame, and only the first call counts.
    void Win();
    void Lose();

    void EnableTouch(bool enable);
    void UseBooster(InventoryItemType type);
    void UseExtendAim();
    void UseTripleSwap();
    void PopTheDeathBubble();

    /// The colour of that ball's trail.
    static Color GetColorByBallStats(const BallStats& stats);

    /// Offline it shows the no-connection popup instead, and `completed` is never called.
    void OpenShop(Callback completed);
    /// Slides the engine's time scale to a new value, for slow motion and back.
    void EaseTimeScale(float toTimeScale, Callback onComplete = {});

    // Ways out of the level
    void Replay();
    void ReplayWithBooster();
    void StartWithBooster();
    void BackToMap();
    void GoToNextLevel();
    void ShowLevelInfoPopup();

    /// Stops the level and returns all that it has spawned.
    void Reset();

    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    void StartUp();
    Routine DoWinGame();
    Routine DoLoseGame();
    Routine ShowingLosePopup();
    Routine ShowGameCompleteScreen();
    Routine DoEaseTimeScale(float toTimeScale, Callback onComplete);
    /// With `bonus` added to the score that the board shows.
    LevelOutcome Outcome(int bonus = 0) const;
    void ReloadScene(DataManager::Action nextAction);

    GameState m_State = GameState::StartUp;
    bool m_Ending = false;
};

} // namespace Lumo
