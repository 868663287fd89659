/*
 * Prepares the selected level for play and starts it, either from the map or from inside a level.
 * GameManager::s_Instance tells the two apart, and most actions branch on it: inside a level they
 * replay or leave, on the map they change scene or just hide. OnShow rebuilds the content from
 * DataManager's selection, so the level and its mode must be chosen before the popup opens.
 * Animations follow in routines, which stop when the popup goes out.
 */
#include "map/level_select/LevelSelectGUIPopup.h"

#include "ads/RewardedVideo.h"
#include "ads/RewardedVideoConfigures.h"
#include "analytics/AnalyticsHelper.h"
#include "board/BoardManager.h"
#include "board/rules/LevelData.h"
#include "config/RemoteConfigManager.h"
#include "core/Const.h"
#include "core/DataManager.h"
#include "core/PlayerPrefConsts.h"
#include "core/PlayerPrefUtils.h"
#include "core/SceneNames.h"
#include "core/Utils.h"
#include "engine/resources/Json.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutGroup.h"
#include "events/LiveEvents.h"
#include "events/widgets/GUIDungeon_ProgressController.h"
#include "events/widgets/RewardRows.h"
#include "level/GameManager.h"
#include "map/chapters/LevelSelectButtonSpawner.h"
#include "map/chapters/MapController.h"
#include "ui/overlay/GlobalUIManager.h"
#include "ui/rewards/GUIRewardedItem.h"
#include "ui/screens/PopupAnimationConfigures.h"

#include <fmt/core.h>

