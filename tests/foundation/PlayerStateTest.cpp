#include "analytics/AnalyticsHelper.h"
#include "analytics/UserTypeHandler.h"
#include "core/DataManager.h"
#include "core/PlayerPrefUtils.h"
#include "inventory/Inventory.h"
#include "services/Services.h"
#include "support/ConfiguredTest.h"
#include "support/OtherProgram.h"

#include <fmt/format.h>

#include <climits>

namespace Lumo
{
namespace
{

using Progress = ServicesTest;

// The score alone decides: three stars with an equal 1000 do not replace the result, while one
// star with 1200 does.
TEST_F(Progress, OnlyABetterScoreReplacesALevelsResult)
{
    struct Win
    {
        int stars, score;
        const char* stored;
    };
    // A score that is not a number counts as 0, so the first win of 1000 can replace this entry
    // and the level is not stuck with it.
    PlayerPrefUtils::SetString("SAVE_LEVEL_5", "3|junk");
    EXPECT_EQ(DataManager::GetHighestScoreByLevel(5), 0);
    for (const Win win : {Win{2, 1000, "2|1000"}, {3, 1000, "2|1000"}, {1, 1200, "1|1200"}})
    {
        DataManager::SaveLevelData(5, win.stars, win.score);
        EXPECT_EQ(PlayerPrefUtils::GetString("SAVE_LEVEL_5"), win.stored);
    }
    // The highest level only rises: 4 after 5 is ignored. The restart then shows that both the
    // level and the score were saved and not just held in memory.
    DataManager::SetHighestPlayedLevel(5);
    DataManager::SetHighestPlayedLevel(4);
    Restart();
    EXPECT_EQ(DataManager::GetHighestLevel(), 5);
    EXPECT_EQ(DataManager::GetHighestScoreByLevel(5), 1200);
}

// A number that some earlier version, another program or a hand stored in another form is still the player's.
TEST_F(Progress, AWholeNumberInAnyFormReadsAsThatNumber)
{
    struct Case
    {
        const char* stored;
        // The fallback given to GetInt below is also -1, so -1 here means that the stored form is
        // not a whole number. Numbers beyond the range of int are held at its ends instead.
        int read;
    };
    // As SQL: a text is quoted.
    const Case cases[] = {{"540", 540},
                          {"-3", -3},
                          {"'540'", 540},
                          {"' 12 '", 12},
                          {"'007'", 7},
                          {"40.0", 40},
                          {"'40.0'", 40},
                          {"'4e1'", 40},
                          {"2147483648", INT_MAX},
                          {"-2147483649", INT_MIN},
                          {"'99999999999'", INT_MAX},
                          {"1e300", INT_MAX},
                          {"40.5", -1},
                          {"'5.5'", -1},
                          {"'12abc'", -1},
                          {"''", -1},
                          {"'lots'", -1},
                          // A BLOB of the digits reads as the text of them does.
                          {"x'3430'", 40},
                          {"x'2d3132'", -12},
                          {"x'0102'", -1}};
    // While the game runs, no other program can write its settings.
    Services::Stop();
    {
        // The inner scope ends this program's hold on the database before the game starts again.
        OtherProgram other(profile.Path() + "/settings.db");
        for (std::size_t number = 0; number < std::size(cases); ++number)
            other.Run(fmt::format("INSERT INTO settings VALUES ('n{}', {})", number, cases[number].stored));
    }
    Restart();
    // The keys follow the order of the table, n0 for the first case and so on, so a new case needs
    // no key of its own.
    for (std::size_t number = 0; number < std::size(cases); ++number)
        EXPECT_EQ(PlayerPrefUtils::GetInt(fmt::format("n{}", number), -1), cases[number].read) << cases[number].stored;
}

// Each value is stored in an awkward form and then changed by the game, since a misread number
// would be saved back and lose the real one. The level 40.0 reads as 40, so playing 5 does not
// lower it, and '540.0' coins plus 50 make 590.
TEST_F(Progress, NoStoredFormOfANumberCostsTheProgressOrTheCoins)
{
    using enum InventoryItemType;
    Services::Stop();
    {
        OtherProgram other(profile.Path() + "/settings.db");
        other.Run("INSERT INTO settings VALUES ('SAVE_HIGHEST_LEVEL', 40.0), ('gold', '540.0'), "
                  "('booster_amount_rainbow', 2147483648), ('booster_amount_giraffe', -5)");
    }
    Restart();
    Inventory& inventory = Inventory::Instance();
    DataManager::SetHighestPlayedLevel(5);
    EXPECT_EQ(DataManager::GetHighestLevel(), 40);
    inventory.AddItem(Coin, 50);
    EXPECT_EQ(inventory.GetAmount(Coin), 590);
    // The stored amount is already above the range of int and reads as INT_MAX; adding 50 must
    // stay there and not overflow to a negative stock.
    inventory.AddItem(Rainbow, 50);
    EXPECT_EQ(inventory.GetAmount(Rainbow), INT_MAX);
    // A negative stock reads as 0, so adding 2 gives 2 and not -3. Taking away 7 stops at 0, and 0
    // is also what gets saved.
    EXPECT_EQ(inventory.GetAmount(Giraffe), 0);
    inventory.AddItem(Giraffe, 2);
    EXPECT_EQ(inventory.GetAmount(Giraffe), 2);
    inventory.AddItem(Giraffe, -7);
    EXPECT_EQ(PlayerPrefUtils::GetInt("booster_amount_giraffe"), 0);
}

// The first read keeps 7 in memory, so the later 9 goes unseen for the rest of the run. Choosing 3
// changes only the copy in memory, which is why 9 is still stored at the end.
TEST_F(Progress, TheStoredLevelIsReadOnceARunAndChoosingOneDoesNotStoreIt)
{
    PlayerPrefUtils::SetInt("current_lvl", 7);
    EXPECT_EQ(DataManager::SelectedLevel(), 7);
    PlayerPrefUtils::SetInt("current_lvl", 9);
    EXPECT_EQ(DataManager::SelectedLevel(), 7);
    DataManager::SetSelectedLevel(3);
    EXPECT_EQ(DataManager::SelectedLevel(), 3);
    EXPECT_EQ(PlayerPrefUtils::GetInt("current_lvl"), 9);
}

TEST_F(Progress, TheTargetTableCountsFromOneAndMayBeUnreadable)
{
    // Level n is entry n - 1 of the array, so level 2 finds the amount 6. Levels 0 and 3 fall
    // outside the two entries and give nothing.
    data.Write("levels_info.json", R"({"levels": [{}, {"targetType": 3, "targetAmount": 6}]})");
    DataManager::ConfigureLevelTargetDatas();
    EXPECT_EQ(DataManager::GetTargetDataByLevel(2)->targetAmount, 6);
    EXPECT_FALSE(DataManager::GetTargetDataByLevel(0));
    EXPECT_FALSE(DataManager::GetTargetDataByLevel(3));

    // Text that does not parse leaves no target to find, and configuring again with it does not
    // fail.
    data.Write("levels_info.json", "{");
    DataManager::ConfigureLevelTargetDatas();
    EXPECT_FALSE(DataManager::GetTargetDataByLevel(1));
}

TEST_F(Progress, TheInventoryHoldsWhatItCanAndNeverWrapsAround)
{
    using enum InventoryItemType;
    Inventory& inventory = Inventory::Instance();
    // An unknown id is paid as coins, so 10 and the 5 of "mystery" make 15 gold. The long aim is
    // saved under a key that differs from its id.
    inventory.AddItems(std::vector<InventoryReward>{{"coin", 10}, {"fire", 1}, {"extend_aim", 2}, {"mystery", 5}});
    EXPECT_EQ(PlayerPrefUtils::GetInt("gold"), 15);
    EXPECT_EQ(PlayerPrefUtils::GetInt("booster_amount_long_aim"), 2);
    EXPECT_EQ(inventory.GetAmount(Fire), 0);

    // Using 3 of the 2 in stock ends at 0 and not at -1.
    inventory.UseItem(ExtendAim, 3);
    EXPECT_EQ(inventory.GetAmount(ExtendAim), 0);
    inventory.AddItem(Coin, INT_MAX);
    EXPECT_EQ(inventory.GetAmount(Coin), INT_MAX);
}

TEST_F(Progress, EventsCarryTheirParametersInOrder)
{
    using namespace Analytics::AnalyticsHelper;
    // The events take the level, the mode, the days and the user type from DataManager and not
    // from their arguments, so these must be set before the first event is sent.
    DataManager::SetSelectedLevel(12);
    DataManager::SelectedLevelMode = LevelMode::TOURNAMENT;
    DataManager::DayBack = 4;
    DataManager::TimeSleep = 1;
    DataManager::UserType = -1;
    Win(20, 5000, 3, 61);
    BuyBooster("rainbow", 3, 21, "not_enough_coin");
    RemoveAds("remove_ad", "no_ads", 3);
    DailyGift(2, "3,1", "coin,swap_3");

    std::string sent;
    for (const AnalyticsEvent& event : events)
    {
        sent += "\n" + event.name + ":";
        // std::get throws if a value is held as anything but a string, so this also checks that
        // numbers are sent as text.
        for (const auto& [name, value] : event.parameters)
            sent += fmt::format(" {}={}", name, std::get<std::string>(value));
    }
    EXPECT_EQ(sent, R"(
game_complete: level=12 ball=20 score=5000 star=3 day_back=4 time_sleep=1 user_type=-1 time_play=61 mode=tourmanent
buy_booster: level=12 item=rainbow action=not_enough_coin number_item=3 number_coin=21 day_back=4 time_sleep=1 user_type=-1 mode=tourmanent
iap: level=12 type=remove_ad product_id=no_ads number=0 price=3 day_back=4 time_sleep=1 user_type=-1
daily_gift: day=2 number=3,1 item=coin,swap_3 day_back=4 time_sleep=1 user_type=-1)");
}

/// Level 1 has a group for each segment, with ten balls for each step; level 2 has none.
class Segment : public ConfiguredTest
{
protected:
    static constexpr auto IDENTIFICATION = "user_type_level_identification";

