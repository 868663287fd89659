#include "map/chapters/LevelSelectButtonSpawner.h"

#include "core/DataManager.h"
#include "core/PlayerPrefConsts.h"
#include "core/PlayerPrefUtils.h"
#include "engine/core/Time.h"
#include "engine/platform/Display.h"
#include "engine/render/Camera.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiRect.h"
#include "events/LiveEvents.h"
#include "map/chapters/LevelSelectButton.h"
#include "map/terrain/DraggableMap.h"
#include "map/terrain/MapSectionController.h"

#include <algorithm>
#include <array>
#include <limits>
#include <tuple>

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

/// Around a node, level with it first, so that a tie leaves a spot there, and in finer steps last, for a spot that
/// squeezes between the side plates and the next node. Below the node are its stars.
constexpr auto DIRECTIONS = [] {
    constexpr int COARSE_STEP = 15;
    constexpr int FINE_STEP = 5;
    constexpr float COARSE[] = {0, 180, 15, 165, -15, -165, 30, 150, -30, -150, 45, 135, 60, 120, 75, 105, 90};
    // From 30 below level on the right, over the top, to 30 below level on the left.
    constexpr int LOWEST = -30;
    constexpr int SPAN = 180 - 2 * LOWEST;
    constexpr std::size_t FINE = SPAN / FINE_STEP - SPAN / COARSE_STEP;
    std::array<float, std::size(COARSE) + FINE> directions{};
    auto next = std::ranges::copy(COARSE, directions.begin()).out;
    for (int degrees = LOWEST; degrees <= LOWEST + SPAN; degrees += FINE_STEP)
        if (degrees % COARSE_STEP != 0)
            *next++ = float(degrees > 180 ? degrees - 360 : degrees);
    return directions;
}();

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
    // The side plates come nearer the road on a narrower screen.
    Display::OnResized().Subscribe(*this, [this] {
        for (const Ref<BaseLevelNode>& node : m_NodeList)
            if (auto& button = static_cast<LevelSelectButton&>(*node); button.GiftBox())
                PlaceGiftBox(button);
        Object& cat = *avatar->Find("Cat");
        Tweens::Kill(cat);
        cat.SetLocalPosition(CatFeet(AvatarLevel()));
    });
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
        PlaceGiftBox(node);
    }

    GiftBoxButton* box = node.GiftBox();
    if (m_TutorialMode && box && box->State() == GiftBoxButton::AnimationState::IDLE &&
        node.Owner().Position().y - Owner().Position().y < TUTORIAL_DROP_RANGE)
    {
        box->Owner().SetActive(true);
        box->AnimateFalling();
    }
}

void LevelSelectButtonSpawner::PlaceGiftBox(LevelSelectButton& node)
{
    const Vec2 gift = GiftSpot(node.LevelId()).Center() - Vec2{0, GIFT_MIDDLE_HEIGHT};
    // From where the box rests on its node, for it may be dropping onto it.
    node.GiftBox()->characterAnimation->Owner().SetLocalPosition(gift - LevelSelectButton::GIFT_BOX_PLACE);
}

Rect LevelSelectButtonSpawner::GiftSpot(int level) const
{
    return level == AvatarLevel() ? CatAndGiftBeside(level).second : SpotBeside(level, GIFT_SIZE, ClearOfSidePlates());
}

Vec2 LevelSelectButtonSpawner::CatFeet(int level) const
{
    const auto* node = static_cast<const LevelSelectButton*>(NodeOf(level));
    const Rect cat =
        node && node->GiftBox() ? CatAndGiftBeside(level).first : SpotBeside(level, CAT_SIZE, ClearOfSidePlates());
    return cat.Center() - Vec2{0, CAT_MIDDLE_HEIGHT};
}

