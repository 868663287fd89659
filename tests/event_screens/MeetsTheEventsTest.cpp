/*
 * Checks how a player meets the events: after the first win, over 120 levels, all at once on a
 * small screen, on a side map and in the event list. Two tests drop the scenario's own config and
 * progress, while the others write records that begin at level 900, where the scenario's player
 * stands. Icons, cards and ribbons are found by their titles, so TITLES serves both as the list to
 * complete and as the names to press.
 */
#include "engine/platform/Display.h"
#include "engine/render/Camera.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiRect.h"
#include "event_screens/EventScenario.h"
#include "events/LiveEvents.h"
#include "events/widgets/GUIMarkSpawner.h"
#include "level/LevelOutcome.h"
#include "map/ScenePopups.h"
#include "map/chapters/LevelSelectButton.h"
#include "ui/overlay/GlobalUIManager.h"
#include "ui/rewards/GUIRewardCollector.h"

#include <filesystem>
#include <set>

namespace Lumo
{
namespace
{

const std::set<std::string> TITLES = {"Unlock Chapter", "Rescue Friends", "Collect Stars", "Level Rush",
                                      "Super Streak",   "Daily Quest",    "Treasure Hunt", "Climb Tree",
                                      "Tournament",     "Money Tree",     "Piggy Bank"};

class MeetsTheEvents : public EventScenario
{
protected:
    // Undoes the scenario's setup: the test's Config folder goes, and clearing the highest level
    // makes the player a beginner again.
    void StartTheShippedGame()
    {
        std::filesystem::remove_all(std::filesystem::path(data.Path()) / "Config");
        Do(R"(set {"SAVE_HIGHEST_LEVEL": null})");
    }

    static int GiftBoxesShown()
    {
        // Hidden boxes may be among those found, so only active ones are counted.
        return int(std::ranges::count_if(Scenes::FindAll<GiftBoxButton>(),
                                         [](const GiftBoxButton* box) { return box->Owner().IsActive(); }));
    }
};

TEST_F(MeetsTheEvents, AfterTheFirstWinWithATourOfTheGiftsAhead)
{
    StartTheShippedGame();
    Do("level 1");
    ASSERT_EQ(Do("autoplay")["result"].Text(), "win");
    Do("until scene GameComplete");
    GoOn();
    EXPECT_TRUE(ShowsExactly("You win level 1!"));
    EXPECT_EQ(GiftBoxesShown(), 0);
    const float home = Camera::MainView().Center().y;

    Choose("Collect");
    LetRewardsLand();
    EXPECT_GT(Gold(), 0);
    EXPECT_EQ(Purse(), Gold());
    // The camera has climbed once the lower edge of its view is above the old centre, that is, by
    // more than half a screen. It must be back home when the quest popup opens.
    Player().Until("the camera to climb", [home] { return Camera::MainView().min.y > home; });
    EXPECT_GT(GiftBoxesShown(), 0);

    Do("until popup Popup_QuestEvent");
    EXPECT_NEAR(Camera::MainView().Center().y, home, 0.01f);
    Choose("Continue");
    Do("until text Chapter 2");
}

TEST_F(MeetsTheEvents, OfAllElevenKindsByLevel120)
{
    StartTheShippedGame();
    Do(R"(set {"shown_unlock_level_tutorial": 1})");
    VisitMap();

    std::set<std::string> met;
    for (int level = 1; level <= 120 && met != TITLES; ++level)
    {
        // The win is saved and handed to the events directly, without playing, which keeps 120
        // levels affordable.
        const LevelOutcome win{.level = level, .stars = 2, .savedBabies = 4};
        win.SaveWin();
        win.HandleWinEventsAndQuests(LiveEvents());
        // Ten minutes pass per level, so events can also run out and make room for others.
        Do("clock 600");
        VisitMap();
        for (int popups = 0; !Popup().empty(); Dismiss())
        {
            ASSERT_LT(++popups, 10) << Popup() << " after level " << level;
            if (const auto* ribbon = Scenes::FindByName("Ribbon"))
                met.insert(ribbon->GetInChildren<Label>()->Text());
            // Rewards still in flight must land before the popup is dismissed.
            Player().Until("the rewards", [] { return !GlobalUIManager::Instance().rewardCollector->IsCollecting(); });
        }
        // Other popups have ribbons too. Their titles must go, since the loop ends early only when
        // the two sets are equal.
        std::erase_if(met, [](const std::string& title) { return !TITLES.contains(title); });
    }
    EXPECT_EQ(met, TITLES);
}

TEST_F(MeetsTheEvents, AllAtOnceOnTheShortestScreen)
{
    Display::SetSize({636, 960});
    data.Write("Config/EventRemoteConfig.json", [] {
        Json list;
        // Ten records for eleven titles: Daily Quest has none here, yet its icon is expected as
        // well.
        for (const char* name : {"unlock_level", "save_babies", "collect_star", "level_rush", "hot_streak",
                                 "treasure_hunt", "climb_tree", "tourmanent", "money_tree", "piggy_bank"})
            list.Add(Json::Parse(R"({"state": 1, "priority": -1, "duration": 9000, "level_start": "900",
                                     "condition": [{"time": "999"}]})")
                         .Set("name", name));
        return Json().Set("event_config", list).Dump();
    }());
    VisitMap();
    DismissAll();

