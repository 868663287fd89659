/*
 * Drives the main map and the side maps with scripted commands and finger input, then checks where
 * the avatar stands, which popup is open and what has been saved. The fixtures write the level
 * list and the event settings first, and a test adds its own level files and saved values before
 * it goes to the map. Node positions come from whichever map is loaded, so the same helpers serve
 * the main map and the side maps. The last suites open a side map at several screen shapes and
 * measure what is drawn against the view.
 */
#include "core/DataManager.h"
#include "core/SoundManager.h"
#include "engine/platform/Display.h"
#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/WorldText.h"
#include "engine/scene/FrameLoop.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"
#include "map/chapters/LevelSelectButtonSpawner.h"
#include "map/level_select/LevelSelectGUIPopup.h"
#include "map/terrain/BaseLevelNode.h"
#include "map/terrain/DraggableMap.h"
#include "map/terrain/MapSectionController.h"
#include "scenario/LevelScenario.h"
#include "services/Services.h"
#include "ui/overlay/GlobalUIManager.h"
#include "ui/rewards/CollectorParts.h"
#include "ui/rewards/GUIRewardCollector.h"

#include <set>

namespace Lumo
{
namespace
{

// Tests work out the last levels from this, but "level_619", "level_620" and "Chapter 620" are
// spelled out below and have to change along with it.
constexpr int LEVEL_COUNT = 620;

/// A map of 620 levels with no events on it, unless a test adds one.
class WalksTheMap : public LevelScenario
{
protected:
    // The files are written before any test body runs. A test that wants an event writes
    // EventRemoteConfig.json again, in place of the empty list given here.
    WalksTheMap()
    {
        Json levels;
        for (int i = 0; i < LEVEL_COUNT; ++i)
            levels.Add(Json().Set("targetType", 2).Set("targetAmount", 1));
        data.Write("levels_info.json", Json().Set("levels", levels).Dump());
        data.Write("Config/EventRemoteConfig.json", R"({"event_config": []})");
    }

    // The avatar ends up on the node after the last level won: Arrive(7) puts it on node 8. Level
    // files and settings that the map is to see are written before this call.
    void Arrive(int levelsWon)
    {
        Do(fmt::format(R"(set {{"SAVE_HIGHEST_LEVEL": {}, "SAVE_FIRST_TIME_CLICK_PLAY": 1}})", levelsWon));
        Do("until text Play");
        Do("press Play");
        AwaitMap();
    }

    // In world units, and only while a map scene is loaded, since the controller is looked up
    // afresh on each call.
    static Vec2 NodePosition(int level)
    {
        return Scenes::Find<Map::MapSectionController>()->GetLevelNodePosition(level);
    }
    static Vec2 AvatarPosition() { return Scenes::FindByName("Avatar")->Position(); }

