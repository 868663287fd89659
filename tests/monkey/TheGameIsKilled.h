#pragma once

#include "core/Text.h"
#include "engine/core/Callback.h"
#include "engine/resources/Json.h"
#include "engine/resources/Resources.h"
#include "shell/Programs.h"
#include "shell/TempFolder.h"
#include "support/QuickWin.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <csignal>
#include <iostream>
#include <vector>

/// Kills of the driver's process in the middle of play, and what the launches after find.
namespace Lumo::Killed
{

inline constexpr int GOLD = 100;
inline constexpr int PRICE = 21;
inline constexpr int PACK = 3;
inline constexpr int LEVEL = 9001;
/// Kills that are sent while the game runs, and land where they may.
inline constexpr int RACES = 12;
/// The coins in a full piggy bank, and the level of the player who saved them.
inline constexpr int BANK = 8;
inline constexpr int SAVER = 5;
/// The driver's clock, when it starts.
inline constexpr double NOW = 1799064000;
/// A frame of the map.
inline constexpr double FRAME = 1. / 60;

/// What a player has saved up, and what the game still owes them.
struct Savings
{
    int gold = 0;
    std::string purchases;
    int bank = 0;
    /// Those of a bank whose event is over.
    int keptAside = 0;
    bool treeRenewed = false;
    bool owed = false;

    explicit Savings(const Json& saved)
        : gold(saved["gold"].Int()), purchases(saved["total_purchases_cost_and_count"].Text("0_0")),
          keptAside(saved["piggy_bank_kept_coins"].Int()),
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
        Invoke(beforeRestart);
        for (int launch = 0; launch < launches; ++launch)
            answers = RunShell(fmt::format("printf '{}get\\n' | {} {}", onRestart, driver, restartOptions)).output;
        const std::optional<std::string> ledger = Resources::ReadFile(profile.Path() + "/store.json");
        unconfirmed = ledger ? Json::Parse(*ledger)["undelivered"].Size() : 0;
        const std::size_t lastLine = answers.find_last_of('\n', answers.size() - 2);
        return Json::Parse(answers.substr(lastLine == std::string::npos ? 0 : lastLine + 1))["settings"];
    }

    /// The schedule of both events; the bank's runs for that long from the driver's start, or for ever, with a step
    /// that no test reaches.
    void Schedule(double bankSeconds = -1, int bankState = 1)
    {
        data.Write("Config/EventRemoteConfig.json", fmt::format(R"({{"event_config": [
            {{"name": "piggy_bank", "state": {2}, "priority": -1, "duration": {1}, "level_start": "{0}",
              "condition": [{{"time": "1000"}}]}},
            {{"name": "money_tree", "state": 1, "priority": -1, "duration": -1, "level_start": "{0}"}}]}})",
                                                                SAVER, bankSeconds, bankState));
    }

    /// A full piggy bank, and a money tree whose free days are over: both wait on the map to be bought.
    void SaveUp(double bankSeconds = -1)
    {
        Schedule(bankSeconds);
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
                .Set("active_events", fmt::format("piggy_bank:{0}_{0}_{1}_{3}_0_{2}_1|money_tree:{0}_{0}_{1}_-1_0_0_1",
                                                  SAVER, NOW, BANK, bankSeconds))
                .Set("save_activating_piggy_bank", R"({"refId":0,"id":[]})")
                .Set("save_activating_money_tree", tree.Dump());
        opening = fmt::format("set {}\nscene Map\nuntil scene Map", saved.Dump());
        // A second start, after the one that finds the purchase, must not grant it again.
        launches = 2;
    }

    TempFolder data;
    std::string opening = fmt::format("level {}\nuntil aiming", LEVEL);
    /// Each runs `onRestart` in the profile that the kill left, with these options of the driver's, after
    /// `beforeRestart`.
    int launches = 1;
    std::string restartOptions;
    Callback beforeRestart;
    /// What the store still keeps for the game after the last of them.
    int unconfirmed = 0;

    /// A bank bought in the last second of its event, and the game killed at each of these frames after Buy. Both
    /// starts after each come when the event is over, or once its record is switched off as well: the coins that it
    /// held must be paid once, whether the game had heard of the purchase before the kill or not.
    void KillAfterABankIsBoughtInTheLastSecondOfItsEvent(const std::vector<int>& frames)
    {
        const std::string atTheStore =
            "press Piggy Bank\nuntil popup Popup_PiggyBank\npress $1.99\nuntil text No money is charged\nwait 0.5";
        const std::string bought = atTheStore + "\npress Buy\nwait 2";
        // The simulated store's transaction ids begin with the moment of the charge, in milliseconds.
        const auto chargedAt = [](const Json& saved) {
            for (const auto& [key, value] : saved.Members())
                if (key.starts_with("paid_purchase_"))
                    return Text::ParseDouble(Text::Split(key.substr(key.find_last_of('_') + 1), '-').at(0))
                               .value_or(0) /
                           1000;
            return 0.;
        };
        SaveUp();
        const double buy = chargedAt(SettingsAfterKill(bought));
        ASSERT_GT(buy, NOW);
        // Every run reaches Buy at the same moment of the driver's clock; each start after the kill comes an hour on.
        const double bankSeconds = buy + 0.5 - NOW;
        SaveUp(bankSeconds);
        restartOptions = "--time 2027-01-04T13:00:00Z";
        const auto held = [&](const std::string& commands, bool switchedOff) {
            Schedule(bankSeconds);
            beforeRestart = [&] { Schedule(bankSeconds, switchedOff ? 0 : 1); };
            const Savings saved(SettingsAfterKill(commands, {}, "until text Play\n"));
            return std::tuple(saved.gold, saved.bank + saved.keptAside, saved.purchases, saved.owed);
        };

        EXPECT_EQ(held(atTheStore, false), std::tuple(GOLD, BANK, std::string("0_0"), false)) << "kept aside, unbought";
        for (const bool switchedOff : {false, true})
            for (const int frame : frames)
                EXPECT_EQ(held(fmt::format("{}\npress Buy\nwait {}", atTheStore, frame * FRAME), switchedOff),
                          std::tuple(GOLD + BANK, 0, std::string("2_1"), false))
                    << "killed " << frame << " frames after Buy" << (switchedOff ? ", and switched off" : "");
        Schedule(bankSeconds);
        beforeRestart = {};
        const double charged = chargedAt(SettingsAfterKill(bought));
        EXPECT_TRUE(charged < NOW + bankSeconds && charged > NOW + bankSeconds - 1) << "bought at " << charged;
        std::cout << 2 * frames.size() << " kills, each with two starts after it\n";
    }
};

} // namespace Lumo::Killed
