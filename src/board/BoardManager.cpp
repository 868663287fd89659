/*
 * Runs a level as a chain of states, each played by one routine. `HandleUpdate` starts the routine
 * of the current state when no other is working, and the routine names its successor through
 * `FinishTask`. After the start, the turn circles from aiming through shooting, popping, moving
 * and transforming to the wait for the next turn. The cannon's calls only set flags and hand over
 * balls, and the routines wait for those flags. A win or a loss ends its routine without
 * `FinishTask`, which stops the circle. `Init` has to run before the first update that does any
 * work.
 */
#include "board/BoardManager.h"

#include "analytics/AnalyticsHelper.h"
#include "board/BoardBoosters.h"
#include "board/BoardLoader.h"
#include "board/BoardLogic.h"
#include "board/BoardMover.h"
#include "board/BoardOffers.h"
#include "board/BoardScaler.h"
#include "board/BoardSpawner.h"
#include "board/CameraMover.h"
#include "board/balls/BaseBallView.h"
#include "board/balls/ITransformEndOfTurn.h"
#include "board/balls/quest/RescueCharacterSpawner.h"
#include "cannon/CannonAmmo.h"
#include "cannon/CannonManager.h"
#include "cannon/CannonShooting.h"
#include "cannon/CatAnimation.h"
#include "cannon/MoreBallsBagController.h"
#include "combo/ComboManager.h"
#include "combo/effects/GiraffeAnimation.h"
#include "combo/effects/PeacockAnimation.h"
#include "core/DataManager.h"
#include "core/GameConfigures.h"
#include "core/Logger.h"
#include "core/SoundManager.h"
#include "engine/core/Time.h"
#include "engine/platform/Display.h"
#include "engine/routine/Latch.h"
#include "level/GameManager.h"
#include "level/hud/BoardGUIManager.h"
#include "level/hud/GUIFocusArea.h"
#include "level/tutorial/TutorialMaskController.h"

#include <algorithm>
#include <iterator>