    // The node is tapped where it stands at that moment. Nothing is scrolled, so the level has to
    // be in view already. The wait gives a popup time to open, which also makes an empty popup
    // name afterwards mean something.
    void TapNode(int level)
    {
        Player().Tap(Camera::WorldToScreen(NodePosition(level)));
        Do("wait 1.2");
    }
};

TEST_F(WalksTheMap, OpensOnlyTheLevelsThatAreReached)
{
    // The 2 before the bar is the number of stars that the popup of level 3 has to show further
    // down.
    Do(R"(set {"SAVE_LEVEL_3": "2|900"})");
    ShipEasyLevel("level_3");
    Arrive(7);
    // Seven levels are won, so 8 is the highest one open and 9 has to ignore the tap.
    EXPECT_EQ(AvatarPosition(), NodePosition(8));
    TapNode(9);
    EXPECT_EQ(Popup(), "");

    // A press on nothing, or a drag that carries a node along, opens nothing.
    for (const Vec2& from : {NodePosition(3) + Vec2{3, 0}, NodePosition(3)})
    {
        // The first round puts the finger down 3 units beside node 3, the second on the node
        // itself. Both move 40 pixels away and let go on the node, so a check of the release point
        // alone would wrongly open the level.
        Player().FingerDown(Camera::WorldToScreen(from));
        Player().FingerMove(Camera::WorldToScreen(from) - Vec2{0, 40});
        Do("wait 1");
        // The position is converted again because the drag may have moved the camera, and with it
        // the node's place on the screen.
        Player().FingerMove(Camera::WorldToScreen(NodePosition(3)));
        Player().FingerUp();
        Do("wait 1");
        EXPECT_EQ(Popup(), "");
    }

    TapNode(3);
    EXPECT_TRUE(ShowsExactly("Chapter 3"));
    const auto& stars = Scenes::Find<LevelSelectGUIPopup>()->starImages;
    EXPECT_EQ(std::ranges::count_if(stars, [](const auto& star) { return star->IsActive(); }), 2);
    Do("press Play");
    Do("until scene GamePlay");
    EXPECT_EQ(State()["level"]["number"].Int(), 3);
}

// With 618 levels won the avatar starts on 619. Winning that one moves it to 620 and offers 620;
// winning 620 has to leave it there with no popup.
TEST_F(WalksTheMap, AfterAWinTheAvatarWalksOnAndTheNextLevelIsOffered)
{
    ShipEasyLevel("level_619");
    ShipEasyLevel("level_620");
    Arrive(LEVEL_COUNT - 2);
    TapNode(LEVEL_COUNT - 1);
    WinFromThePopup();
    GoOn();
    EXPECT_EQ(AvatarPosition(), NodePosition(LEVEL_COUNT));
    Do("until text Chapter 620");

    WinFromThePopup();
    GoOn();
    Do("wait 2");
    EXPECT_EQ(Popup(), "") << "there is no level after the last";
    EXPECT_EQ(AvatarPosition(), NodePosition(LEVEL_COUNT));
}

TEST_F(WalksTheMap, ALevelTappedWhileTheAvatarWalksIsTheOneThatStarts)
{
    ShipEasyLevel("level_6");
    Arrive(7);
    // These two values stand in for a real win of level 7: loading the map with them set makes the
    // avatar walk on from there.
    DataManager::LastPlayedLevel = 7;
    DataManager::nextAction = DataManager::Action::NEXT;
    Do("scene Map");
    // The avatar is looked up first because the scene may still be loading, and the later
    // conditions would otherwise use a null pointer. The tap must fall within the walk, while the
    // map cannot be moved.
    Player().Until("the avatar to set off", [] {
        return Scenes::FindByName("Avatar") && !Scenes::Find<DraggableMap>()->canMoveMap &&
               Scenes::FindByName("Avatar")->LocalScale().x > 0;
    });
    TapNode(6);
    // The walk would end with an offer of the next level, so this shows that the tapped one takes
    // its place.
    EXPECT_TRUE(ShowsExactly("Chapter 6"));
    Do("press Play");
    Do("until scene GamePlay");
    EXPECT_EQ(State()["level"]["number"].Int(), 6);
}

TEST_F(WalksTheMap, TheBackKeyIsHarmlessBetweenHomeAndMap)
{
    Do(R"(set {"SAVE_HIGHEST_LEVEL": 7, "SAVE_FIRST_TIME_CLICK_PLAY": 1})");
    Do("until text Play");
    Do("press Play");
    // Back is pressed over and over until the first node exists. The limit of 600 ends the loop if
    // the map never comes.
    for (int presses = 0; presses < 600 && !Scenes::Find<BaseLevelNode>(); ++presses)
        Do("back");
    AwaitMap();
    EXPECT_TRUE(Sent("back").empty());
    EXPECT_EQ(LogCount("Unhandled exception"), 0);
}

TEST_F(WalksTheMap, FlingingFromEndToEndShowsEveryLevelWithNoGap)
{
    Display::SetSize({540, 1260}); // The tallest view there is.
    Arrive(0);
    std::set<int> seen;
    // Declared after the set that the callback fills, so it is destroyed before it.
    const Tracked watcher;
    // The checks run at the end of every frame, so a gap that lasts a single frame during a fling
    // is caught too. A failed ASSERT leaves only this callback, not the test, and the flinging
    // goes on.
    FrameLoop::OnFrameEnded().Subscribe(watcher, [&] {
        const auto nodes = Scenes::FindAll<BaseLevelNode>();
        // The number of nodes stays fixed however far the map scrolls, so nodes have to be given
        // new levels as they leave the view.
        ASSERT_EQ(nodes.size(), MapSpawner::NODE_AMOUNT_LIMIT);

        // With a margin, so that a node is there before any of it can be seen.
        const Rect view = Camera::MainView();
        for (int level = 1; level <= LEVEL_COUNT; ++level)
            if (const Vec2 place = NodePosition(level); place.y > view.min.y - 1.5f && place.y < view.max.y + 1.5f)
            {
                // None would be a gap in the road, and two would be one level drawn twice.
                ASSERT_EQ(std::ranges::count(nodes, level, &BaseLevelNode::LevelId), 1) << level;
                seen.insert(level);
            }
        // A section reaches half its height to either side of its position, so one whose centre is
        // no farther than that from an edge of the view covers the edge.
        for (const float edge : {view.min.y, view.max.y})
            ASSERT_TRUE(std::ranges::any_of(Scenes::FindAll<Map::MapSection>(),
                                            [edge](const Map::MapSection* section) {
                                                return std::abs(section->Owner().Position().y - edge) <=
                                                       Map::MapSectionController::SECTION_HEIGHT / 2;
                                            }))
                << "bare ground at " << edge;
    });

    // Each fling drags from y 900 down to 400 in steps of 100 and lets go while moving. It stops
    // once the last level has been seen, or after 60 flings.
    for (int flings = 0; flings < 60 && !seen.contains(LEVEL_COUNT); ++flings)
    {
        Player().FingerDown({270, 900});
        for (float y = 800; y > 300; y -= 100)
            Player().FingerMove({270, y});
        Player().FingerUp();
        Do("wait 0.5");
    }
    // Only levels from 1 to 620 are ever inserted, so a full count means that none was missed.
    EXPECT_EQ(seen.size(), LEVEL_COUNT);
    EXPECT_EQ(LogCount("out of range"), 0);
}

TEST_F(WalksTheMap, TheSwitchesActAtOnceAndAreKept)
{
    Arrive(7);
    OpenPopup("Settings", "Popup_Settings");
    Do("press Sound");
    // Counted after the sound is off, so that whatever the press on Sound itself played is not
    // held against the press on Music.
    const std::size_t heard = Played().size();
    Do("press Music");
    EXPECT_EQ(Played().size(), heard);
    EXPECT_FALSE(SoundManager::Instance().IsMusicOn());
    Choose("Credits");
    Do("until popup Popup Credit");
    Choose("OK");

    // Starting the services again on the same profile shows that the switches were stored and do
    // not merely live in the running game.
    Services::Stop();
    Services::Start(profile.Path());
    EXPECT_EQ(Setting("sound_switch"), Json(0));
    EXPECT_EQ(Setting("music_switch"), Json(0));
}

// Green goes on: a switch that is off loses it, and shows its icon crossed, and both stand so when the popup opens
// again.
TEST_F(WalksTheMap, TheSwitchesAreGreenOnlyWhileOn)
{
    // Lists the pictures under one switch in the order they are found, the round background before
    // the icon. Images without a picture are left out, and a name with no picture behind it fails
    // the test.
    const auto looks = [](std::string_view name) {
        std::vector<std::string> pictures;
        for (const Image* image : Scenes::FindByName("Popup_Settings")->Find(name)->GetAllInChildren<Image>())
            if (const Picture picture = image->GetPicture())
            {
                EXPECT_TRUE(picture.Exists()) << picture.Name();
                pictures.push_back(picture.Name());
            }
        return pictures;
    };
    const std::vector<std::string> on{"ui/round/green", "icons/sound"};
    const std::vector<std::string> off{"ui/round/off", "icons/sound_off"};
    Arrive(7);
    OpenPopup("Settings", "Popup_Settings");
    EXPECT_EQ(looks("Sound"), on);
    Do("press Sound");
    EXPECT_EQ(looks("Sound"), off);
    EXPECT_EQ(looks("Music"), (std::vector<std::string>{"ui/round/green", "icons/music"}));
    Choose("Close");
    // Opened anew, so the switch has to take its look from the setting and not from the last
    // press.
    OpenPopup("Settings", "Popup_Settings");
    EXPECT_EQ(looks("Sound"), off);
    Do("press Sound");
    EXPECT_EQ(looks("Sound"), on);
}

TEST_F(WalksTheMap, BackLeadsHomeWithoutLoadingAndAsksBeforeQuitting)
{
    Arrive(7);
    Do("back");
    Do("until scene Home");
    EXPECT_TRUE(Offers("Play") && !ShowsExactly("Loading..."));
    // Taken from the first "back" message sent, which also shows that the key press was reported.
    EXPECT_EQ(Sent("back").at(0)["screen"].Text(), "map_to_home");
    Do("back");
    Do("until popup Quit Popup");
}

TEST_F(WalksTheMap, OfflineSaysSoOnEveryArrival)
{
    Do("online off");
    Arrive(7);
    Do("wait 1");
    EXPECT_EQ(Popup(), "No Connection Popup");
    Choose("OK");
    Do("online on");
    // Loading the map again is a new arrival, this time online, so the popup must stay away.
    Do("scene Map");
    AwaitMap("Map");
    Do("wait 1");
    EXPECT_EQ(Popup(), "");
}

TEST_F(WalksTheMap, BackDoesNothingBehindTheCurtain)
{
    Arrive(7);
    Do("back");
    Do("until scene Home");
    Do("press Play");
    // Without a transition under way the loop below would not run at all and the test would prove
    // nothing.
    ASSERT_TRUE(GlobalUIManager::Instance().IsInTransition());
    while (GlobalUIManager::Instance().IsInTransition())
    {
        // Back is pressed before every single step, so no frame of the transition goes without
        // one.
        Input::Press(Key::Back);
        Player().Step();
    }
    Do("wait 2");
    EXPECT_EQ(State()["scene"].Text(), "Map");
    EXPECT_EQ(LogCount("Unhandled exception"), 0);
}

struct VersionCase
{
    const char* latest;
    // Saved before the map opens: 1 if the player had been waiting for an update, otherwise 0.
    int wasWaiting;
    const char* popup;
    // The total after a further visit to the map, so the reward of 10 coins must not have been
    // paid a second time.
    int gold;
};

class MeetsAVersion : public WalksTheMap, public testing::WithParamInterface<VersionCase>
{
};

TEST_P(MeetsAVersion, AndIsThankedOnceForUpdating)
{
    data.Write(
        "Config/UpdateConfig.json",
        fmt::format(R"({{"update": {{"lastest_version": "{}", "rewards": [{{"type": "coin", "number": 10}}]}}}})",
                    GetParam().latest));
    Do(fmt::format(R"(set {{"save_waiting_for_updating_version": {}}})", GetParam().wasWaiting));
    Arrive(7);
    Do("wait 1.5");
    EXPECT_EQ(Popup(), GetParam().popup);
    VisitMap();
    EXPECT_EQ(Gold(), GetParam().gold);
}

// As text, "1.0.0" would come after "02.0", and before "1.0.0.0".
INSTANTIATE_TEST_SUITE_P(WalksTheMap, MeetsAVersion,
                         testing::Values(VersionCase{"02.0", 1, "Popup_Update", 0}, VersionCase{"0.10", 0, "", 0},
                                         VersionCase{"1.0.0.0", 1, "Popup_UpdateVersionRewards", 10}),
                         [](const auto& info) { return std::to_string(info.index); });

class VisitsASideMap : public WalksTheMap, public testing::WithParamInterface<const char*>
{
};

// The event's steps lie at 2 and 10, so the first win pays nothing and the second pays 4 coins.
// Going back has to find the main map as it was, with the avatar on node 8.
TEST_P(VisitsASideMap, WhichPlaysItsOwnLevelsAndLeavesTheMainMapAlone)
{
    const std::string name = GetParam();
    data.Write("Config/EventRemoteConfig.json",
               fmt::format(R"({{"event_config": [{{"name": "{}", "state": 1, "priority": -1,
        "duration": 9000, "level_start": "7", "data_prefix": "side", "condition": [
            {{"time": "2", "reward": [{{"name": "coin", "number": 4}}]}},
            {{"time": "10", "reward": [{{"name": "coin", "number": 9}}]}}]}}]}})",
                           name));
    // All three events get their ten levels from this one file, whatever the event's name.
    data.Write("levels_info_treasure_hunt.json", R"({"levels": [{}, {}, {}, {}, {}, {}, {}, {}, {}, {}]})");
    // The names begin with the event's data_prefix, "side". Only the two levels that are played
    // need a file.
    ShipEasyLevel("side_1");
    ShipEasyLevel("side_2");
    Arrive(7);
    DataManager::LastPlayedLevel = 7;
    Do("until popup Popup_DungeonEvent");
    Do("press Play");
    AwaitMap("Dungeon");
    EXPECT_EQ(AvatarPosition(), NodePosition(1));
    TapNode(2);
    EXPECT_EQ(Popup(), "");

    TapNode(1);
    WinFromThePopup();
    GoOn("Dungeon");
    EXPECT_EQ(AvatarPosition(), NodePosition(2));
    // No tap is needed here: the walk to node 2 has already opened that level's popup.
    WinFromThePopup();
    GoOn("Dungeon");
    Do("until popup Popup_QuestEventReward");
    Choose("Collect");
    Do("until text Chapter 3");
    EXPECT_EQ(Gold(), 4);

    Do("wait 3");
    // Level 3 is still on offer, so the key is pressed first and the Back button on the map after
    // it.
    Do("back");
    Do("wait 1");
    Do("press Back");
    AwaitMap();
    EXPECT_EQ(AvatarPosition(), NodePosition(8));
    EXPECT_EQ(Setting("SAVE_HIGHEST_LEVEL").Int(), 7);
    // Level 1 was won on the side map only, so the main map's record for its own level 1 must
    // still be empty.
    EXPECT_TRUE(Setting("SAVE_LEVEL_1").IsNull());
}

