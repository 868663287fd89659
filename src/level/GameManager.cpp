/*
 * Runs a level as a small state machine, stepped by OnUpdate: StartUp until the board is ready,
 * then Playing, then Win or Lose. Win and Lose only set the state; an update that finds it changed
 * starts the ending routine. That routine settles the LevelOutcome before its first wait, then
 * plays out the ending and leads to the end scene or the lose popup. What the next scene has to
 * know travels in DataManager's statics, because this manager goes with its scene.
 */
#include "level/GameManager.h"

#include "ads/AdsConsts.h"
#include "ads/AdsManager_All.h"
#include "ads/RewardedVideo.h"
#include "ads/RewardedVideoConfigures.h"
#include "analytics/UserTypeHandler.h"
#include "board/BoardBoosters.h"
#include "board/BoardLogic.h"
#include "board/BoardManager.h"
#include "board/BoardOffers.h"
#include "board/rules/BallStats.h"
#include "board/rules/ColorConfigureSO.h"
#include "cannon/CannonAmmo.h"
#include "cannon/CannonDisplay.h"
#include "cannon/CannonInput.h"
#include "cannon/CannonManager.h"
#include "cannon/CatAnimation.h"
#include "cannon/ammo/AmmoCleaner.h"
#include "config/RemoteConfigManager.h"
#include "core/Const.h"
#include "core/SceneNames.h"
#include "core/SoundManager.h"
#include "core/TimeCounter.h"
#include "core/Utils.h"
#include "engine/core/Time.h"
#include "engine/render/Drawable.h"
#include "engine/routine/Reply.h"
#include "events/ActionTriggerManager.h"
#include "level/LevelExit.h"
#include "level/LevelOutcome.h"
#include "level/hud/BoardGUIManager.h"
#include "level/tutorial/TutorialMaskController.h"
#include "map/ScenePopups.h"
#include "shop/ShopPopups.h"
#include "ui/overlay/GlobalUIManager.h"
#include "ui/screens/ScreenManager.h"