    for (const std::string& title : TITLES)
    {
        const Rect icon = UiRect::Of(*Scenes::FindByName(title)).WorldRect();
        // Two opposite corners are enough, because a box whose lowest and highest points lie
        // inside the view lies inside it entirely.
        EXPECT_TRUE(Camera::MainView().Contains(icon.min) && Camera::MainView().Contains(icon.max)) << title;
        Do("press " + title);
        Do("wait 1");
        EXPECT_NE(Popup(), "") << title;
        Dismiss();
    }
}

TEST_F(MeetsTheEvents, OnAShortSideMapWhoseMarksStartAtOne)
{
    Schedule({R"("name": "tourmanent", "duration": 9000, "level_start": "900", "data_prefix": "side",
                 "condition": [{"time": "3"}])"});
    // Three levels without any details are enough to give the side map its three marks.
    data.Write("levels_info_treasure_hunt.json", R"({"levels": [{}, {}, {}]})");
    ShipEasyLevel("side_1");
    VisitMap();
    Do("press Play");
    Do("until scene Dungeon");
    Do("wait 2");
    OpenLevelSelect(1, LevelMode::TOURNAMENT);
    Do("until popup Popup_LevelSelect");

    std::vector<std::string> marks;
    for (const GUIMark* mark : Scenes::FindAll<GUIMark>())
        marks.push_back(mark->pointText->Text());
    EXPECT_EQ(marks, (std::vector<std::string>{"1", "2", "3"}));
}

TEST_F(MeetsTheEvents, InTheListAndBuysOneWithAllItsTime)
{
    // The player stands at 900, so the streak runs at once, while the other two begin at 904 and
    // 905 and are listed as upcoming. Only level_rush names a product, so only it can be bought
    // early.
    Schedule({R"("name": "hot_streak", "duration": -1, "level_start": "900", "condition": [{"time": "1"}])",
              R"("name": "level_rush", "priority": 1, "duration": 3600, "level_start": "904",
                 "unlock_product_id": "pack", "condition": [{"time": "3"}])",
              R"("name": "save_babies", "priority": 1, "duration": 3600, "level_start": "905")"});
    VisitMap();
    // A day is far longer than the 3600 seconds of level_rush. It can still be bought and opened
    // afterwards, so its time does not run while it is upcoming.
    Pass(DAY);
    EXPECT_EQ(Popup(), "Streak Event Popup") << "a streak without a time limit never runs out";
    Dismiss();

    OpenPopup("Events", "Popup_EventContainer");
    OpenPopup("Rescue Friends Card", "Popup_UpComingCasualEvent");
    EXPECT_FALSE(ShowsExactly(PACK));
    Choose("Continue");
    OpenPopup("Events", "Popup_EventContainer");
    OpenPopup("Super Streak Card", "Streak Event Popup");
    Dismiss();

    OpenPopup("Upcoming Level Rush", "Popup_UpComingCasualEvent");
    Purchase(PACK);
    Do("until popup Popup_QuestEvent");
    Dismiss();
    // Buying moves the event from the upcoming entry to one of its own, so both must not be on
    // offer together.
    EXPECT_TRUE(Offers("Level Rush") && !Offers("Upcoming Level Rush"));
}

} // namespace
} // namespace Lumo
