#include "core/Text.h"
#include "engine/resources/Json.h"
#include "engine/resources/Resources.h"
#include "shell/Programs.h"
#include "shell/TempFolder.h"
#include "support/QuickWin.h"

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
/// The coins in a full piggy bank, and the level of the player who saved them.
constexpr int BANK = 8;
constexpr int SAVER = 5;
/// The driver's clock, when it starts.
constexpr double NOW = 1799064000;
/// A frame of the map.
constexpr double FRAME = 1. / 60;

/// What a player has saved up, and what the game still owes them.
struct Savings
{
    int gold = 0;
    std::string purchases;
    int bank = 0;
    bool treeRenewed = false;
    bool owed = false;

    explicit Savings(const Json& saved)
        : gold(saved["gold"].Int()), purchases(saved["total_purchases_cost_and_count"].Text("0_0")),
          treeRenewed(Json::Parse(saved["save_activating_money_tree"].Text())["unlockedPayMode"].Bool())
    {
        for (const auto& [key, value] : saved.Members())
            owed = owed || (key.starts_with("paid_purchase_") && !Json::Parse(value.Text())["granted"].Bool());
        for (const std::string& event : Text::Split(saved["active_events"].Text(), '|'))
            if (event.starts_with("piggy_bank:"))
                bank = Text::ParseInt(Text::Split(event.substr(event.find(':') + 1), '_').at(5)).value_or(-1);
    }
};

/// Sends SIGKILL to the driver's process in the middle of play, and reads what the next launch finds.
class TheGameIsKilled : public testing::Test
{
protected:
    TheGameIsKilled()
    {
        WriteQuickWin(data, LEVEL);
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
        const std::optional<std::string> ledger = Resources::ReadFile(profile.Path() + "/store.json");
        unconfirmed = ledger ? Json::Parse(*ledger)["undelivered"].Size() : 0;
        const std::size_t lastLine = answers.find_last_of('\n', answers.size() - 2);
        return Json::Parse(answers.substr(lastLine == std::string::npos ? 0 : lastLine + 1))["settings"];
    }

    /// A full piggy bank, and a money tree whose free days are over: both wait on the map to be bought.
    void SaveUp()
    {
        data.Write("Config/EventRemoteConfig.json", fmt::format(R"({{"event_config": [
            {{"name": "piggy_bank", "state": 1, "priority": -1, "duration": -1, "level_start": "{0}"}},
            {{"name": "money_tree", "state": 1, "priority": -1, "duration": -1, "level_start": "{0}"}}]}})",
                                                                SAVER));
        data.Write("Config/PiggyBankConfig.json",
                   fmt::format(R"({{"piggy_bank": [{{"product_id": "piggy_bank", "reward": [{{"star": 1, "coin": 1}}],
                       "config": [{{"type": "fee", "capacity_coin": {}}}]}}]}})",
                               BANK));
        const Json tree = Json()
                              .Set("trailModeProgress", 3)
                              .Set("payModeProgress", 0)
                              .Set("startTime", NOW)
                              .Set("unlockedPayMode", false)
                              .Set("endedTrialMode", true)
                              .Set("package", Json().Set("refId", 1).Set("id", Json::NewArray()));
        const Json saved =
            Json()
                .Set("SAVE_HIGHEST_LEVEL", SAVER)
                .Set("active_events",
                     fmt::format("piggy_bank:{0}_{0}_{1}_-1_0_{2}_1|money_tree:{0}_{0}_{1}_-1_0_0_1", SAVER, NOW, BANK))
                .Set("save_activating_piggy_bank", R"({"refId":0,"id":[]})")
                .Set("save_activating_money_tree", tree.Dump());
        opening = fmt::format("set {}\nscene Map\nuntil scene Map", saved.Dump());
        // A second start, after the one that finds the purchase, must not grant it again.
        launches = 2;
    }

    TempFolder data;
    std::string opening = fmt::format("level {}\nuntil aiming", LEVEL);
    /// Each runs `onRestart` in the profile that the kill left.
    int launches = 1;
    /// What the store still keeps for the game after the last of them.
    int unconfirmed = 0;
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
    // Once Buy is pressed the money is gone: frame by frame, while the store charges, the game saves and gives the
    // coins, the store hears that it may forget them and writes that down, and the coins fly to the counter.
    std::vector<double> kills;
    for (int frame = 0; frame < 60; ++frame)
        kills.push_back(frame / 60.);
    kills.insert(kills.end(), {1.5, 2., 3.});
    for (const double seconds : kills)
    {
        EXPECT_EQ(held(SettingsAfterKill(fmt::format("{}\npress Buy\nwait {}", atTheStore, seconds), {}, home)),
                  std::pair(GOLD + BOUGHT, std::string("1_1")))
            << "killed " << seconds << " s after Buy";
        EXPECT_EQ(unconfirmed, 0) << "killed " << seconds << " s after Buy";
    }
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
    // The first kill comes before the level is played; the others after the bot has won it, while the leftover shots
    // fly and the win scene comes, by which time the win is saved with its bonus.
    for (double seconds = -1; seconds < 12; seconds += 0.75)
    {
        const std::string commands = seconds < 0 ? "wait 0.5" : fmt::format("autoplay\nwait {}", seconds);
        const Json saved = SettingsAfterKill(commands, "wait 0.75");
        const bool won = saved["SAVE_HIGHEST_LEVEL"].Int() == LEVEL;
        EXPECT_EQ(saved[fmt::format("SAVE_LEVEL_{}", LEVEL)].IsText(), won) << "after " << seconds;
        EXPECT_EQ(saved["gold"].Int(), GOLD) << "after " << seconds;
        EXPECT_EQ(won, seconds >= 0) << "after " << seconds;
        outcomes.insert(won);
    }
    EXPECT_EQ(outcomes.size(), 2u) << "some kills come before the win, and some after";
}

