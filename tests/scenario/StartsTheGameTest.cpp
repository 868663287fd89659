/*
 * Starts the game as a new player, a returning one or one with a garbled save, and follows it from
 * loading through the home screen to a level. The fixture creates the services before any frame
 * runs, so settings written at the top of a test are in place when the game first reads them.
 * Progress is then judged by visible text, scene names, sent events and the log.
 */
#include "core/DataManager.h"
#include "engine/platform/Application.h"
#include "scenario/ServicesScenario.h"

namespace Lumo
{
namespace
{

using StartsTheGame = ServicesScenario;

TEST_F(StartsTheGame, ANewPlayerGoesThroughTheStoryIntoLevelOne)
{
    Do("until text Loading");
    EXPECT_FALSE(Shows("Play"));
    ReachHome();
    EXPECT_TRUE(DataManager::firstTimeOpen);

    // The place is read once and both taps go to the same coordinates, whether or not the button
    // still answers. The single event shows that just one tap counted.
    const Json play = State()["buttons"][0];
    for (int tap = 0; tap < 2; ++tap)
        Do(fmt::format("tap {} {}", play["x"].Int(), play["y"].Int()));
    Do("until scene Story");
    EXPECT_EQ(Sent("start_level").size(), 1u);
    EXPECT_FALSE(Shows("Skip"));

    Do("until scene GamePlay");
    EXPECT_EQ(DataManager::SelectedLevel(), 1);
}

TEST_F(StartsTheGame, TheStoryCanBeSkipped)
{
    ReachHome();
    Do("press Play");
    Do("until text Skip");
    Do("press Skip");
    Do("wait 3");
    EXPECT_EQ(State()["scene"].Text(), "GamePlay");
}

TEST_F(StartsTheGame, AReturningPlayerIsRecognisedAndLoadsOnlyOnce)
{
    Do(R"(set {"save_first_time_open": "2026-12-25 18:00:00", "save_last_time_open": "2027-01-02 11:00:00",)"
       R"( "user_level": 7})");
    ReachHome();
    EXPECT_FALSE(DataManager::firstTimeOpen);
    EXPECT_EQ(DataManager::DayBack, 9);
    EXPECT_EQ(DataManager::TimeSleep, 2);
    EXPECT_EQ(DataManager::UserType, 4);

    // Loading the home scene again must bring "Play" back without repeating the start-up work,
    // which would log its line a second time.
    Scenes::Load("Home");
    Player().Step(3);
    EXPECT_TRUE(Shows("Play"));
    EXPECT_EQ(LogCount("Day Back"), 1);
}

TEST_F(StartsTheGame, TheBackKeyAsksBeforeQuitting)
{
    ReachHome();
    // The check at the top of each round shows that the answer before it, staying or pressing back
    // again, closed the popup without quitting.
    for (const char* answer : {"press Stay", "back", "press Quit"})
    {
        EXPECT_FALSE(Application::IsQuitting());
        Do("back");
        Do("until popup Quit Popup");
        Do(answer);
        Do("wait 1");
    }
    EXPECT_TRUE(Application::IsQuitting());
}

class StartsTheGameWithAGarbledSave : public ServicesScenario, public testing::WithParamInterface<const char*>
{
};
// Each value is pasted into the command as raw JSON, so the strings carry their own quotes and the
// second is a bare number, the smallest of 32 bits.
INSTANTIATE_TEST_SUITE_P(, StartsTheGameWithAGarbledSave,
                         testing::Values(R"(":|_,{[")", "-2147483648", R"("hot_streak:27_1e999_nan_-_99999999999_")",
                                         R"("{\"scripts\": [{\"name\": 1, \"id\": [\"_\"]}], \"id\": 4}")"));

TEST_P(StartsTheGameWithAGarbledSave, AndStillReachesALevel)
{
    Do(R"(set {"SAVE_HIGHEST_LEVEL": 30})");
    // Every one of these keys gets the same garbled value. The doubled braces are literal ones to
    // the formatter, giving for example {"user_level": -2147483648}.
    for (const char* key :
         {"active_events", "ids_ended_event_hot_streak", "event_hot_streak_27", "actived_iap_script_ids",
          "ended_iap_script_ids", "save_activating_money_tree", "save_activating_piggy_bank", "total_purchases_cost",
          "total_purchases_cost_and_count", "PLAYER_REMOVED_ADS", "current_lvl", "save_first_time_open",
          "save_last_time_open", "user_level"})
        Do(fmt::format(R"(set {{"{}": {}}})", key, GetParam()));

    ReachHome();
    // One garbled value itself begins with "hot_streak:27_", so the search runs on to "30_", which
    // no garbled value has. A match therefore means the entry was written anew.
    EXPECT_NE(Setting("active_events").Text().find("hot_streak:27_30_"), std::string::npos);
    Do("press Play");
    Do("until scene GamePlay");
}

} // namespace
} // namespace Lumo
