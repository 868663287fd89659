#include "board/rules/LevelJsonParser.h"
#include "engine/platform/Application.h"
#include "engine/resources/Json.h"
#include "levels/LevelText.h"
#include "support/Programs.h"
#include "support/TempFolder.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <csignal>
#include <set>

namespace Lumo
{
namespace
{

constexpr int GOLD = 100;
constexpr int PRICE = 21;
constexpr int PACK = 3;
constexpr int LEVEL = 9001;
/// Kills that are sent while the game runs, and land where they may.
constexpr int RACES = 12;

/// Sends SIGKILL to the driver's process in the middle of play, and reads what the next launch finds.
class TheGameIsKilled : public testing::Test
{
protected:
    TheGameIsKilled()
    {
        Application::MountResources();
        LevelData level = LevelText::Read(". . . . R R R . . . .\n. . . . Rs R . . . .");
        level.availableBallAmount = 3;
        level.targetBallAmount = 1;
        data.Write(fmt::format("Levels/level_{}.json", LEVEL), LevelJsonParser::WriteLevel(level));
        data.Write("Config/IAPScriptConfig.json", "{}");
        data.Write(
            "Config/BuyBoosterConfig.json",
            fmt::format(R"({{"buy_booster": [{{"type": "rainbow", "items": [{{"number": {}, "coins": {}}}]}}]}})", PACK,
                        PRICE));
    }

    /// The kill follows the answer to the last of `commands`, while the game runs on through `meanwhile`. The settings
    /// are read at the end of the last of the `launches` that follow.
    Json SettingsAfterKill(const std::string& commands, const std::string& meanwhile = {},
                           const std::string& onRestart = {})
    {
        const TempFolder profile;
        const std::string driver =
            fmt::format("{} --profile '{}' --data '{}'", BuiltProgram("lumo-drive"), profile.Path(), data.Path());
        const std::string script = fmt::format(R"(set {{"gold": {}, "booster_amount_rainbow": 0}})"
                                               "\n{}\n{}\n",
                                               GOLD, opening, commands);
        profile.Write("commands", script + meanwhile + "\n");

        // The shell holds both pipes open, so that the game neither quits by itself nor loses its listener.
        const ProgramResult killed = RunShell(fmt::format(R"(exec 2>/dev/null; cd '{}' && mkfifo in out
            {} <in >out & exec 3>in 4<out
            cat commands >&3; head -n {} <&4; kill -KILL $!; wait $!)",
                                                          profile.Path(), driver, std::ranges::count(script, '\n')));
        EXPECT_EQ(killed.status, 128 + SIGKILL);
        EXPECT_EQ(killed.output.find("\"error\""), std::string::npos) << killed.output;
        std::string answers;
        for (int launch = 0; launch < launches; ++launch)
            answers = RunShell(fmt::format("printf '{}get\\n' | {}", onRestart, driver)).output;
        const std::size_t lastLine = answers.find_last_of('\n', answers.size() - 2);
        return Json::Parse(answers.substr(lastLine == std::string::npos ? 0 : lastLine + 1))["settings"];
    }