namespace Lumo::Board
{
namespace
{

using MovingState = CameraMover::MovingState;

constexpr int LEVEL_FRAME_RATE = 60;
// In seconds. It is both the least time between the start of the pops and the drops, and the least
// wait after the drops when nothing fell.
constexpr float SHORTEST_PAUSE = 0.1f;
constexpr float PAUSE_AFTER_DROP = 1;
/// The balls that are left at a win burst this far above the bottom wall.
constexpr float WIN_DROP_HEIGHT = 4;

/// The one nearest the roof, of a list that is not empty.
BaseBallView& Highest(const std::vector<BaseBallView*>& balls)
{
    // Cells are numbered from the roof down, so the smallest index is the highest ball.
    return **std::ranges::min_element(balls, {}, &BallState::Cell);
}

std::vector<Ref<BaseBallView>> Held(const std::vector<BaseBallView*>& balls)
{
    return {balls.begin(), balls.end()};
}

} // namespace

LevelData* BoardManager::Level() const
{
    // Null after a failed load. `DoStartup` tests this once and ends the level, so the later steps
    // use the level without asking again.
    return loader->levelData ? &*loader->levelData : nullptr;
}

void BoardManager::Init(GameManager& manager)
{
    m_GameManager = manager;
    cannon = manager.cannon;
    ammo = cannon->ammo;
    // A failed load is not handled here: the state still becomes `StartUp`, and `DoStartup` sends
    // the player back to the map.
    loader->LoadLevel();
    moreBallsBag->Configure();
    m_State = BoardState::StartUp;
}

bool BoardManager::IsReadyForPlayer() const
{
    // `m_StartFiring` closes the gap between the trigger and the moment when `DoAiming` notices
    // it, in which the state still reads `Aiming`.
    return m_State == BoardState::Aiming && !m_StartFiring && ammo->State() != Cannon::AmmoState::RELOADING;
}

bool BoardManager::IsAtRest() const
{
    if (cameraMover->State() != MovingState::IDLE || ammo->State() == Cannon::AmmoState::RELOADING ||
        m_GameManager->State() == GameState::Win)
        return false;
    // Between turns, while the objective is read, and while the turn's end waits on an offer or the level is lost.
    return (m_State == BoardState::Aiming && !m_StartFiring) || m_ShowingObjective ||
           m_State == BoardState::WaitingForNextTurn;
}

bool BoardManager::IsOnlyFlying() const
{
    // The shot counts as flying from the trigger until it hits, across two states. After the hit
    // the board itself starts to move, and fitting it has to wait.
    const bool isFiring = (m_State == BoardState::Aiming && m_StartFiring) || m_State == BoardState::Shooting;
    return isFiring && !m_HittedTheTarget && cameraMover->State() == MovingState::IDLE &&
           ammo->State() != Cannon::AmmoState::RELOADING && m_GameManager->State() != GameState::Win;
}

void BoardManager::HandleResized()
{
    // The request is remembered before it is tried. If the board is busy, `HandleUpdate` tries
    // again on each update.
    m_ShapeChanged = true;
    FitScreenWhenAtRest();
}

void BoardManager::FitScreenWhenAtRest()
{
    if (m_ShapeChanged && (IsAtRest() || IsOnlyFlying()))
    {
        // One flag stands for any number of changes, so three changes of shape during the pops
        // cost a single fit afterwards.
        m_ShapeChanged = false;
        FitScreen();
    }
}

void BoardManager::HandleUpdate()
{
    // A shape that changed while something other than a shot moved waits for the board to come to rest.
    FitScreenWhenAtRest();

    // Without this test the state, which stays the same while its routine runs, would start that
    // routine again on every update.
    if (m_TaskState == TaskState::Working)
        return;

    switch (m_State)
    {
    case BoardState::Inactive:
        return;
    case BoardState::StartUp:
        return StartTask(DoStartup());
    case BoardState::PrePlay:
        return StartTask(DoPrePlay());
    case BoardState::Aiming:
        return StartTask(DoAiming());
    case BoardState::Shooting:
        return StartTask(DoShooting());
    case BoardState::Popping:
        return StartTask(DoPopping());
    case BoardState::Moving:
        return StartTask(DoMoving());
    case BoardState::ItemsTransforming:
        return StartTask(DoItemsTransforming());
    case BoardState::WaitingForNextTurn:
        return StartTask(DoWaitingForNextTurn());
    }
}

void BoardManager::StartTask(Routine task)
{
    // Marked before the routine is started. If a routine ran to its end inside `StartRoutine`, the
    // opposite order would overwrite its `Idle`, and the level would stand still.
    m_TaskState = TaskState::Working;
    StartRoutine(std::move(task));
}

/// A task that ends without this is the level's last.
void BoardManager::FinishTask(BoardState next)
{
    m_TaskState = TaskState::Idle;
    m_State = next;
}

void BoardManager::Reset()
{
    StopAllRoutines();
    // `Working` with no routine running keeps `HandleUpdate` from starting a task on a board that
    // is being taken apart.
    m_TaskState = TaskState::Working;
    m_ShowingObjective = m_ShapeChanged = false;
    ResetProperties();
    display->Reset();
    characterSpawner->Reset();
    // The grid lets go of its views before the spawner is reset.
    logic->Reset();
    spawner->Reset();
    UnsubscribeEvents();
}

void BoardManager::ResetProperties()
{
    m_StartFiring = m_HasFired = m_HittedTheTarget = false;
    offers->ResetTurn();
    display->HandleEndTurn();
    peacock->Disappear();
}

// Before the first turn

Routine BoardManager::DoStartup()
{
    Logger::d("==> Handle StartUp");
    // Returning without `FinishTask` leaves the task marked as working, so the start is not tried
    // again while the level closes.
    if (!Level())
    {
        m_GameManager->BackToMap();
        co_return;
    }

    // From the shape that the board is laid out at: a change during the spawning is caught up with.
    Display::OnResized().Subscribe(*this, &BoardManager::HandleResized);
    // The scaler gets the columns before anything is spawned, as cell positions and the ball
    // radius are read from it.
    scaler->Initialize(Level()->Columns());
    logic->Configure(*Level());
    co_await NextFrame();

    spawner->Initialize(*Level());
    co_await spawner->SpawnLevel(*Level());
    ConfigureNeighbours();
    SubscribeEvents();
    SoundManager::Instance().PlayInGameMusic();

    const Latch curtainOpen;
    display->HideTransitionScreen(curtainOpen);
    co_await curtainOpen;
    Time::SetTargetFrameRate(LEVEL_FRAME_RATE);
    FinishTask(BoardState::PrePlay);
}

void BoardManager::ConfigureNeighbours()
{
    display->Configure(*this);
    cannon->Init();
    ammo->SpawnBallQueue();
    if (DataManager::SelectedLevelMode == LevelMode::NORMAL)
        tutorialController->Configure();
    comboManager->Configure(*Level());
    characterSpawner->Configure(*Level());
    cameraMover->Configure(Level()->Rows());
    peacock->Configure();
    giraffe->Configure();
}

void BoardManager::FitScreen()
{
    Logger::d("Fit the board to a screen of {} by {}", Display::Size().x, Display::Size().y);
    const Object& container = *spawner->ballContainer;
    // The old position and radius have to be noted before the scaler is initialized again. The
    // scale ends as the new radius over the old: from 0.5 to 0.6 it is 1 / 0.5 * 0.6 = 1.2.
    BoardShift shift{.from = container.Position(), .to = {0, 0}, .scale = 1 / scaler->GetBallRadius()};
    scaler->Initialize(Level()->Columns());
    spawner->FitScreen();
    shift.to = container.Position();
    shift.scale *= scaler->GetBallRadius();

    // While a shot flies, the rules are ahead of the screen: the balls that it will pop or drop have left the grid,
    // and those on their way are already in it.
    std::vector<BaseBallView*> balls = logic->BallViews();
    std::ranges::copy(logic->ShouldPopBalls(), std::back_inserter(balls));
    std::ranges::copy(logic->ShouldDropBalls(), std::back_inserter(balls));
    for (BaseBallView* ball : balls)
    {
        // The positions below are local to the container, so they would be wrong for a ball that
        // hangs under another parent.
        if (ball->Owner().Parent() != &container)
            continue;
        // The centre of the whole group of cells, so a ball that covers several cells sits in
        // their middle.
        const Vec2 center = scaler->GetGroupRectByHexIndex(ball->IndexGroup()).Center();
        ball->SetPositionInBoard(center);
        ball->Owner().SetLocalPosition(center);
        ball->FitBoard();
    }
    // Comes after the balls, with the shift already complete, so that the shooting can follow the
    // board from its old place and size to the new.
    cannon->shooting->FollowTheBoard(shift);
    ammo->FitBoard();
    display->focusAreaController->Configure(scaler->FocusOffsetX());
    tutorialController->FitScreen();
}

void BoardManager::SubscribeEvents()
{
    ammo->OnAmmoChanged.Subscribe(*this, [this] { offers->HandleAmmoChanged(); });
    logic->OnChangeScore.Subscribe(*this, [this](float score) { display->UpdateScore(score); });
    logic->OnShowHighlightScore.Subscribe(*this, [this](float score, Vec2 position, float waitDuration) {
        display->ShowHighlightScore(score, position, waitDuration);
    });
    logic->OnGotTargetBall.Subscribe(*this, [this](BallType type, int collectedAmount, Vec2 position) {
        display->UpdateTargetProgress(collectedAmount);
        display->ShowGUIFlyingTargetIcon(type, position);
    });
    logic->OnPoppingBall.Subscribe(*this, [this](BallType type, int subtype, DamageType damage, Vec2 position) {
        comboManager->HandleBallPop(type, subtype, damage, position);
    });
    logic->OnMissedTheShot.Subscribe(*this, [this] { cannon->MissedTheShot(); });
}

void BoardManager::UnsubscribeEvents()
{
    // `ammo` is filled in by `Init`, so a reset before that finds none.
    if (ammo)
        ammo->OnAmmoChanged.Unsubscribe(*this);
    logic->OnChangeScore.Unsubscribe(*this);
    logic->OnShowHighlightScore.Unsubscribe(*this);
    logic->OnGotTargetBall.Unsubscribe(*this);
    logic->OnPoppingBall.Unsubscribe(*this);
    logic->OnMissedTheShot.Unsubscribe(*this);
    // This one is subscribed in `DoStartup`, ahead of the spawning, and not in `SubscribeEvents`.
    Display::OnResized().Unsubscribe(*this);
}

Routine BoardManager::DoPrePlay()
{
    Logger::d("==> Handle PrePlay");
    logic->EnableColliders(true);
    cameraMover->MoveOnGameStarting();
    co_await Until([this] { return cameraMover->State() == MovingState::IDLE; });
    // The player may have given up while the camera moved. Ending without `FinishTask` keeps the
    // lost level from going on.
    if (IsLost())
        co_return;

    cannon->ScanColor();
    SoundManager::Instance().PlayReadyGo();
    Logger::d("* Show objective");
    SoundManager::Instance().PlayMissionStart();
    const Latch shown;
    const Latch closed;
    // Stays set from before the popup appears until it has closed, so that `IsAtRest` allows a fit
    // to the screen while the player reads.
    m_ShowingObjective = true;
    display->ShowObjectivePopup(shown, closed);
    co_await shown;
    Logger::d("Objective: Shown callback");
    // Raised while the popup is still open; `onStartGame` follows only after it has closed and the
    // rewards are done.
    onShownObjective.Raise();
    co_await closed;
    m_ShowingObjective = false;

    Logger::d("* Show Streak Event Reward");
    co_await boosters->ShowStreakEventReward();
    Logger::d("* Show Video Reward");
    co_await boosters->ShowVideoReward();

    co_await EndOfFrame();
    onStartGame.Raise();
    FinishTask(BoardState::Aiming);
}

// The shot

Routine BoardManager::DoAiming()
{
    Logger::d("==> Handle Aiming");
    Logger::d("* Waiting Fire");
    co_await Until([this] { return m_StartFiring; });
    FinishTask(BoardState::Shooting);
}

void BoardManager::HideTutorial()
{
    tutorialController->Hide();
}

void BoardManager::StartFiring()
{
    Logger::d("Start Firing");
    // Only a signal: `DoAiming` sees it and moves the state on to `Shooting`.
    m_StartFiring = true;
    comboManager->HandleBeforeNextTurn();
}

void BoardManager::Fired(const std::vector<BaseBallView*>& shootedBalls, const std::vector<bool>& hitValidations)
{
    Logger::d("* Fired balls: {}", shootedBalls.size());
    m_HasJustShootedBalls.clear();
    for (std::size_t i = 0; i < shootedBalls.size(); ++i)
    {
        // The two lists run in parallel, one entry per ball. With validations true, false, true
        // and the first and third ball bound for cell 42, only the third is kept.
        if (!hitValidations[i])
            continue;
        // Of two balls that are bound for one cell, the cannon parks the later.
        std::erase_if(m_HasJustShootedBalls,
                      [&](BaseBallView* earlier) { return earlier->Cell() == shootedBalls[i]->Cell(); });
        m_HasJustShootedBalls.push_back(shootedBalls[i]);
    }
    // Called for an empty list too, so that the plan of the previous shot is replaced.
    logic->HandleBallsAfterShooting(m_HasJustShootedBalls);

    // Only the highest landing ball decides, and the camera stays where it is if that ball's cell
    // is already visible.
    if (!m_HasJustShootedBalls.empty())
        if (const int cell = Highest(m_HasJustShootedBalls).Cell(); !scaler->CheckIfBallIsInVisibleZone(cell))
            cameraMover->MoveOnFocusArea(scaler->GetBallWorldPosByHexIndex(cell));
    m_HasFired = true;
}

Routine BoardManager::DoShooting()
{
    Logger::d("==> Handle Shooting");
    // Has to come before the next wait: until the shot is handed over, the logic is still `IDLE`
    // from the turn before.
    co_await Until([this] { return m_HasFired; });
    Logger::d("* Waiting Hitted Target + Board processing");
    co_await Until([this] { return m_HittedTheTarget && logic->State() == BoardLogicState::IDLE; });

    // The plan is complete here, so an empty list means that the shot has just stuck to the board.
    if (logic->ShouldPopBalls().empty())
        for (const BaseBallView* ball : m_HasJustShootedBalls)
            ball->ShowBallJoinEffect();
    co_await NextFrame();
    FinishTask(BoardState::Popping);
}

Routine BoardManager::DoPopping()
{
    Logger::d("==> Handle Popping");
    cannon->Reload();
    if (!m_HasJustShootedBalls.empty())
        logic->SwayBalls(m_HasJustShootedBalls.front()->PositionInBoard());

    co_await MoveCameraToTargetBall();
    // The giraffe works first and alone. Whatever it leaves in the plan becomes a drop, so
    // `PopAndDropBalls` then has nothing to pop.
    if (m_HasJustShootedBalls.size() == 1 && m_HasJustShootedBalls.front()->Type() == GIRAFFE_BALL)
        co_await HandleGiraffeProcess(m_HasJustShootedBalls.front()->Owner().Position());
    co_await PopAndDropBalls();
    co_await MoveCameraBack();

    // The damage is cleared only after the pops, the drops and the pauses drawn from it are over.
    logic->ResetBallPropertiesInBoard();
    co_await NextFrame();
    FinishTask(BoardState::Moving);
}

Routine BoardManager::MoveCameraToTargetBall()
{
    Logger::d("==> Handle Move Camera To Target Ball");
    // The camera is only sent on its way here; the pops do not wait for it to arrive.
    if (const auto popping = logic->ShouldPopBalls(); !popping.empty())
        if (const Vec2 position = Highest(popping).Owner().Position(); !scaler->CheckIfBallIsInVisibleZone(position))
            cameraMover->MoveOnFocusArea(position);
    co_await NextFrame();
}

Routine BoardManager::HandleGiraffeProcess(Vec2 position)
{
    const Latch done;
    giraffe->Appear(position, done);
    co_await done;
    // Called once the giraffe has finished, because a ball that has been moved to the drops can no
    // longer be popped by it.
    logic->HandleGiraffePoppingCompleted();
    co_await NextFrame();
}

void BoardManager::PopBallByGiraffe(BaseBallView& ball)
{
    logic->PopBallByGiraffe(ball);
}

Routine BoardManager::PopAndDropBalls()
{
    Logger::d("==> Handle Pop And Drop Balls");
    // Both lists are taken up front, since the logic empties its plan as it plays it, and they are
    // still needed for the pauses and the combos.
    const auto popping = Held(logic->ShouldPopBalls());
    const auto dropping = Held(logic->ShouldDropBalls());
    float lastPop = 0;
    float pause = dropping.empty() ? SHORTEST_PAUSE : PAUSE_AFTER_DROP;
    for (const BaseBallView* ball : popping)
    {
        // The pause is the longest one asked for: with nothing to drop, an explosion of 0.4
        // seconds gives 0.4, while any drop gives at least 1.
        lastPop = std::max(lastPop, ball->Damage().damageTime);
        pause = std::max(pause, ball->Damage().damageExplodingDuration);
    }

    // Taken before the pops, because the balls may be back in the pool by the time the combos are
    // fed.
    const auto popped = Combo::ComboManager::MorselsOf(popping);
    co_await logic->PopBalls();
    // `PopBalls` returns as the last pop begins. If that was planned at 0.04 seconds, another 0.06
    // are waited before the drops.
    if (lastPop < SHORTEST_PAUSE)
        co_await Seconds(SHORTEST_PAUSE - lastPop);
    comboManager->Feed(popped);

    logic->DropBalls(scaler->GetGroundPositionY(), GameConfigures::Shipped().WaitForDroppingDuration);
    const auto dropped = Combo::ComboManager::MorselsOf(dropping); // Some are only marked as dropped now.
    co_await Seconds(pause);
    comboManager->Feed(dropped);
}

Routine BoardManager::MoveCameraBack()
{
    Logger::d("==> Handle Move Camera Back");
    // A camera on its way has to arrive first, since `MoveBack` is called only from the focus
    // area. If it never left, both waits are over at once.
    co_await Until([this] { return cameraMover->State() != MovingState::MOVING_ON_FOCUS_AREA; });
    if (cameraMover->State() == MovingState::IDLE_FOCUS_AREA)
        cameraMover->MoveBack();
    co_await Until([this] { return cameraMover->State() != MovingState::MOVING_BACK; });
}

void BoardManager::ChangeAmmoWithAnimation(int amount)
{
    // The sign chooses the direction: -3 removes 3 balls, while 0 goes to `AddBalls`.
    if (amount < 0)
        ammo->RemoveBalls(-amount);
    else
        ammo->AddBalls(amount);
    ammo->HighlightBox();
}

// The end of the turn

Routine BoardManager::DoMoving()
{
    // The colliders are off for the whole move, so nothing can hit a ball on its way, and they
    // come back only when the board has arrived.
    logic->EnableColliders(false);
    boardMover->MoveToTop(logic->Rows());
    co_await Until([this] { return boardMover->State() == BoardMover::BoardMoverState::REACHED; });
    logic->EnableColliders(true);
    boardMover->Reset();
    FinishTask(BoardState::ItemsTransforming);
}

Routine BoardManager::DoItemsTransforming()
{
    // The colours are scanned before the queue is checked, because the pops may have removed the
    // last ball of a colour.
    cannon->ScanColor();
    co_await NextFrame();
    ammo->HandleValidColorBallInQueue();
    co_await NextFrame();
    co_await TriggerAllTransformableBalls();
    FinishTask(BoardState::WaitingForNextTurn);
}

Routine BoardManager::TriggerAllTransformableBalls()
{
    const std::vector<ITransformEndOfTurn*> balls = logic->TransformableBalls();
    if (balls.empty())
        co_return;

    // All changes start together and the wait below ends with the slowest, so the turn is not held
    // up by one ball after another.
    for (ITransformEndOfTurn* ball : balls)
        ball->HandleTransform();
    co_await Until([&balls] { return std::ranges::none_of(balls, &ITransformEndOfTurn::IsTransforming); });
    co_await NextFrame();
}

/// A player who has given up is offered nothing and wins nothing, so a pending question to quit is answered first.
Routine BoardManager::DoWaitingForNextTurn()
{
    Logger::d("==> Handle Waiting For Next Turn");
    co_await Until([this] { return !m_AskingToQuit; });
    // The loss is tested again after each wait, since the player can give up during any of them.
    if (offers->HasPoppedDeathBubble() && !IsLost())
        co_await offers->WaitingDeathBubble();
    if (offers->LoseByDeathBubble())
        HandleLose();

    // The target is looked at before the ammo, so a last ball that reaches it wins the level.
    const bool won = !IsLost() && logic->DidReachFinalTarget();
    if (won)
        co_await HandleWin();
    else if (ammo->BallAmount() <= 0 && !IsLost())
    {
        co_await offers->HandleOutOfMove();
        // Counted again after the offer: if it brought 5 balls the turn goes on, and if there are
        // still none the level is lost.
        if (ammo->BallAmount() <= 0)
            HandleLose();
    }

    // `won` stays true even when the player quits during the final drops, so that case does not
    // return to aiming either.
    if (!won && !IsLost())
        FinishTask(BoardState::Aiming);
    // The state may already be `Aiming`, but there is no wait in between, so the next update finds
    // `m_StartFiring` cleared and does not fire by itself.
    ResetProperties();
    cannon->Reset();
}

Routine BoardManager::HandleWin()
{
    Logger::d("==> Handle Win");
    // Fills the plan with all remaining balls, which `DropBalls` then plays; their points are in
    // the score before the win is declared.
    logic->HandleWin();
    tutorialController->Reset();
    comboManager->LoseAllCombo();

    const float duration = GameConfigures::Shipped().WaitForDroppingDuration;
    logic->DropBalls(spawner->bottomBounding->Position().y + WIN_DROP_HEIGHT, duration);
    co_await Seconds(duration);
    // The question to quit can be opened while the balls fall. It is settled before the win, and
    // giving up turns the win into a loss.
    co_await Until([this] { return !m_AskingToQuit; });
    if (IsLost())
        co_return;

    ammo->HideAllBalls();
    cannon->cat->AnimateWin();
    m_GameManager->Win();
}

void BoardManager::HandleLose()
{
    // Several paths lead here, such as quitting, the death bubble and running out of balls; once
    // the level has been decided, a later call does nothing.
    if (m_GameManager->State() != GameState::Playing)
        return;
    Logger::d("==> Handle Lose");
    tutorialController->Reset();
    cannon->cat->AnimateLose();
    m_GameManager->Lose();
}

bool BoardManager::IsLost() const
{
    return m_GameManager->State() == GameState::Lose;
}

void BoardManager::ShowQuitPopup()
{
    if (m_AskingToQuit || !m_GameManager || m_GameManager->State() != GameState::Playing)
        return;
    // Set before the popup opens, so a second request is ignored and the end of the turn waits for
    // the answer.
    m_AskingToQuit = true;
    display->ShowQuitInGamePopup(Guarded(*this, [this](QuitAnswer answer) {
        // Cleared for every answer, or the waiting turn would never go on. Only `CLOSE` gives the
        // level up, and only if it is still being played.
        m_AskingToQuit = false;
        if (answer != QuitAnswer::CLOSE || m_GameManager->State() != GameState::Playing)
            return;
        Analytics::AnalyticsHelper::Back("ingame");
        HandleLose();
    }));
}

} // namespace Lumo::Board