namespace Lumo
{
namespace
{

using namespace PlayerPrefConsts;

std::string_view VideoScreen()
{
    // With a level running, the popup counts as the screen after a loss; otherwise as the one for
    // selecting a level.
    return GameManager::s_Instance ? AdsConsts::SCREEN_START_WITH_BOOSTER_AFTER_LOSE
                                   : AdsConsts::SCREEN_START_WITH_BOOSTER_SELECT_LEVEL;
}

bool OffersVideo(int level)
{
    const RewardedVideoConfigures& rules = RemoteConfigManager::Instance().RewardedVideoConfigures();
    // All three must hold: a booster is configured for this screen, level and mode, no streak
    // event is present, and a video is ready.
    return !rules.GetBoosterVideoRewardedByScreen(VideoScreen(), level, DataManager::SelectedLevelMode).empty() &&
           !LiveEvents().GetStreakEventAttribute() && RewardedVideo::IsReady(VideoScreen());
}

bool IsHard(int level)
{
    // Inside a level the board's own data decides. On the map the spawner's data does, and only
    // for normal mode; without either the level is not marked as hard.
    if (GameManager::s_Instance)
        return GameManager::s_Instance->board->Level() && GameManager::s_Instance->board->Level()->isHardLevel;
    if (!MapController::instance || DataManager::SelectedLevelMode != LevelMode::NORMAL)
        return false;
    const TargetOnMap* target = MapController::instance->levelSpawner->GetTargetDataByLevel(level);
    return target && target->isHard;
}

/// The most points that winning the level can give the event.
int PointsForWinning(const EventPrefsAttribute& event, int level)
{
    using namespace Const;
    constexpr int MOST_STARS = 3;
    const std::string& name = event.eventName;
    // On the chapter map, levels up to and including levelStart earn nothing: with levelStart at
    // 10, level 10 gives 0 and level 11 may count.
    if (event.levelStart >= level && DataManager::SelectedLevelMode == LevelMode::NORMAL)
        return 0;
    if (Utils::GetLevelModeByName(name) != DataManager::SelectedLevelMode)
        return 0;
    // On a side map only a level beyond the progress so far counts. With progressPoint at 4, level
    // 5 gives 1 and a replay of level 4 gives 0.
    if (IsSideMapEvent(name))
        return level > event.progressPoint ? 1 : 0;
    if (name == RM_EVENT_NAME_PIGGY_BANK || name == RM_EVENT_NAME_HOT_STREAK)
        return 0;
    if (name != RM_EVENT_NAME_SAVE_BABIES)
        return name == RM_EVENT_NAME_COLLECT_STARS ? MOST_STARS : 1;

    // A level without target data is treated as having one target of the right type, so it gives
    // 1. A level with another type of target gives 0.
    const auto target =
        DataManager::GetTargetDataByLevel(level).value_or(LevelTargetData{int(BallType::QuestAnyType), 1});
    return target.targetType == int(BallType::QuestAnyType) ? target.targetAmount : 0;
}

} // namespace

void LevelSelectGUIPopup::OnShow()
{
    GUIBasePopup::OnShow();
    const int level = DataManager::SelectedLevel();
    titleText->SetText(fmt::format("Chapter {}", level));

    // Results are kept for the chapter map alone.
    const auto result =
        DataManager::SelectedLevelMode == LevelMode::NORMAL ? DataManager::GetLevelResult(level) : std::nullopt;
    // A result of 2 stars lights the images 0 and 1; without a result all stay off.
    for (int i = 0; i < std::ssize(starImages); ++i)
        starImages[i]->SetActive(result && i < result->stars);

    ConfigureDungeonProgress();
    ConfigureCloseButton(level);
    ConfigureContent(level);
    ConfigureLevelRewards(level);
    watchVideoButton->SetActive(OffersVideo(level));
    hardTagObject->SetActive(IsHard(level));
    hand->SetActive(false);
    // Has to be last, because the steps above switch rows on and off and so change the height that
    // is measured.
    FitHeight();
}

void LevelSelectGUIPopup::ConfigureDungeonProgress()
{
    const EventInstance event = SelectedSideMapEvent();
    const EventRecord record = LiveEvents().GetEventByAttribute(event);
    // Written on every show, so that a level of the chapter map does not keep the prefix of a side
    // map visited earlier.
    DataManager::SelectedLevelFilePrefix = record ? record->levelFileNamePrefix : "";
    dungeonProgressController->Owner().SetActive(record != nullptr);
    if (record)
        dungeonProgressController->Configure(event, QuestItemProgressAction::DO_NOTHING);
}

// The first two steps onward cannot be declined.
void LevelSelectGUIPopup::ConfigureCloseButton(int level)
{
    const char* key = level == 2   ? SAVE_FIRST_TIME_WIN_LEVEL01_NEXTLV02
                      : level == 3 ? SAVE_FIRST_TIME_WIN_LEVEL02_NEXTLV03
                                   : nullptr;
    // The close button is withheld only when the player comes to level 2 or 3 through NEXT in
    // normal mode and the key is not yet set. The key is saved at once below, so this happens a
    // single time for each of the two levels.
    const bool insists = key && DataManager::SelectedLevelMode == LevelMode::NORMAL &&
                         DataManager::nextAction == DataManager::Action::NEXT && !PlayerPrefUtils::GetBool(key);
    closeButtonObject->SetActive(!insists);
    if (!insists)
        return;
    PlayerPrefUtils::SetBool(key, true);
    PlayerPrefUtils::Save();
}

void LevelSelectGUIPopup::ConfigureContent(int level)
{
    // Static, so the catalogue is read on the first call and kept for the later ones.
    static const Json rows = Json::Load("Data/Catalogues/level_content")["rows"];
    // There is no early exit, so the last fitting row wins and the rows must be in rising order of
    // level. With rows for 1, 10 and 20, level 12 takes the one for 10.
    for (const Json& row : rows.Items())
        if (row["level"].Int() <= level)
        {
            frameImage->SetPicture(row["frame"].Text());
            descriptionText->SetText(row["description"].Text());
        }
}

void LevelSelectGUIPopup::ConfigureLevelRewards(int level)
{
    std::vector<EventRewardData> rewards;
    for (const EventInstance& event : LiveEvents().activeEvents)
    {
        const EventRecord record = LiveEvents().GetEventByAttribute(event);
        const int points = record ? PointsForWinning(*event, level) : 0;
        // Asks whether the best possible win would earn the current step: an event at 8 points
        // that can gain 3 is tested with 11. The saturating sum keeps a very large count from
        // overflowing.
        if (points > 0 && record->CanGetReward(event->progress, Utils::SaturatingAdd(event->progressPoint, points)))
            std::ranges::copy(record->Step(event->progress)->rewards, std::back_inserter(rewards));
    }
    levelRewardContainer->Owner().Parent()->SetActive(!rewards.empty());
    RewardRows::Show(*levelRewardContainer, RewardRows::Summed(rewards), "x");
    AnimateEventRewards();

    const EventInstance streak =
        DataManager::SelectedLevelMode == LevelMode::NORMAL ? LiveEvents().GetStreakEventByLevel(level) : nullptr;
    // A streak still at progress 0 keeps its row hidden.
    const bool helps = streak && streak->progress >= 1;
    streakRewardContainer->Owner().Parent()->SetActive(helps);
    if (helps)
        RewardRows::Show(*streakRewardContainer, streak->rewards);
}

void LevelSelectGUIPopup::FitHeight()
{
    constexpr float MARGINS = 190;
    // The rows are arranged first so that the size read next is the new one. A container 800 high
    // gives a popup of 990.
    popupContainer->Arrange();
    popupContent->SetSize({popupContent->Size().x, UiRect::Of(popupContainer->Owner()).Size().y + MARGINS});
}

Routine LevelSelectGUIPopup::DoAnimateEventRewards()
{
    constexpr float START_SCALE = 1.5f;
    constexpr float DROP_SECONDS = 0.5f;
    constexpr float STAGGER = 0.2f;

    const std::vector<GUIRewardedItem*> items = levelRewardContainer->Items();
    // Everything is shrunk to nothing before the first wait, so no reward is seen at full size
    // ahead of its turn. A tween left from an earlier showing is ended first, as it would go on
    // changing the scale.
    for (GUIRewardedItem* item : items)
    {
        Tweens::Kill(item->Owner());
        item->Owner().SetLocalScale(0);
    }
    co_await Seconds(PopupAnimationConfigures::Shipped().animInTime / 3);
    for (GUIRewardedItem* item : items)
    {
        item->Owner().SetLocalScale(START_SCALE);
        Tweens::Scale(item->Owner(), 1, DROP_SECONDS).SetEase(Ease::OutBounce);
        item->Fade(0, 1, DROP_SECONDS);
        // Shorter than the drop, so the drops overlap: the third reward starts after 0.4 seconds,
        // while the first is still falling for its 0.5.
        co_await Seconds(STAGGER);
    }
}

Routine LevelSelectGUIPopup::DoSpawnHand()
{
    constexpr int KNOWS_THE_WAY_FROM_LEVEL = 4;
    constexpr float GROW_SECONDS = 0.5f;
    constexpr float PATIENCE = 30;
    // The hand is left out only from level 4 on and only if there are no event rewards. Levels 1
    // to 3 get it either way.
    if (DataManager::SelectedLevel() >= KNOWS_THE_WAY_FROM_LEVEL && levelRewardContainer->Items().empty())
        co_return;
    hand->SetActive(true);
    hand->SetLocalScale(0);
    Tweens::Scale(*hand, 1, GROW_SECONDS);
    co_await Seconds(PATIENCE);
    hand->SetActive(false);
}

void LevelSelectGUIPopup::OnAnimationInEnd()
{
    GUIBasePopup::OnAnimationInEnd();
    if (dungeonProgressController->Owner().IsActiveSelf())
        dungeonProgressController->Animate();
    // Without a close button, playing is the only way on, so the hand comes as soon as the popup
    // has settled.
    if (!closeButtonObject->IsActiveSelf())
        SpawnHand();
}

void LevelSelectGUIPopup::OnAnimationOut()
{
    GUIBasePopup::OnAnimationOut();
    // This also ends the hand's wait of 30 seconds before it can hide the hand, which is why the
    // next line does so.
    StopAllRoutines();
    hand->SetActive(false);
}

void LevelSelectGUIPopup::PlayInGame()
{
    // Keeps a second press from starting the level again while the scene is changing.
    InteractionsEnabled(false);
    DataManager::nextAction = DataManager::Action::NORMAL;
    PlayerPrefUtils::SetInt(PREFS_CURRENT_LEVEL, DataManager::SelectedLevel());
    PlayerPrefUtils::Save();
    Analytics::AnalyticsHelper::StartLevel();
    if (GameManager::s_Instance)
        GameManager::s_Instance->Replay();
    else
        GlobalUIManager::Instance().ChangeScene(SceneNames::GAME_PLAY);
}

void LevelSelectGUIPopup::StartWithBooster()
{
    RewardedVideo::Show(VideoScreen(), *this, [this](bool watched) {
        // The answer comes after the video, when the popup may be gone. A video not watched to the
        // reward, or a popup no longer visible, starts nothing.
        if (!watched || !IsVisible())
            return;
        if (GameManager::s_Instance)
            return GameManager::s_Instance->StartWithBooster();
        // The order matters: PlayInGame sets nextAction to NORMAL, so the booster action must be
        // written after it or it would be lost.
        PlayInGame();
        DataManager::nextAction = DataManager::Action::START_WITH_BOOSTER_SELECT_LEVEL;
    });
}

void LevelSelectGUIPopup::Close()
{
    // Over a running level, closing means leaving for the map; on the map the popup only has to
    // hide.
    if (GameManager::s_Instance)
        BackToMap();
    else
        Hide();
}

void LevelSelectGUIPopup::BackToMap()
{
    if (GameManager::s_Instance)
        GameManager::s_Instance->BackToMap();
}

} // namespace Lumo