// A side map and the screen it is first seen on. The number of levels has to be even, since the
// event's steps are written in twos: 7 would give steps 2, 4 and 6 and end at 6.
struct FirstView
{
    const char* event;
    int levels;
    Vec2 size;
};

/// On the shipped map, since the screen's shape is chosen before the game starts.
class OpensASideMap : public ScenarioTest, public testing::WithParamInterface<FirstView>
{
protected:
    // Set in the constructor, as it has to be in place before the first command.
    OpensASideMap() { options.size = GetParam().size; }

    // Six levels give the steps 2, 4 and 6. The level file lists ten all the same, yet the test
    // expects six nodes, so the length of the map follows the last step.
    void Open()
    {
        std::string steps;
        for (int step = 2; step <= GetParam().levels; step += 2)
            steps += fmt::format(R"({}{{"time": "{}", "reward": [{{"name": "coin", "number": 4}}]}})",
                                 steps.empty() ? "" : ",", step);
        data.Write("Config/EventRemoteConfig.json", fmt::format(R"({{"event_config": [{{"name": "{}", "state": 1,
            "priority": -1, "duration": 9000, "level_start": "7", "condition": [{}]}}]}})",
                                                                GetParam().event, steps));
        data.Write("Config/IAPScriptConfig.json", "{}");
        data.Write("levels_info_treasure_hunt.json", R"({"levels": [{}, {}, {}, {}, {}, {}, {}, {}, {}, {}]})");
        Do(R"(set {"SAVE_HIGHEST_LEVEL": 7, "SAVE_FIRST_TIME_CLICK_PLAY": 1})");
        Do("scene Map");
        Do("until popup Popup_DungeonEvent");
        Do("press Play");
        Do("until scene Dungeon");
        Do("wait 2");
    }
};

