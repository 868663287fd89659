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

    /// The map scrolls under the plates, so no gift box may share the width of one. Gives the levels of those on show.
    static std::set<int> ExpectGiftsClearOfTheSidePlates()
    {
        // Around what is drawn of each plate on show.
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

        std::set<int> levels;
        for (const LevelSelectButton* node : Scenes::FindAll<LevelSelectButton>())
            if (const GiftBoxButton* box = node->GiftBox(); box && box->Owner().IsActive())
            {
                levels.insert(node->LevelId());
                const Rect gift = box->characterAnimation->WorldBounds();
                for (const Rect& plate : plates)
                    EXPECT_TRUE(gift.max.x < plate.min.x || plate.max.x < gift.min.x)
                        << "the gift of level " << node->LevelId() << " reaches from x " << gift.min.x << " to "
                        << gift.max.x << ", a plate from " << plate.min.x << " to " << plate.max.x;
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