    TempFolder data;
    std::string opening = fmt::format("level {}\nuntil aiming", LEVEL);
    /// Each runs `onRestart` in the profile that the kill left.
    int launches = 1;
};

TEST_F(TheGameIsKilled, WhileABoosterIsBought)
{
    const std::string atTheShop = "press rainbow\nuntil popup Popup_BuyBooster";
    const std::string purchase = "press Buy Pack 1";
    std::set<int> purses;
    const auto expectFairDeal = [&](const Json& saved) {
        // One of the pack is loaded at once.
        const std::pair held(saved["gold"].Int(), saved["booster_amount_rainbow"].Int());
        EXPECT_THAT(held, testing::AnyOf(std::pair(GOLD, 0), std::pair(GOLD - PRICE, PACK - 1)));
        purses.insert(held.first);
    };

    expectFairDeal(SettingsAfterKill(atTheShop));
    for (int race = 0; race < RACES; ++race)
        expectFairDeal(SettingsAfterKill(atTheShop, fmt::format("wait {}\n{}\nwait 5", race * 0.05, purchase)));
    for (const double seconds : {0., 0.2, 0.5, 2.})
        expectFairDeal(SettingsAfterKill(fmt::format("{}\n{}\nwait {}", atTheShop, purchase, seconds)));
    EXPECT_EQ(purses.size(), 2u) << "some kills come before the purchase, and some after";
}

TEST_F(TheGameIsKilled, WhileCoinsAreBoughtWithMoney)
{
    constexpr int BOUGHT = 20; // The first deal of the shop.
    opening = "scene Map\nuntil scene Map\npress Buy Coins\nuntil popup IAP Shop Popup";
    // A second start, after the one that finds the purchase, must not grant it again.
    launches = 2;
    const std::string home = "until text Play\n";
    const std::string atTheStore = "press $0.99\nuntil text No money is charged\nwait 0.5";
    const auto held = [](const Json& saved) {
        return std::pair(saved["gold"].Int(), saved["total_purchases_cost_and_count"].Text("0_0"));
    };

    EXPECT_EQ(held(SettingsAfterKill(atTheStore, {}, home)), std::pair(GOLD, std::string("0_0")));
    // Once Buy is pressed the money is gone: frame by frame, while the store confirms, the coins are granted, and
    // they fly to the counter.
    std::vector<double> kills;
    for (int frame = 0; frame < 30; ++frame)
        kills.push_back(frame / 60.);
    kills.insert(kills.end(), {1., 1.5, 2., 3.});
    for (const double seconds : kills)
        EXPECT_EQ(held(SettingsAfterKill(fmt::format("{}\npress Buy\nwait {}", atTheStore, seconds), {}, home)),
                  std::pair(GOLD + BOUGHT, std::string("1_1")))
            << "killed " << seconds << " s after Buy";
}

// Not killed: the simulated store's own file of transactions is lost between two runs, and it counts them afresh.
TEST_F(TheGameIsKilled, OrItsStoreForgetsItsTransactionsAndStillEveryPurchaseIsGranted)
{
    constexpr int BOUGHT = 20;
    const TempFolder profile;
    const std::string driver =
        fmt::format("{} --profile '{}' --data '{}'", BuiltProgram("lumo-drive"), profile.Path(), data.Path());
    const std::string purchase = "scene Map\nuntil scene Map\npress Buy Coins\nuntil popup IAP Shop Popup\n"
                                 "press $0.99\nuntil text No money is charged\nwait 0.5\npress Buy\nwait 4\nget\n";
    const auto buy = [&](std::string_view first, std::string_view time) {
        const std::string answers =
            RunShell(fmt::format("printf '{}{}' | {} --time {}", first, purchase, driver, time)).output;
        const std::size_t lastLine = answers.find_last_of('\n', answers.size() - 2);
        return Json::Parse(answers.substr(lastLine + 1))["settings"]["gold"].Int();
    };

    EXPECT_EQ(buy(fmt::format("set {{\"gold\": {}}}\n", GOLD), "2027-01-04T12:00:00Z"), GOLD + BOUGHT);
    profile.Write("store.json", "{ not what it wrote");
    // Half an hour on, so that no new day's gift comes between the player and the shop.
    EXPECT_EQ(buy("", "2027-01-04T12:30:00Z"), GOLD + 2 * BOUGHT);
}

TEST_F(TheGameIsKilled, WhileALevelIsWon)
{
    std::set<bool> outcomes;
    for (double seconds = 0; seconds < 12; seconds += 0.75)
    {
        const Json saved = SettingsAfterKill(fmt::format("autoplay\nwait {}", seconds), "wait 0.75");
        const bool won = saved["SAVE_HIGHEST_LEVEL"].Int() == LEVEL;
        EXPECT_EQ(saved[fmt::format("SAVE_LEVEL_{}", LEVEL)].IsText(), won) << "after " << seconds;
        EXPECT_EQ(saved["gold"].Int(), GOLD) << "after " << seconds;
        outcomes.insert(won);
    }
    EXPECT_EQ(outcomes.size(), 2u) << "some kills come before the win is saved, and some after";
}

} // namespace
} // namespace Lumo