// The number of every node that is on the screen below its bar can be read, none under the title or the coins; and the
// avatar's node and the next are seen whole.
TEST_P(OpensASideMap, WithEveryNumberOnItClearOfTheTitleAndTheCoins)
{
    Open();

    // Under the bar is no part of the map.
    Rect view = Camera::MainView();
    // World y grows upwards, so the bar's lower edge becomes the top of the view.
    view.max.y = UiRect::Of(*Scenes::FindByName("Side Map Canvas")->Find("Top Bar")).WorldRect().min.y;
    const Rect title = UiRect::Of(*Scenes::FindByName("Side Map Canvas")->Find("Ribbon")).WorldRect();
    const Rect coins = UiRect::Of(GlobalUIManager::Instance().rewardCollector->coin.item->Owner()).WorldRect();
    int nodes = 0;
    for (const BaseLevelNode* node : Scenes::FindAll<BaseLevelNode>())
    {
        // Nodes that carry no level have an id below 1 and are not counted.
        if (node->LevelId() < 1)
            continue;
        ++nodes;
        const Rect number = node->indexText->WorldBounds();
        // A number whose centre is outside the view counts as off the screen and is passed over.
        // One whose centre is inside must fit in whole, so a number cut by the edge fails.
        if (view.Contains(number.Center()))
            EXPECT_TRUE(number.Intersection(view) == number && !number.Overlaps(title) && !number.Overlaps(coins))
                << "number " << node->LevelId();
    }
    // The avatar starts on node 1, so these two are checked to the full extent of the node and not
    // just by their numbers.
    for (const BaseLevelNode* node : Scenes::FindAll<BaseLevelNode>())
        if (node->LevelId() == 1 || node->LevelId() == 2)
            EXPECT_EQ(node->Bounds().Intersection(view), node->Bounds()) << "the avatar's node, or the next";
    EXPECT_EQ(nodes, GetParam().levels);
}