namespace Lumo
{

namespace
{

constexpr float LOSE_POPUP_DELAY = 1;
/// The cat's dance is cut in two by the place for an advertisement.
constexpr float DANCE_BEFORE_AD = 2.5f;
constexpr float DANCE_AFTER_AD = 1.5f;
constexpr float FADE_TO_BLACK = 0.5f;
constexpr int BLACK_SORTING_ORDER = 10;

/// The game goes on behind it.
void ShowInterstitialIfLoaded(std::string_view screen)
{
    // There may be no ads manager, or nothing loaded for this screen. Then the call does nothing
    // and the flow goes on.
    if (AdsManager_All* ads = AdsManager_All::instance; ads && ads->IsAdsLoadedByScreen(screen))
        ads->ShowAdsByScreen(screen);
}

bool CanRetryWithBooster()
{
    const std::string booster =
        RemoteConfigManager::Instance().RewardedVideoConfigures().GetBoosterVideoRewardedByScreen(
            AdsConsts::SCREEN_RETRY_WITH_BOOSTER, DataManager::SelectedLevel(), DataManager::SelectedLevelMode);
    // An empty name means that the configuration has no booster to offer for this level and mode.
    // Even with one, the offer needs a video that is ready now.
    return !booster.empty() && RewardedVideo::IsReady(AdsConsts::SCREEN_RETRY_WITH_BOOSTER);
}

} // namespace

void GameManager::OnCreate()
{
    s_Instance = this;
}

void GameManager::OnStart()
{
    timeCounter->Start();
}

void GameManager::OnDestroy()
{
    // A level that is left in slow motion must not slow the next scene.
    Time::SetScale(1);
}

void GameManager::OnUpdate()
{
    if (m_State == GameState::StartUp)
    {
        StartUp();
        return;
    }

    // The board goes first and its state is read afterwards, so a change made in its update
    // already decides whether the cannon gets its turn in this frame.
    board->HandleUpdate();
    if (board->State() == Board::BoardState::Aiming)
        cannon->HandleUpdate();
    // The back key asks what the red cross asks, unless a lesson holds the screen; a second press closes the question.
    if (m_State == GameState::Playing && WasBackPressedOnScene() &&
        !(board->tutorialController && board->tutorialController->IsShowing()))
        board->ShowQuitPopup();

    // While the level is being played, the first test fails and the flag is left alone. Once the
    // state has changed, the exchange sets the flag in the same step that reads it, so later
    // frames do not start a second ending.
    if (m_State != GameState::Playing && !std::exchange(m_Ending, true))
        StartRoutine(m_State == GameState::Win ? DoWinGame() : DoLoseGame());
}

void GameManager::StartUp()
{
    if (!RemoteConfigManager::Instance().HasInitialized())
        return;
    // Init and the change to Playing fall in different frames, so board and cannon get no update
    // from here before the board reports that it is ready.
    if (board->HasInitialized())
        m_State = GameState::Playing;
    else
        board->Init(*this);
}

void GameManager::Win()
{
    m_State = GameState::Win;
}

void GameManager::Lose()
{
    m_State = GameState::Lose;
    // After quitting, the board is still aiming.
    EnableTouch(false);
}

LevelOutcome GameManager::Outcome(int bonus) const
{
    const BoardLogic& logic = *board->logic;
    const bool asksForBabies = logic.GoalHandler().TargetBallType() == BallType::QuestAnyType;
    // The bonus goes in before the stars are worked out, so it can lift a win over a star limit:
    // 9500 with a bonus of 600 is judged as 10100.
    const float score = logic.ScoreHandler().CurrentScore() + float(bonus);
    return {.level = DataManager::SelectedLevel(),
            .mode = DataManager::SelectedLevelMode,
            .score = int(score),
            .stars = logic.StarsFor(score),
            .savedBabies = asksForBabies ? logic.TargetSavedAmount() : 0,
            .shotsFired = cannon->shootedBallCount,
            .secondsPlayed = timeCounter->timePlayed};
}

Routine GameManager::DoWinGame()
{
    // Settled before the fireworks, with their bonus, so that leaving while they fly loses nothing.
    const LevelOutcome win = Outcome(Cannon::AmmoCleaner::BonusFor(cannon->ammo->BallAmount()));
    ActionTriggerManager::Instance().HandleWin();
    userTypeHandler->HandleGameComplete(UserTypeHandler::GameState::WIN, win.level, win.shotsFired);
    // Saved before it is reported, since ReportWin reads the highest level back from DataManager.
    win.SaveWin();
    win.ReportWin();
    win.HandleWinEventsAndQuests(RemoteConfigManager::Instance().EventConfigures());

    co_await cannon->DoCleanAmmo();

    co_await Seconds(DANCE_BEFORE_AD);
    ShowInterstitialIfLoaded(AdsConsts::SCREEN_WIN);
    DataManager::SetCurrentScreenName("complete");
    // The end scene reads both values, so they have to be set before it is loaded.
    DataManager::LastPlayedScore = win.score;
    DataManager::LastGainedStars = win.stars;
    co_await ShowGameCompleteScreen();
}

Routine GameManager::ShowGameCompleteScreen()
{
    co_await Seconds(DANCE_AFTER_AD);
    Reset();
    // The callback captures nothing, so it does not depend on this manager still being there when
    // the screen is black.
    GlobalUIManager::Instance().ShowShadowScreen(SortingLayer::UI, BLACK_SORTING_ORDER, FADE_TO_BLACK,
                                                 [] { Scenes::Load(SceneNames::GAME_COMPLETE); });
}

Routine GameManager::DoLoseGame()
{
    // Without a bonus, unlike a win: balls that are left over add nothing to a lost level.
    const LevelOutcome loss = Outcome();
    loss.ReportLoss();
    ActionTriggerManager::Instance().HandleLose();
    loss.HandleLoseEventsAndQuests(RemoteConfigManager::Instance().EventConfigures());
    userTypeHandler->HandleGameComplete(UserTypeHandler::GameState::LOSE, loss.level, loss.shotsFired);

    co_await Seconds(LOSE_POPUP_DELAY);
    SoundManager::Instance().PlayFailed();
    co_await ShowingLosePopup();
}

Routine GameManager::ShowingLosePopup()
{
    const Reply<LoseAction> action;
    board->display->ShowLosePopup(CanRetryWithBooster(), action.Receiver());
    // The routine rests here until the popup sends a choice through the receiver; only then is
    // there an action to read.
    co_await action;

    switch (*action)
    {
    case LoseAction::REPLAY_WITH_BOOSTER:
        ReplayWithBooster();
        break;
    case LoseAction::REPLAY:
        // This choice does not reload by itself. It opens the level's popup, while the reload
        // stays with Replay and the two booster methods.
        ShowLevelInfoPopup();
        break;
    case LoseAction::BACK_TO_MAP:
        ShowInterstitialIfLoaded(AdsConsts::SCREEN_CLOSE_GAME_OVER);
        BackToMap();
        break;
    }
}

void GameManager::Replay()
{
    ReloadScene(DataManager::Action::NORMAL);
}

void GameManager::ReplayWithBooster()
{
    ReloadScene(DataManager::Action::REPLAY_WITH_BOOSTER);
}

void GameManager::StartWithBooster()
{
    ReloadScene(DataManager::Action::START_WITH_BOOSTER_AFTER_LOSE);
}

void GameManager::ReloadScene(DataManager::Action nextAction)
{
    // Set before the scene is loaded, so that the new one finds it.
    DataManager::nextAction = nextAction;
    // This callback uses the manager, hence the guard; the transition may outlast the object.
    GlobalUIManager::Instance().ShowTransitionScreen(Guarded(*this, [this] {
        Reset();
        Scenes::Load(SceneNames::GAME_PLAY);
    }));
}

void GameManager::BackToMap()
{
    LevelExit::BackToMap();
}

void GameManager::GoToNextLevel()
{
    LevelExit::GoToNextLevel();
}

void GameManager::ShowLevelInfoPopup()
{
    board->display->ShowLevelInfoPopup();
}

void GameManager::Reset()
{
    timeCounter->Stop();
    cannon->HandleDestroy();
    board->Reset();
}

void GameManager::EnableTouch(bool enable)
{
    // A late request to enable touch is refused after a loss, so the board cannot undo what Lose
    // has switched off. Switching it off works in every state.
    cannon->input->EnableTouch(enable && m_State != GameState::Lose);
}

void GameManager::UseBooster(InventoryItemType type)
{
    board->boosters->UseBooster(type);
}

void GameManager::UseExtendAim()
{
    cannon->display->UseExtendAim();
    cannon->cat->UseOwl();
}

void GameManager::UseTripleSwap()
{
    cannon->ammo->UseTripleSwapBall();
}

void GameManager::PopTheDeathBubble()
{
    board->offers->PopTheDeathBubble();
}

Color GameManager::GetColorByBallStats(const BallStats& stats)
{
    static constexpr ColorConfigureSO PALETTE;
    // Indexed by subtype: 0 is blue, 1 green, 2 orange, 3 red and 4 violet.
    static constexpr Color BY_SUBTYPE[] = {PALETTE.blue, PALETTE.green, PALETTE.orange, PALETTE.red, PALETTE.violet};

    if (stats.type == BallType::BoosterRocket)
        return PALETTE.green;
    if (stats.type == BallType::BoosterFireball)
        return PALETTE.red;
    // The range is checked before the table is read; a colour ball with a subtype outside 0 to 4
    // ends up white.
    if (stats.type == BallType::ColorBall && stats.subtype >= 0 && stats.subtype < std::ssize(BY_SUBTYPE))
        return BY_SUBTYPE[stats.subtype];
    return PALETTE.white;
}

void GameManager::OpenShop(Callback completed)
{
    OpenCoinShop(std::move(completed));
}

void GameManager::EaseTimeScale(float toTimeScale, Callback onComplete)
{
    StartRoutine(DoEaseTimeScale(toTimeScale, std::move(onComplete)));
}

Routine GameManager::DoEaseTimeScale(float toTimeScale, Callback onComplete)
{
    // One brief stop on the way, this far from the goal, is enough to be felt as a slide.
    constexpr float STOP_DISTANCE = 0.2f;
    constexpr float STOP_SECONDS = 0.05f;

    // The stop lies on the near side of the goal. Going from 1 to 0.3 it is 0.5, and going back
    // from 0.3 to 1 it is 0.8. A goal of 0 reached from below would give a negative stop, so the
    // scale is held at 0 or more.
    const float stop = toTimeScale > Time::Scale() ? toTimeScale - STOP_DISTANCE : toTimeScale + STOP_DISTANCE;
    Time::SetScale(std::max(stop, 0.f));
    // Measured in real time, because a wait in game time would stretch with the slow motion and
    // would not end at a scale of 0.
    co_await RealSeconds(STOP_SECONDS);
    Time::SetScale(toTimeScale);
    Invoke(onComplete);
}

} // namespace Lumo
