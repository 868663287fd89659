/*
 * Fills a side map with nodes and walks the avatar over them. Initialize reads the levels and the
 * progress of the selected mode, loads a matching background scene and spawns nodes around the
 * last played level; MoveAvatar may run after that. The nodes dress themselves as reached or
 * locked when their selection is switched, and open the level popup when selected. Gifts come from
 * the event's progress points.
 */
#include "map/side_maps/DungeonMapSpawner.h"

#include "board/rules/BallType.h"
#include "core/DataManager.h"
#include "core/Logger.h"
#include "core/SceneNames.h"
#include "engine/render/Sprite.h"
#include "events/LiveEvents.h"
#include "map/ScenePopups.h"
#include "map/terrain/MapSectionController.h"

namespace Lumo
{

void DungeonLevelNode::EnableSelection()
{
    BaseLevelNode::EnableSelection();
    Dress(true);
}

void DungeonLevelNode::DisableSelection()
{
    BaseLevelNode::DisableSelection();
    Dress(false);
}

// A level not yet reached looks as it does on the chapter map: silver, with a padlock, and its gift dimmed.
void DungeonLevelNode::Dress(bool reached)
{
    const float brightness = reached ? 1 : 0.6f;
    nodeSpriteRenderer->SetPicture(reached ? "map/node/normal" : "map/node/locked");
    giftboxSpriteRenderer->SetColor({brightness, brightness, brightness});
    if (lockSpriteRenderer)
        lockSpriteRenderer->SetEnabled(!reached);
    const bool podium = DataManager::SelectedLevelMode == LevelMode::TOURNAMENT;
    groundSpriteRenderer->SetPicture(!podium ? "" : reached ? "map/node/podium" : "map/node/podium_locked");
}

void DungeonLevelNode::OnSelect()
{
    OpenLevelSelect(LevelId(), DataManager::SelectedLevelMode);
}

// Has to come after Dress, which would switch the padlock of an unreached level on again over the
// gift.
void DungeonLevelNode::ConfigureGiftBox(std::string_view sprite)
{
    giftboxSpriteRenderer->SetPicture(sprite);
    // As on the chapter map, a gift stands where the padlock would.
    if (lockSpriteRenderer && !sprite.empty())
        lockSpriteRenderer->SetEnabled(false);
}

Routine DungeonMapSpawner::Initialize()
{
    // Comes before BackgroundScene, because a tournament's scene is chosen by the number of
    // levels.
    LoadLevels();
    Scenes::Load(BackgroundScene(), LoadMode::Additive);
    // The scene loads over several frames, and its section controller cannot be found until that
    // is done.
    co_await Until([] { return !Scenes::IsLoading(); });
    sectionController = Scenes::Find<Map::MapSectionController>();
    sectionController->Configure(LevelCount());
    co_await NextFrame();

    Logger::d("Start Spawn Level: {}", std::max(LastPlayedLevel() - NODE_AMOUNT_LIMIT / 2, 0));
    SpawnNodes(LastPlayedLevel());
}

void DungeonMapSpawner::LoadLevels()
{
    const LevelMode mode = DataManager::SelectedLevelMode;
    const EventInstance event =
        mode == LevelMode::NORMAL ? LiveEvents().GetUnlockLevelEventAttribute() : SelectedSideMapEvent();
    const EventRecord record = LiveEvents().GetEventByAttribute(event);
    if (record)
        m_RewardedLevels = record->ProgressPoints();

    // A tournament is as long as its last step says, but no longer than its ground can hold.
    constexpr int MAX_TOURNAMENT_LEVELS = 10;
    // One equal target for each level. A tournament without a record has no last step to go by,
    // and takes its levels from the file like the other modes.
    if (mode == LevelMode::TOURNAMENT && record)
        m_TargetList.assign(std::clamp(LastStepTime(*record), 0, MAX_TOURNAMENT_LEVELS), {int(BallType::QuestAnyType)});
    else
        LoadTargetDatas("Data/levels_info_treasure_hunt");

    // Without an event nothing counts as won. The clamp has to follow the filling of the list, and
    // keeps progress beyond the last level from pointing past the map.
    const int won = mode == LevelMode::NORMAL ? DataManager::GetHighestLevel() : event ? event->progressPoint : 0;
    m_HighestPlayedLevel = std::clamp(won, 0, LevelCount());
}

std::string DungeonMapSpawner::BackgroundScene() const
{
    using namespace SceneNames;
    switch (DataManager::SelectedLevelMode)
    {
    case LevelMode::TREASURE_HUNT:
        return MAP_TREASURE_HUNT;
    case LevelMode::CLIMB_TREE:
        return MAP_CLIMB_TREE;
    case LevelMode::TOURNAMENT:
        // The smallest ground that holds all the levels: 8 levels take the ground for ten, and 4
        // take the one for five.
        return LevelCount() > 6 ? MAP_TOURNAMENT_10 : LevelCount() == 6 ? MAP_TOURNAMENT_6 : MAP_TOURNAMENT_5;
    default:
        return MAP_NORMAL;
    }
}

// Any negative stored level, such as the -1 left by BackToNormalMap, stands for none, and the
// highest level won is used instead. The result never exceeds the number of levels.
int DungeonMapSpawner::LastPlayedLevel() const
{
    return std::min(DataManager::LastPlayedLevel >= 0 ? DataManager::LastPlayedLevel : m_HighestPlayedLevel,
                    LevelCount());
}

void DungeonMapSpawner::ConfigureSingleNode(int levelId, BaseLevelNode& node)
{
    MapSpawner::ConfigureSingleNode(levelId, node);

    // The last reward gets the biggest gift, as does any that comes later than there are sizes.
    const auto reward = std::ranges::find(m_RewardedLevels, levelId);
    const int step = int(reward - m_RewardedLevels.begin());
    const int sizes = int(giftboxSprites.size());
    // Gifts are matched from the big end. With 4 sizes and 3 rewards, the steps 0, 1 and 2 take
    // sprites 1, 2 and 3. With 6 rewards they take 0, 0, 0, 1, 3 and 3. For a level without a
    // reward the result goes unused.
    const int sprite = step < sizes ? std::max(step + sizes - int(m_RewardedLevels.size()), 0) : sizes - 1;
    const bool hasGift = reward != m_RewardedLevels.end() && SelectedSideMapEvent();
    // The cast is unchecked, so this spawner's nodes must all be of type DungeonLevelNode.
    static_cast<DungeonLevelNode&>(node).ConfigureGiftBox(hasGift ? giftboxSprites[sprite] : "");
}

Routine DungeonMapSpawner::MoveAvatar()
{
    constexpr float APPEAR_SECONDS = 0.2f;
    constexpr float WALK_SECONDS = 1.5f;
    constexpr float SETTLE_SECONDS = 0.5f;

    // It walks on after a win, and back to the start after a loss.
    const int last = LastPlayedLevel();
    const bool goesOn = DataManager::nextAction == DataManager::Action::NEXT;
    const int target = std::min((goesOn ? last : m_HighestPlayedLevel) + 1, LevelCount());
    // After winning level 4 of 10 it walks from 4 to 5; after level 10 the target is 10 too, and
    // it stays. If a loss on level 5 has reset the progress to 0, the target is 1 and it walks
    // back from 5. With the progress still at 4 the target is 5, so it stays there.
    const bool walks = goesOn && last >= 1 ? last != target : target < last;

    avatar->SetPosition(PositionOf(walks ? last : target));
    Tweens::Scale(*avatar, 1, APPEAR_SECONDS);
    co_await Seconds(APPEAR_SECONDS);
    if (walks)
        co_await Tweens::Move(*avatar, PositionOf(target), WALK_SECONDS);

    if (BaseLevelNode* node = NodeOf(target))
        node->JumpAndScale();
    // Open goes on to the popups when this returns, so the node has time for its jump first.
    co_await Seconds(SETTLE_SECONDS);
}

} // namespace Lumo
