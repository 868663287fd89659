#include "map/chapters/LevelSelectButtonSpawner.h"

#include "core/DataManager.h"
#include "core/PlayerPrefConsts.h"
#include "core/PlayerPrefUtils.h"
#include "engine/core/Time.h"
#include "engine/tween/Tween.h"
#include "events/LiveEvents.h"
#include "map/chapters/LevelSelectButton.h"
#include "map/terrain/DraggableMap.h"
#include "map/terrain/MapSectionController.h"

namespace Lumo
{
namespace
{

constexpr int GIFT_BOX_AMOUNT_LIMIT = 5;
/// Enough for the road's end and the counters above it, and no more of the road.
constexpr float ROOM_ABOVE_LAST_LEVEL = 5;
/// From the last level to the road's end, along the road.
constexpr float ROAD_END_STEP = 2.2f;
constexpr float WALK_SECONDS = 1;

constexpr int TUTORIAL_SKIPPED_FROM_LEVEL = 6;
constexpr int TUTORIAL_TOP_LEVEL = 21;
constexpr float TUTORIAL_CLIMB_SPEED = 2.5f;
constexpr float TUTORIAL_RETURN_SPEED = 10;
/// A box drops once its node is less than this above the camera.
constexpr float TUTORIAL_DROP_RANGE = 2;

} // namespace

bool LevelSelectButtonSpawner::IsUnlockLevelTutorialDone()
{
    return DataManager::GetHighestLevel() >= TUTORIAL_SKIPPED_FROM_LEVEL ||
           PlayerPrefUtils::GetBool(PlayerPrefConsts::SAVE_SHOWN_UNLOCK_LEVEL_TUTORIAL);
}

std::optional<int> LevelSelectButtonSpawner::LastPlayedChapter() const
{
    const bool played = DataManager::LastPlayedLevel >= 0 && DataManager::SelectedLevelMode == LevelMode::NORMAL;
    return played ? std::optional(DataManager::LastPlayedLevel) : std::nullopt;
}

Routine LevelSelectButtonSpawner::DoInitialize()
{
    DataManager::ConfigureLevelTargetDatas();
    LoadTargetDatas("Data/levels_info");
    m_HighestPlayedLevel = std::clamp(DataManager::GetHighestLevel(), 0, LevelCount());
    co_await NextFrame();

    sectionController->Configure(LevelCount());
    draggableMap->topPosY = PositionOf(LevelCount()).y + ROOM_ABOVE_LAST_LEVEL;
    PlaceRoadEnd();
    co_await NextFrame();

    if (const EventRecord unlockLevel = LiveEvents().GetEventByAttribute(LiveEvents().GetUnlockLevelEventAttribute()))
        m_RewardedLevels = unlockLevel->ProgressPoints();
    co_await NextFrame();

    for (int i = 0; i < GIFT_BOX_AMOUNT_LIMIT; ++i)
        m_GiftBoxList.emplace_back(giftButtonPrefab.Instantiate().Get<GiftBoxButton>())->BackToQueue();
    SpawnNodes(LastPlayedChapter().value_or(m_HighestPlayedLevel));
}

void LevelSelectButtonSpawner::PlaceRoadEnd()
{
    if (!roadEnd || LevelCount() < 2)
        return;
    const Vec2 last = PositionOf(LevelCount());
    const Vec2 onwards = last - PositionOf(LevelCount() - 1);
    roadEnd->SetParent(nodeContainer);
    roadEnd->SetLocalPosition(last + onwards * (ROAD_END_STEP / std::max(Length(onwards), 0.01f)));
    roadEnd->SetActive(true);
}

void LevelSelectButtonSpawner::ConfigureSingleNode(int levelId, BaseLevelNode& node)
{
    MapSpawner::ConfigureSingleNode(levelId, node);
    auto& button = static_cast<LevelSelectButton&>(node);
    button.ConfigureStars(DataManager::GetLevelResult(levelId).value_or(LevelResult{}).stars);
    button.RemoveGiftBox();
}

void LevelSelectButtonSpawner::UpdateNodes()
{
    MapSpawner::UpdateNodes();
    for (const Ref<BaseLevelNode>& node : m_NodeList)
        UpdateGiftBox(static_cast<LevelSelectButton&>(*node));
}

void LevelSelectButtonSpawner::UpdateGiftBox(LevelSelectButton& node)
{
    if (!node.GiftBox() && node.LevelId() > m_HighestPlayedLevel && IsRewardLevel(node.LevelId()))
    {
        const auto spare = std::ranges::find_if_not(m_GiftBoxList, [](const auto& box) { return box->IsUsed(); });
        if (spare == m_GiftBoxList.end())
            return;
        node.AddGiftBox(**spare);
        (*spare)->Owner().SetActive(IsUnlockLevelTutorialDone());
    }

    GiftBoxButton* box = node.GiftBox();
    if (m_TutorialMode && box && box->State() == GiftBoxButton::AnimationState::IDLE &&
        node.Owner().Position().y - Owner().Position().y < TUTORIAL_DROP_RANGE)
    {
        box->Owner().SetActive(true);
        box->AnimateFalling();
    }
}

Routine LevelSelectButtonSpawner::DoMoveAvatar()
{
    const int last = LastPlayedChapter().value_or(m_HighestPlayedLevel);
    const int focus = std::min(last == m_HighestPlayedLevel ? last + 1 : last, LevelCount());

    circle->SetActive(false);
    avatar->SetLocalScale(1);
    if (DataManager::nextAction == DataManager::Action::NEXT && focus > 1)
    {
        avatar->SetPosition(PositionOf(focus - 1));
        Tweens::Move(*avatar, PositionOf(focus), WALK_SECONDS);
        co_await Seconds(WALK_SECONDS);
    }
    avatar->SetPosition(PositionOf(focus));

    if (BaseLevelNode* node = NodeOf(focus))
    {
        circle->SetActive(true);
        circle->SetPosition(avatar->Position() - Vec2{0, 0.18f});
        node->JumpAndScale();
    }
    co_await NextFrame();
}

Routine LevelSelectButtonSpawner::ShowUnlockLevelTutorial()
{
    m_TutorialMode = true;
    const float home = Owner().Position().y;
    float y = home;
    for (const float top = PositionOf(TUTORIAL_TOP_LEVEL).y; y <= top; co_await NextFrame())
        Owner().SetPosition({0, y += TUTORIAL_CLIMB_SPEED * Time::Delta()});
    for (; y > home; co_await NextFrame())
        Owner().SetPosition({0, y = std::max(y - TUTORIAL_RETURN_SPEED * Time::Delta(), home)});

    m_TutorialMode = false;
    for (const Ref<GiftBoxButton>& box : m_GiftBoxList)
        box->Owner().SetActive(box->IsUsed());
}

} // namespace Lumo
