#include "engine/render/Sprite.h"
#include "engine/render/WorldText.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/ui/UiRect.h"
#include "map/chapters/LevelSelectButton.h"
#include "map/terrain/BaseLevelNode.h"
#include "scenario/LevelScenario.h"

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
