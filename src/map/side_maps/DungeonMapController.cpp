/*
 * Runs a side map from its opening to the way back. Open is the main path: it dresses the scene,
 * waits for the spawner to build the nodes, lifts the curtain, lets the avatar walk, and then
 * offers a reward or the next level. OnUpdate runs beside it and handles dragging and the back
 * button. The selected mode, the next action and the last played level are shared with the spawner
 * through DataManager.
 */
#include "map/side_maps/DungeonMapController.h"

#include "core/DataManager.h"
#include "core/Logger.h"
#include "core/SceneNames.h"
#include "core/Utils.h"
#include "engine/core/Time.h"
#include "engine/platform/Display.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/routine/Latch.h"
#include "events/LiveEvents.h"
#include "events/quests/GUIQuestRewardPopup.h"
#include "map/ScenePopups.h"
#include "map/hud/MapGUIManager.h"
#include "map/side_maps/DungeonMapSpawner.h"
#include "map/terrain/DraggableMap.h"
#include "ui/rewards/GUIRewardCollector.h"

namespace Lumo
{

void DungeonMapController::OnStart()
{
    StartRoutine(Open());
}

Routine DungeonMapController::Open()
{
    constexpr int FRAME_RATE = 60;
    Time::SetTargetFrameRate(FRAME_RATE);
    Display::Follow(*this, [this] { ConfigureCamera(); });
    ConfigureBackground();
    GlobalUIManager::Instance().rewardCollector->onCoinCounterPressed.Subscribe(
        *this, MapGUIManager::HandleCoinCounterPressed);
    draggableMap->Initialize();
    // The nodes and the avatar have to exist before the curtain opens, and MoveAvatar needs their
    // positions.
    co_await mapSpawner->Initialize();

    const Latch curtainIsOpen;
    GlobalUIManager::Instance().HideTransitionScreen(curtainIsOpen);
    co_await curtainIsOpen;
    co_await mapSpawner->MoveAvatar();
    // The curtain and the walk take time, so the scene may be on its way out by now. Stopping here
    // keeps popups from opening in it.
    if (IsLeavingScene())
        co_return;

    // A queued reward goes first: its callback opens the level popup, so opening it here as well
    // would show it twice.
    if (!ConfigureRewards() && DataManager::nextAction == DataManager::Action::NEXT)
        ShowLevelSelectPopup();
    draggableMap->canMoveMap = true;
}

void DungeonMapController::OnUpdate()
{
    // While a popup is up, neither a drag nor the back button reaches the map.
    if (!IsFreeOfPopups())
        return;
    draggableMap->UpdateTouchInput();
    if (WasBackPressedOnScene())
        BackToNormalMap();
}

void DungeonMapController::ConfigureCamera()
{
    // Half the width that the camera shows, in units: a little less on a tall screen. A wider screen than 9:16 shows
    // as much of the road as that one, and more of the banks.
    constexpr float HALF_WIDTH = 4;
    constexpr float TALL_HALF_WIDTH = 3.8f;
    constexpr float TALL_SCREEN = 1.8f;
    constexpr float MIN_HALF_HEIGHT = HALF_WIDTH * 16 / 9;
    // At 9:16 this is 1.78, and 4 * 1.78 gives the minimum half height, 7.11. At 3:4 the product
    // is 5.33, so the minimum takes over and the half width shown grows to 5.33. At 1:2 the
    // narrower 3.8 gives 7.6. Just above 1.8 the minimum still wins, up to a ratio of about 1.87.
    const float heightOverWidth = 1 / Display::Aspect();
    const float halfWidth = heightOverWidth > TALL_SCREEN ? TALL_HALF_WIDTH : HALF_WIDTH;
    draggableMap->mapCamera->SetHalfHeight(std::max(halfWidth * heightOverWidth, MIN_HALF_HEIGHT));
}

void DungeonMapController::ConfigureBackground()
{
    const LevelMode mode = DataManager::SelectedLevelMode;
    const std::string_view picture = mode == LevelMode::CLIMB_TREE      ? "Textures/Dungeon/dungeon_bg_1"
                                     : mode == LevelMode::TREASURE_HUNT ? "Textures/Dungeon/dungeon_bg_2"
                                     : mode == LevelMode::TOURNAMENT    ? "Textures/Dungeon/dungeon_bg_3"
                                                                        : "";
    mapBackground->SetPicture(picture);
    // Mirrored, each beside the picture's edge. The treasure is on an island: past its shores there is only the sea,
    // where a second island would look tiled.
    const std::string_view banks = mode == LevelMode::TREASURE_HUNT ? "Textures/Dungeon/dungeon_sea" : picture;
    // Read after the picture is set, so that the banks are placed by this mode's background. Side
    // 0 is the left one, and either may be absent.
    const float width = mapBackground->Size().x;
    for (std::size_t side = 0; side < mapBackgroundBanks.size(); ++side)
        if (const Ref<Sprite>& bank = mapBackgroundBanks[side])
        {
            bank->SetPicture(banks);
            bank->Owner().SetLocalPosition({side == 0 ? -width : width, 0});
        }
}

bool DungeonMapController::ConfigureRewards()
{
    Logger::d("Level Mode: {}", Utils::GetLevelModeName(DataManager::SelectedLevelMode));
    const EventInstance event = SelectedSideMapEvent();
    const EventRecord record = LiveEvents().GetEventByAttribute(event);
    // This check also guards the lines below, which dereference the event.
    if (!record)
        return false;
    Logger::d("Event Progress Point: {}", event->progressPoint);
    if (!record->CanGetReward(event->progress, event->progressPoint))
        return false;

    GUIQuestRewardPopup::Queue(*event, [this](GUIQuestRewardPopup::State state) {
        if (state == GUIQuestRewardPopup::State::CONTINUE)
            ShowLevelSelectPopup();
    });
    return true;
}

// Offers the level after the highest one won, capped by both the event's last step and the map.
// With a last step of 12 and 10 levels on the map, 3 won opens level 4, and 10 won opens level 10
// again. Without a record the limit is 0 and nothing opens.
void DungeonMapController::ShowLevelSelectPopup()
{
    const EventRecord record = LiveEvents().GetEventByAttribute(SelectedSideMapEvent());
    const int levels = record ? std::min(LastStepTime(*record), mapSpawner->LevelCount()) : 0;
    if (levels >= 1)
        OpenLevelSelect(std::min(mapSpawner->HighestPlayedLevel() + 1, levels), DataManager::SelectedLevelMode);
}

void DungeonMapController::BackToNormalMap()
{
    // Open may still be waiting for the walk; stopped first, it cannot go on to open a popup. The
    // -1 then means that no level was played, so a later visit starts from the highest level won.
    StopAllRoutines();
    DataManager::nextAction = DataManager::Action::NORMAL;
    DataManager::LastPlayedLevel = -1;
    GlobalUIManager::Instance().ChangeScene(SceneNames::MAP);
}

} // namespace Lumo
