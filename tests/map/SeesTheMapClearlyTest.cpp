#include "core/Const.h"
#include "engine/platform/Display.h"
#include "engine/render/Atlas.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextLayout.h"
#include "engine/render/WorldText.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiRect.h"
#include "events/LiveEvents.h"
#include "events/widgets/GUIEventIcon.h"
#include "map/chapters/LevelSelectButton.h"
#include "map/chapters/MapController.h"
#include "map/hud/GUISideMenu.h"
#include "map/hud/MapGUIManager.h"
#include "map/terrain/BaseLevelNode.h"
#include "map/terrain/DraggableMap.h"
#include "scenario/LevelScenario.h"

#include <algorithm>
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

/// Whether the rectangle covers the face of the round node drawn in that square: its coloured middle, inside the gold
/// rim and the soft shadow around it, which a neighbour at the road's turn may touch.
bool CoversTheFace(const Rect& rect, const Rect& node)
{
    /// Of the width drawn, the face's.
    constexpr float FACE = 59.f / 76;
    const Vec2 middle = node.Center();
    const Vec2 nearest{std::clamp(middle.x, rect.min.x, rect.max.x), std::clamp(middle.y, rect.min.y, rect.max.y)};
    return Length(middle - nearest) < node.Size().x / 2 * FACE;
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
            EXPECT_FALSE(CoversTheFace(cat, Inked(*node->nodeRenderer))) << "the cat, on the next node";
            EXPECT_FALSE(CoversTheFace(gift, Inked(*node->nodeRenderer))) << "the gift, on the next node";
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

class ReadsTheCountdowns : public SeesTheGifts, public testing::WithParamInterface<Vec2>
{
protected:
    ReadsTheCountdowns()
    {
        // An offer of two days, which counts down under its button.
        data.Write("Config/IAPScriptConfig.json", R"({"iap_event_config": [
            {"name": "sale_off_1", "state": 1, "duration": 172800, "ref_id": 1,
             "action_trigger": [{"key": "total_coin", "operator": "<", "value": 10}]}]})");
        data.Write("Config/IAPPacksConfig.json", R"({"iap_product_config": [{"type": "sale_off_1", "packs": [
            {"ref_id": 1, "tittle": "Hamper", "product_id": "pack", "items": [{"type": "coin", "number": 45}]}]}]})");
        Do(fmt::format("size {} {}", GetParam().x, GetParam().y));
    }

    /// As it is set in its box.
    static float FontSize(const Label& label)
    {
        const UiRect& box = UiRect::Of(label.Owner());
        const TextLayout set(label.Text(), label.Style(), box.Size());
        EXPECT_LE(set.Size().x, box.Size().x + 0.01f) << label.Text();
        EXPECT_LE(set.Size().y, box.Size().y + 0.01f) << label.Text();
        return set.FontSize();
    }
};

// The time left of an event and of an offer read alike: the days on one line, the clock on the next, each as large
// as every caption beside the map is, and never shrunk to fit a line that it shares.
TEST_P(ReadsTheCountdowns, AtTheCaptionsSizeAndInOneLayout)
{
    Arrive(7);
    // The offer's button shows once its popup has been seen.
    for (int popups = 0; !Popup().empty() && popups < 10; ++popups)
    {
        Do("back");
        Do("wait 1.5");
    }
    std::vector<const Label*> countdowns;
    for (const auto& [name, icon] : MapGUIManager::instance->eventIcons)
        if (icon->Owner().IsActive() && name != Const::RM_EVENT_NAME_UNLOCK_LEVEL)
            countdowns.push_back(icon->timeLeftText);
    for (const auto& offer : MapController::instance->sideMenu->saleOffs)
        if (offer.button->Owner().IsActive())
            countdowns.push_back(offer.timeText);
    ASSERT_GE(countdowns.size(), 2u) << "one of each kind";
    for (const Label* countdown : countdowns)
    {
        const std::string& text = countdown->Text();
        const std::size_t clock = text.rfind('\n');
        ASSERT_NE(clock, std::string::npos) << text;
        EXPECT_TRUE(text.substr(clock).ends_with("s") && text.substr(0, clock).ends_with("D")) << text;
        EXPECT_EQ(FontSize(*countdown), countdown->Style().size) << text;
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, ReadsTheCountdowns,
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