    // Level 2 stands before level 1 in the document, so a level has to be found by its number and
    // not by its place. A segment of -1 stands for a player who is not yet identified.
    void Begin(int segment, int identificationLevels = 3)
    {
        data.Write("Config/UserSegmentationConfig.json", R"({"user_segmentation": {"segment_config": [
            {"name": 1, "number_lose": 2, "number_win": 2}, {"name": 2, "number_lose": 2, "number_win": 2},
            {"name": 3, "number_lose": 2, "number_win": 2}, {"name": 4, "number_lose": 2, "number_win": 2}],
            "level_config": [{"level": 2}, {"level": 1, "segmentation": [{"id": 1, "ball_in_game": 10},
                {"id": 2, "ball_in_game": 20}, {"id": 3, "ball_in_game": 30}, {"id": 4, "ball_in_game": 40}]}],
            "number_level_identification": )" + std::to_string(identificationLevels) +
                                                             "}}");
        LoadConfiguration();
        DataManager::UserType = segment;
        DataManager::SelectedLevelMode = LevelMode::NORMAL;
    }
    /// 'L' is a loss, a digit a win in that group.
    static void Play(std::string_view results, int level = 1)
    {
        using State = UserTypeHandler::GameState;
        // The digit times ten is the ball count of that group: '2' gives 20 balls, which level 1
        // lists for group 2. Each result goes to a new handler, so a run of results cannot be kept
        // in the object itself.
        for (const char result : results)
            UserTypeHandler().HandleGameComplete(result == 'L' ? State::LOSE : State::WIN, level, (result - '0') * 10);
    }
};

