#pragma once

#include "core/BaseBehaviour.h"
#include "engine/core/Event.h"

#include <vector>

namespace Lumo
{
class BaseBallView;
class BoardGUIManager;
class BoardLogic;
class BoardMover;
class BoardScaler;
class BoardSpawner;
class CameraMover;
class GameManager;
class LevelData;
class MoreBallsBagController;
class RescueCharacterSpawner;
class TutorialMaskController;
} // namespace Lumo

namespace Lumo::Cannon
{
class CannonAmmo;
class CannonManager;
} // namespace Lumo::Cannon
namespace Lumo::Combo
{
class ComboManager;
}

namespace Lumo::Board
{

class BoardBoosters;
class BoardLoader;
class BoardOffers;
class GiraffeAnimation;
class PeacockAnimation;

enum class BoardState
{
    Inactive,
    StartUp,
    PrePlay,
    Aiming,
    Shooting,
    Popping,
    Moving,
    ItemsTransforming,
    WaitingForNextTurn
};

enum class TaskState
{
    Idle,
    Working
};

/// The turns of one level: from loading to the first aim, and each shot from its launch to the decision to aim again,
/// offer more balls, win or lose. Each state runs one routine, which ends by naming the next. See docs/one-shot.md.
class BoardManager : public BaseBehaviour
{
public:
    // Filled in by `BuildBoard`.
    Ref<BoardLoader> loader;
    Ref<BoardLogic> logic;
    Ref<BoardScaler> scaler;
    Ref<BoardSpawner> spawner;
    Ref<BoardMover> boardMover;
    Ref<CameraMover> cameraMover;
    Ref<BoardBoosters> boosters;
    Ref<BoardOffers> offers;
    Ref<RescueCharacterSpawner> characterSpawner;

    // Filled in by the scene.
    Ref<BoardGUIManager> display;
    Ref<TutorialMaskController> tutorialController;
    Ref<Combo::ComboManager> comboManager;
    Ref<MoreBallsBagController> moreBallsBag;
    Ref<PeacockAnimation> peacock;
    Ref<GiraffeAnimation> giraffe;

    // Taken from the game manager by `Init`.
    Ref<Cannon::CannonManager> cannon;
    Ref<Cannon::CannonAmmo> ammo;

    Event<> onShownObjective;
    /// Just before the first turn.
    Event<> onStartGame;
    /// A shot has bounced off that drum.
    Event<BaseBallView&> onHitDrumBall;

    BoardState State() const { return m_State; }
    bool HasInitialized() const { return m_State != BoardState::Inactive; }
    /// Aiming, with the queue at rest: the only time for boosters and purchases.
    bool IsReadyForPlayer() const;
    /// None before `Init`, and when the level could not be loaded.
    LevelData* Level() const;

    // For the game manager
    void Init(GameManager& manager);
    void HandleUpdate();
    /// Stops the turn and returns all that the level has spawned.
    void Reset();

    // For the cannon, in the order of a shot
    void HideTutorial();
    void StartFiring();
    /// A validation is true when that ball has a cell to land in.
    void Fired(const std::vector<BaseBallView*>& shootedBalls, const std::vector<bool>& hitValidations);
    void HitTheTarget() { m_HittedTheTarget = true; }

    void PopBallByGiraffe(BaseBallView& ball);
    void ChangeAmmoWithAnimation(int amount);
    void ShowQuitPopup();

private:
    void StartTask(Routine task);
    void FinishTask(BoardState next);
    void ConfigureNeighbours();
    /// Nothing on the board moves: no ball flies, pops, drops or slides, and neither the camera nor the queue moves.
    bool IsAtRest() const;
    /// Nothing moves but the balls of a shot on their way, which can go along with the board.
    bool IsOnlyFlying() const;
    void HandleResized();
    void FitScreenWhenAtRest();
    /// Lays the board out again, as a start on a screen of this shape would have.
    void FitScreen();
    void SubscribeEvents();
    void ResetProperties();
    void UnsubscribeEvents();
    bool IsLost() const;

    Routine DoStartup();
    Routine DoPrePlay();
    Routine DoAiming();
    Routine DoShooting();
    Routine DoPopping();
    Routine DoMoving();
    Routine DoItemsTransforming();
    Routine DoWaitingForNextTurn();

    Routine MoveCameraToTargetBall();
    Routine HandleGiraffeProcess(Vec2 position);
    Routine PopAndDropBalls();
    Routine MoveCameraBack();
    Routine TriggerAllTransformableBalls();
    Routine HandleWin();
    void HandleLose();

    Ref<GameManager> m_GameManager;
    BoardState m_State = BoardState::Inactive;
    TaskState m_TaskState = TaskState::Idle;

    std::vector<BaseBallView*> m_HasJustShootedBalls;
    bool m_StartFiring = false;
    bool m_HasFired = false;
    bool m_HittedTheTarget = false;
    bool m_AskingToQuit = false;
    bool m_ShowingObjective = false;
    /// The screen's shape has changed since the board was last laid out.
    bool m_ShapeChanged = false;
};

} // namespace Lumo::Board