Rect LevelSelectButtonSpawner::ClearOfSidePlates() const
{
    constexpr float INF = std::numeric_limits<float>::infinity();
    /// Between a gift and a plate at their nearest.
    constexpr float PLATE_GAP = 0.02f;
    Canvas::FitAll();
    const float middle = draggableMap->mapCamera->Owner().Position().x;
    Rect clear{{-INF, -INF}, {INF, INF}};
    for (const Ref<UiRect>& column : sidePlates)
        for (const UiRect* plate : column->Owner().GetAllInChildren<UiRect>())
        {
            const Rect reach = plate->WorldRect();
            if (reach.Center().x < middle)
                clear.min.x = std::max(clear.min.x, nodeContainer->WorldToLocal(reach.max).x + PLATE_GAP);
            else
                clear.max.x = std::min(clear.max.x, nodeContainer->WorldToLocal(reach.min).x - PLATE_GAP);
        }
    return clear;
}

int LevelSelectButtonSpawner::AvatarLevel() const
{
    const int last = LastPlayedChapter().value_or(m_HighestPlayedLevel);
    return std::min(last == m_HighestPlayedLevel ? last + 1 : last, LevelCount());
}

std::vector<LevelSelectButtonSpawner::Spot> LevelSelectButtonSpawner::SpotsBeside(int level, Vec2 size,
                                                                                  std::optional<Rect> clear) const
{
    constexpr float REACH_STEP = 0.05f;
    const Vec2 middle = PositionOf(level);
    std::vector<Spot> spots;
    for (const float degrees : DIRECTIONS)
    {
        Spot& spot = spots.emplace_back(Rect::FromCenter({0, 0}, size));
        for (float reach = 0; spot.rect.Overlaps(NUMBER); reach += REACH_STEP)
            spot.rect = Rect::FromCenter(DirectionAt(degrees) * reach, size);
        // The next node is the one to see whole; the others may lose a little of their rims.
        for (int other = std::max(1, level - NEIGHBOURS); other <= std::min(LevelCount(), level + NEIGHBOURS); ++other)
            if (other != level)
                spot.room = std::min(spot.room, Gap(spot.rect, PositionOf(other) - middle, NODE_RADIUS) +
                                                    (other == level + 1 ? 0 : RIM_TO_SPARE));
        if (clear)
            spot.out =
                std::max({0.f, clear->min.x - (middle.x + spot.rect.min.x), middle.x + spot.rect.max.x - clear->max.x});
    }
    return spots;
}

Rect LevelSelectButtonSpawner::SpotBeside(int level, Vec2 size, std::optional<Rect> clear) const
{
    const std::vector<Spot> spots = SpotsBeside(level, size, clear);
    return std::ranges::min(spots, {}, [](const Spot& spot) { return std::pair{spot.out, -spot.room}; }).rect;
}

std::pair<Rect, Rect> LevelSelectButtonSpawner::CatAndGiftBeside(int level) const
{
    const Rect clear = ClearOfSidePlates();
    const std::vector<Spot> cats = SpotsBeside(level, CAT_SIZE, clear);
    const std::vector<Spot> gifts = SpotsBeside(level, GIFT_SIZE, clear);
    std::pair best{cats.front().rect, gifts.front().rect};
    // Where one of them is cramped whatever the other does, the other still takes the most room that it can.
    constexpr float INF = std::numeric_limits<float>::infinity();
    std::tuple bestScore{INF, INF, INF};
    for (const Spot& cat : cats)
        for (const Spot& gift : gifts)
        {
            const float between = Gap(cat.rect, gift.rect);
            if (const std::tuple score{cat.out + gift.out, -std::min({cat.room, gift.room, between}),
                                       -(cat.room + gift.room + between)};
                score < bestScore)
                std::tie(best, bestScore) = std::pair{std::pair{cat.rect, gift.rect}, score};
        }
    return best;
}

Routine LevelSelectButtonSpawner::DoMoveAvatar()
{
    const int focus = AvatarLevel();
    Object& cat = *avatar->Find("Cat");
    const Vec2 feet = CatFeet(focus);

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