TEST_F(Segment, IsIdentifiedFromTheFirstWins)
{
    // Three wins are needed. "2L1" saves two of them as "2|2,1,-1": the count, the groups in order
    // and -1 for the open place. The loss adds nothing, and the third win settles the segment.
    Begin(-1);
    Play("2L1");
    EXPECT_EQ(PlayerPrefUtils::GetString(IDENTIFICATION), "2|2,1,-1");
    EXPECT_EQ(DataManager::UserType, -1);
    Play("2");
    EXPECT_EQ(DataManager::UserType, 2);
    EXPECT_EQ(PlayerPrefUtils::GetInt("user_level"), 2);

    // Two groups that tie go to the higher one for 1 and 2 but to the lower one for 2 and 3.
    // Neither side always wins.
    EXPECT_EQ(UserTypeHandler::CalculateUserTypeFromMultipleTypes(std::vector{1, 2}), 2);
    EXPECT_EQ(UserTypeHandler::CalculateUserTypeFromMultipleTypes(std::vector{2, 3}), 2);
}

TEST_F(Segment, MovesOneStepAfterARunOfResults)
{
    struct Case
    {
        int from;
        const char* results;
        int to;
    };
    // Two losses in a row move up a group, to more balls; two wins in a row in groups below the
    // player's own move down one. A win in the own group breaks either run, as in "L3L" and "232".
    // Groups 1 and 4 are the ends, and "1111" from 3 takes two steps, to 2 and then to 1.
    for (const Case c : {Case{3, "LL", 4},
                         {3, "L3L", 3},
                         {4, "LLLL", 4},
                         {3, "12", 2},
                         {3, "232", 3},
                         {3, "2L2", 3},
                         {1, "1111", 1},
                         {3, "1111", 1}})
    {
        // The cases share one profile, so what the last one saved must go before the next begins.
        PlayerPrefUtils::DeleteAll();
        Begin(c.from);
        Play(c.results);
        EXPECT_EQ(DataManager::UserType, c.to) << c.from << " " << c.results;
    }
}

TEST_F(Segment, StaysPutWithoutRulesOrOutsideTheMainMap)
{
    // Four reasons to record nothing: no wins are asked for, level 2 has no groups, level 3 is not
    // listed, and the mode is not the normal one. Begin sets the normal mode, so the other mode
    // has to be chosen after it.
    Begin(-1, 0);
    Play("1");
    Begin(-1);
    Play("1", 2);
    Play("1", 3);
    DataManager::SelectedLevelMode = LevelMode::CLIMB_TREE;
    Play("1");
    EXPECT_FALSE(PlayerPrefUtils::HasKey(IDENTIFICATION));
}

TEST_F(Segment, AMalformedIdentificationReadsAsEmpty)
{
    Begin(-1);
    // The texts lack the groups, hold something that is no number, or count below zero. Each is
    // dropped whole, so one win in group 4 starts afresh with "1|4,-1,-1" and keeps no part of the
    // old text.
    for (const char* text : {"junk", "2", "x|1,1,1", "1|1,y", "-5|1,1,1", "||"})
    {
        PlayerPrefUtils::SetString(IDENTIFICATION, text);
        Play("4");
        EXPECT_EQ(PlayerPrefUtils::GetString(IDENTIFICATION), "1|4,-1,-1") << text;
    }
}

} // namespace
} // namespace Lumo