TEST_F(TheGameIsKilled, WhileAFullPiggyBankIsBrokenAndItsCoinsFly)
{
    SaveUp();
    const std::string atTheStore =
        "press Piggy Bank\nuntil popup Popup_PiggyBank\npress $1.99\nuntil text No money is charged\nwait 0.5";
    const std::string opened = "press Buy\nuntil popup Popup_BreakPiggyBank\npress Open";
    const auto held = [this](const std::string& commands) {
        const Savings saved(SettingsAfterKill(commands, {}, "until text Play\n"));
        return std::tuple(saved.gold, saved.bank, saved.purchases, saved.owed);
    };

    EXPECT_EQ(held(atTheStore), std::tuple(GOLD, BANK, std::string("0_0"), false));
    // Every frame from Buy until the bank is broken open, and every other frame of the coins' flight after that, which
    // only shows what has been credited.
    std::vector<std::string> kills;
    for (int frame = 0; frame < 60; ++frame)
        kills.push_back(fmt::format("{}\npress Buy\nwait {}", atTheStore, frame * FRAME));
    for (int frame = 0; frame < 4 * 60; frame += 2)
        kills.push_back(fmt::format("{}\n{}\nwait {}", atTheStore, opened, frame * FRAME));
    for (const std::string& kill : kills)
        EXPECT_EQ(held(kill), std::tuple(GOLD + BANK, 0, std::string("2_1"), false)) << kill;
}

TEST_F(TheGameIsKilled, WhileAMoneyTreeIsRenewed)
{
    SaveUp();
    const std::string atTheStore =
        "press Money Tree\nuntil popup Popup_MoneyTree\npress $2.99\nuntil text No money is charged\nwait 0.5";
    const auto held = [this](const std::string& commands) {
        const Savings saved(SettingsAfterKill(commands, {}, "until text Play\n"));
        return std::tuple(saved.treeRenewed, saved.purchases, saved.owed);
    };

    EXPECT_EQ(held(atTheStore), std::tuple(false, std::string("0_0"), false));
    for (const double seconds : {0., 2 * FRAME, 4 * FRAME, 6 * FRAME, 9 * FRAME, 0.25, 0.5, 1., 2.})
        EXPECT_EQ(held(fmt::format("{}\npress Buy\nwait {}", atTheStore, seconds)),
                  std::tuple(true, std::string("3_1"), false))
            << "killed " << seconds << " s after Buy";
}

} // namespace
} // namespace Lumo
