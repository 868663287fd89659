#include "map/chapters/LevelSelectButtonSpawner.h"

#include "core/DataManager.h"
#include "core/PlayerPrefConsts.h"
#include "core/PlayerPrefUtils.h"
#include "engine/core/Time.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/tween/Tween.h"
#include "events/LiveEvents.h"
#include "map/chapters/LevelSelectButton.h"
#include "map/terrain/DraggableMap.h"
#include "map/terrain/MapSectionController.h"

#include <limits>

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

/// The cat's figure, and how high above its feet its middle is, at the map's scale.
constexpr Vec2 CAT_SIZE{1.8f, 2.1f};
constexpr float CAT_MIDDLE_HEIGHT = 1;
/// The gift box's figure, and how high above the present's pivot its middle is.
constexpr Vec2 GIFT_SIZE{1.35f, 1.2f};
constexpr float GIFT_MIDDLE_HEIGHT = 0.45f;
/// A node's number at the height of its jump, from the node's middle, and the disc around it.
const Rect NUMBER = Rect::FromCenter({0, 0.1f}, {1.6f, 0.9f});
constexpr float NODE_RADIUS = 1.43f;
/// How deep into the rim of a node other than the next one a spot may reach, when there is no better.
constexpr float RIM_TO_SPARE = 0.3f;
/// How far on each side of a node the road is looked along for nodes to keep clear of.
constexpr int NEIGHBOURS = 2;

/// How far the rectangle is from the disc; below 0 when they overlap.
float Gap(const Rect& rect, Vec2 middle, float radius)
{
    const Vec2 nearest{std::clamp(middle.x, rect.min.x, rect.max.x), std::clamp(middle.y, rect.min.y, rect.max.y)};
    return Length(middle - nearest) - radius;
}

float Gap(const Rect& a, const Rect& b)
{
    return std::max({a.min.x - b.max.x, b.min.x - a.max.x, a.min.y - b.max.y, b.min.y - a.max.y});
}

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
        // Beside the number, and out of the way of the road and of the avatar.
        const std::optional<Rect> cat =
            node.LevelId() == AvatarLevel() ? std::optional(SpotBeside(node.LevelId(), CAT_SIZE)) : std::nullopt;
        const Vec2 gift = SpotBeside(node.LevelId(), GIFT_SIZE, cat).Center() - Vec2{0, GIFT_MIDDLE_HEIGHT};
        (*spare)->characterAnimation->Owner().SetLocalPosition(gift - (*spare)->Owner().LocalPosition());
    }

    GiftBoxButton* box = node.GiftBox();
    if (m_TutorialMode && box && box->State() == GiftBoxButton::AnimationState::IDLE &&
        node.Owner().Position().y - Owner().Position().y < TUTORIAL_DROP_RANGE)
    {
        box->Owner().SetActive(true);
        box->AnimateFalling();
    }
}

int LevelSelectButtonSpawner::AvatarLevel() const
{
    const int last = LastPlayedChapter().value_or(m_HighestPlayedLevel);
    return std::min(last == m_HighestPlayedLevel ? last + 1 : last, LevelCount());
}

Rect LevelSelectButtonSpawner::SpotBeside(int level, Vec2 size, std::optional<Rect> taken) const
{
    constexpr float REACH_STEP = 0.05f;
    const Vec2 middle = PositionOf(level);
    Rect best = Rect::FromCenter({NUMBER.max.x + size.x / 2, 0}, size);
    float bestGap = -std::numeric_limits<float>::infinity();
    // Level with the node first, so that a tie leaves it there. Below the node are its stars.
    for (const float degrees : {0.f, 180.f, 15.f, 165.f, -15.f, -165.f, 30.f, 150.f, -30.f, -150.f, 45.f, 135.f, 60.f,
                                120.f, 75.f, 105.f, 90.f})
    {
        Rect spot = Rect::FromCenter({0, 0}, size);
        for (float reach = 0; spot.Overlaps(NUMBER); reach += REACH_STEP)
            spot = Rect::FromCenter(DirectionAt(degrees) * reach, size);
        float gap = taken ? Gap(spot, *taken) : std::numeric_limits<float>::infinity();
        // The next node is the one to see whole; the others may lose a little of their rims.
        for (int other = std::max(1, level - NEIGHBOURS); other <= std::min(LevelCount(), level + NEIGHBOURS); ++other)
            if (other != level)
                gap = std::min(gap, Gap(spot, PositionOf(other) - middle, NODE_RADIUS) +
                                        (other == level + 1 ? 0 : RIM_TO_SPARE));
        if (gap > bestGap)
            std::tie(best, bestGap) = std::pair{spot, gap};
    }
    return best;
}

Routine LevelSelectButtonSpawner::DoMoveAvatar()
{
    const int focus = AvatarLevel();
    // The cat stands beside its node, clear of the number and of the next node.
    Object& cat = *avatar->Find("Cat");
    const Vec2 feet = SpotBeside(focus, CAT_SIZE).Center() - Vec2{0, CAT_MIDDLE_HEIGHT};

    circle->SetActive(false);
    avatar->SetLocalScale(1);
    if (DataManager::nextAction == DataManager::Action::NEXT && focus > 1)
    {
        avatar->SetPosition(PositionOf(focus - 1));
        Tweens::Move(*avatar, PositionOf(focus), WALK_SECONDS);
        Tweens::LocalMove(cat, feet, WALK_SECONDS);
        co_await Seconds(WALK_SECONDS);
    }
    avatar->SetPosition(PositionOf(focus));
    cat.SetLocalPosition(feet);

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
