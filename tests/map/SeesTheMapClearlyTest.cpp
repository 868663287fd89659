#include "engine/render/Atlas.h"
#include "engine/render/Sprite.h"
#include "engine/render/WorldText.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/ui/UiRect.h"
#include "events/LiveEvents.h"
#include "map/chapters/LevelSelectButton.h"
#include "map/terrain/BaseLevelNode.h"
#include "map/terrain/DraggableMap.h"
#include "scenario/LevelScenario.h"

#include <set>

namespace Lumo
{
namespace
{

/// What a sprite draws of its picture, which leaves room around it.
Rect Inked(const Sprite& sprite)
{
    const Rect box = sprite.WorldBounds();
    const AtlasEntry* entry = sprite.GetPicture().Entry();
    const Rect ink = entry ? entry->ink : Rect{{0, 0}, {1, 1}};
    return {box.min + box.Size() * ink.min, box.min + box.Size() * ink.max};
}

/// Levels whose node comes next, each with a gift box on it, where the road turns each way.
constexpr int NEXT_LEVELS[] = {2, 5, 9, 14, 23, 37, 52, 300};

class SeesTheCurrentNode : public LevelScenario, public testing::WithParamInterface<int>
{
protected:
    SeesTheCurrentNode()
    {
        std::string steps;
        for (const int level : NEXT_LEVELS)
            steps += fmt::format(R"({}{{"time": "{}", "reward": [{{"name": "coin", "number": 5}}]}})",
                                 steps.empty() ? "" : ",", level);
        data.Write("Config/EventRemoteConfig.json",
                   fmt::format(R"({{"event_config": [{{"name": "unlock_level", "state": 1, "priority": -1,
                       "duration": -1, "level_start": "0", "condition": [{}]}}]}})",
                               steps));
        data.Write("Config/IAPScriptConfig.json", "{}");
    }
};

// Neither the cat nor the gift box hides a number, or the node that follows.
TEST_P(SeesTheCurrentNode, WithItsNumberAndTheNextNodeInSight)
{
    const int next = GetParam();
    Do(fmt::format(R"(set {{"SAVE_HIGHEST_LEVEL": {}, "SAVE_FIRST_TIME_CLICK_PLAY": 1,
                             "shown_unlock_level_tutorial": 1}})",
                   next - 1));
    VisitMap();

    const Rect cat = Scenes::FindByName("Avatar")->Find("Cat")->Get<Skeleton>()->WorldBounds();
    const LevelSelectButton* current = nullptr;
    for (const LevelSelectButton* node : Scenes::FindAll<LevelSelectButton>())
        if (node->LevelId() == next)
            current = node;
    ASSERT_TRUE(current && current->GiftBox());
    const Rect gift = current->GiftBox()->characterAnimation->WorldBounds();
    EXPECT_FALSE(gift.Overlaps(cat));

    for (const LevelSelectButton* node : Scenes::FindAll<LevelSelectButton>())
    {
        if (node->LevelId() < 1)
            continue;
        const Rect number = node->indexText->WorldBounds();
        EXPECT_FALSE(cat.Overlaps(number)) << "the cat, on " << node->LevelId();
        EXPECT_FALSE(gift.Overlaps(number)) << "the gift, on " << node->LevelId();
        if (node->LevelId() == next + 1)
        {
            EXPECT_FALSE(cat.Overlaps(node->nodeRenderer->WorldBounds())) << "the cat, on the next node";
            EXPECT_FALSE(gift.Overlaps(node->nodeRenderer->WorldBounds())) << "the gift, on the next node";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(WalksTheMap, SeesTheCurrentNode, testing::ValuesIn(NEXT_LEVELS));

/// The shipped events, with the plates of those to come locked at the sides.
class SeesTheGifts : public LevelScenario
{
protected:
    void Arrive(int highest)
    {
        Do(fmt::format(R"(set {{"SAVE_HIGHEST_LEVEL": {}, "SAVE_FIRST_TIME_CLICK_PLAY": 1,
                                 "shown_unlock_level_tutorial": 1}})",
                       highest));
        VisitMap();
        // The avatar's node has landed from its jump, which its gift box takes part in.
        Do("wait 1");
    }

    /// Around what is drawn of each plate on show.
    static std::vector<Rect> PlatesOnShow()
    {
        std::vector<Rect> plates;
        for (const char* column : {"Unlock Chapter", "Events"})
            for (Object* plate : Scenes::FindByName(column)->Parent()->Children())
                if (plate->IsActive())
                {
                    Rect drawn = UiRect::Of(*plate).WorldRect();
                    for (const Drawable* part : plate->GetAllInChildren<Drawable>(Search::ActiveOnly))
                        drawn = drawn.Union(part->WorldBounds());
                    plates.push_back(drawn);
                }
        EXPECT_GE(plates.size(), 4u);
        return plates;
    }

    /// The map scrolls under the plates, so nothing on it may share the width of one.
    static void ExpectClearOfThePlates(const std::vector<Rect>& plates, const Rect& drawn, std::string_view what)
    {
        for (const Rect& plate : plates)
            EXPECT_TRUE(drawn.max.x < plate.min.x || plate.max.x < drawn.min.x)
                << what << " reaches from x " << drawn.min.x << " to " << drawn.max.x << ", a plate from "
                << plate.min.x << " to " << plate.max.x;
    }

    /// Gives the levels of the gift boxes on show.
    static std::set<int> ExpectGiftsClearOfTheSidePlates()
    {
        const std::vector<Rect> plates = PlatesOnShow();
        std::set<int> levels;
        for (const LevelSelectButton* node : Scenes::FindAll<LevelSelectButton>())
            if (const GiftBoxButton* box = node->GiftBox(); box && box->Owner().IsActive())
            {
                levels.insert(node->LevelId());
                ExpectClearOfThePlates(plates, box->characterAnimation->WorldBounds(),
                                       fmt::format("the gift of level {}", node->LevelId()));
            }
        return levels;
    }
};