// A tree of ten levels on a 9:16 screen has no height at which its first view clears every number: its nodes are
// closer than the title is tall.
INSTANTIATE_TEST_SUITE_P(
    WalksTheMap, OpensASideMap,
    testing::Values(FirstView{"tourmanent", 6, {540, 960}}, FirstView{"tourmanent", 6, {768, 1024}},
                    FirstView{"tourmanent", 6, {540, 1260}}, FirstView{"climb_tree", 10, {768, 1024}},
                    FirstView{"climb_tree", 10, {540, 1260}}),
    [](const auto& info) { return fmt::format("{}_{}x{}", info.param.event, info.param.size.x, info.param.size.y); });

// A suite of its own, so that the title is tried on more screens than the numbers are, without
// running the test above on them.
class ReadsASideMapsTitle : public OpensASideMap
{
};

// The ribbon, its tails and its name are on the screen whole, clear of the coins beside it.
TEST_P(ReadsASideMapsTitle, WholeOnTheScreen)
{
    Open();
    Object& ribbon = *Scenes::FindByName("Side Map Canvas")->Find("Ribbon");
    Rect drawn = UiRect::Of(ribbon).WorldRect();
    for (const Drawable* part : ribbon.GetAllInChildren<Drawable>(Search::ActiveOnly))
        drawn = drawn.Union(part->WorldBounds());
    // A tail that ends at the side looks cut: each stands a little way in.
    const Rect view = Camera::MainView();
    // A fiftieth of the width on each side and nothing above or below: a view 10 units wide leaves
    // 9.6 for the ribbon.
    const Vec2 margin{view.Size().x / 50, 0};
    const Rect within{view.min + margin, view.max - margin};
    EXPECT_EQ(drawn.Intersection(within), drawn)
        << "from " << drawn.min.x << ", " << drawn.min.y << " to " << drawn.max.x << ", " << drawn.max.y
        << " on a screen to " << view.max.x << ", " << view.max.y;
    const GUIRewardCollector& counters = *GlobalUIManager::Instance().rewardCollector;
    EXPECT_FALSE(drawn.Overlaps(UiRect::Of(*counters.coinPlusButton).WorldRect()));
}

// The function is called on the spot to pair three events with five screens, which makes 15 cases
// of ten levels each. ValuesIn copies the list, so the local vector may go out of scope.
INSTANTIATE_TEST_SUITE_P(
    WalksTheMap, ReadsASideMapsTitle,
    [] {
        std::vector<FirstView> views;
        for (const char* event : {"treasure_hunt", "climb_tree", "tourmanent"})
            for (const Vec2 size : {Vec2{360, 640}, Vec2{540, 960}, Vec2{768, 1024}, Vec2{540, 1260}, Vec2{1080, 1920}})
                views.push_back({event, 10, size});
        return testing::ValuesIn(views);
    }(),
    [](const auto& info) { return fmt::format("{}_{}x{}", info.param.event, info.param.size.x, info.param.size.y); });

// The event's name also becomes the test's name, so it may hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(WalksTheMap, VisitsASideMap, testing::Values("treasure_hunt", "climb_tree", "tourmanent"),
                         [](const auto& info) { return info.param; });

} // namespace
} // namespace Lumo