class SeesEveryGift : public SeesTheGifts, public testing::WithParamInterface<Vec2>
{
protected:
    // The game is under way, though no frame of it has run.
    SeesEveryGift() { Do(fmt::format("size {} {}", GetParam().x, GetParam().y)); }
};

// Where the map opens, and anywhere up the road.
TEST_P(SeesEveryGift, ClearOfTheSidePlatesAllTheWayUp)
{
    std::set<int> seen;
    for (const int highest : {0, 6, 9})
    {
        SCOPED_TRACE(highest);
        Arrive(highest);
        seen.merge(ExpectGiftsClearOfTheSidePlates());
        const DraggableMap& map = *Scenes::Find<DraggableMap>();
        for (float height = 0; height <= map.MaxCamPosY(); height += 6)
        {
            map.Owner().SetPosition({0, height});
            Do("wait 0.05");
            seen.merge(ExpectGiftsClearOfTheSidePlates());
        }
    }
    // Every level with a gift, to the last.
    const EventRecord unlockLevel = LiveEvents().GetEventByAttribute(LiveEvents().GetUnlockLevelEventAttribute());
    ASSERT_TRUE(unlockLevel);
    const std::vector<int> rewarded = unlockLevel->ProgressPoints();
    EXPECT_EQ(seen, std::set(rewarded.begin(), rewarded.end()));
}

INSTANTIATE_TEST_SUITE_P(Screens, SeesEveryGift,
                         testing::Values(Vec2{360, 640}, Vec2{540, 960}, Vec2{768, 1024}, Vec2{540, 1260},
                                         Vec2{1080, 1920}),
                         [](const auto& info) { return fmt::format("{}x{}", int(info.param.x), int(info.param.y)); });

// On a wide screen the plates stand farther out, and the gift beside node 10 stands between it and them.
TEST_F(SeesTheGifts, ClearOfTheSidePlatesAfterAResizeToANarrowerScreen)
{
    Do("size 768 1024");
    Arrive(6);
    EXPECT_TRUE(ExpectGiftsClearOfTheSidePlates().contains(10));
    Do("size 540 960");
    Do("wait 0.5");
    EXPECT_TRUE(ExpectGiftsClearOfTheSidePlates().contains(10));
}

class SeesAllOfTheMap : public SeesTheGifts, public testing::WithParamInterface<Vec2>
{
protected:
    SeesAllOfTheMap() { Do(fmt::format("size {} {}", GetParam().x, GetParam().y)); }
};

// Wherever the player has got to, the cat, the nodes with their padlocks and the gifts stand clear of the plates.
TEST_P(SeesAllOfTheMap, WithNothingOfItUnderASidePlate)
{
    for (int highest = 0; highest <= 30; ++highest)
    {
        SCOPED_TRACE(highest);
        Arrive(highest);
        const std::vector<Rect> plates = PlatesOnShow();
        ExpectClearOfThePlates(plates, Scenes::FindByName("Avatar")->Find("Cat")->Get<Skeleton>()->WorldBounds(),
                               "the cat");
        for (const LevelSelectButton* node : Scenes::FindAll<LevelSelectButton>())
        {
            if (node->LevelId() < 1)
                continue;
            ExpectClearOfThePlates(plates, Inked(*node->nodeRenderer), fmt::format("node {}", node->LevelId()));
            if (node->lockedBoxRenderer->IsEnabled())
                ExpectClearOfThePlates(plates, Inked(*node->lockedBoxRenderer),
                                       fmt::format("the padlock of {}", node->LevelId()));
        }
        ExpectGiftsClearOfTheSidePlates();
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, SeesAllOfTheMap,
                         testing::Values(Vec2{360, 640}, Vec2{540, 960}, Vec2{768, 1024}, Vec2{540, 1260},
                                         Vec2{1080, 1920}),
                         [](const auto& info) { return fmt::format("{}x{}", int(info.param.x), int(info.param.y)); });

class SeesTheMapsBar : public LevelScenario
{
};

// Home and Settings are as easy to hit as the purse's button beside them.
TEST_F(SeesTheMapsBar, WithItsRoundButtonsAllOfOneSize)
{
    VisitMap();
    const auto width = [](std::string_view name) { return UiRect::Of(*Scenes::FindByName(name)).WorldRect().Size().x; };
    EXPECT_NEAR(width("Home"), width("Buy Coins"), 0.001f);
    EXPECT_NEAR(width("Settings"), width("Buy Coins"), 0.001f);
    EXPECT_FALSE(UiRect::Of(*Scenes::FindByName("Home"))
                     .WorldRect()
                     .Overlaps(UiRect::Of(*Scenes::FindByName("Settings")).WorldRect()));
}

} // namespace
} // namespace Lumo
