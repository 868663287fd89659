/*
 * Checks where the configuration records come from: the shipped texts, the copies saved on the
 * device or an answer from the service. Nearly every test changes only the price of the fire
 * combo, loads, and reads the price back to see which source won. Restarts show what was saved,
 * and a loopback server or a replaced service plays the remote side. Loading has to end in every
 * case, whether the service answers well, badly, late or never.
 */
#include "config/ConfigDocument.h"
#include "config/ConfigRecords.h"
#include "core/Const.h"
#include "core/PlayerPrefUtils.h"
#include "engine/core/Tasks.h"
#include "engine/core/Time.h"
#include "engine/resources/Json.h"
#include "engine/resources/Resources.h"
#include "services/Reachability.h"
#include "services/Services.h"
#include "services/remote_config/RemoteConfigService.h"
#include "support/ConfiguredTest.h"
#include "support/LoopbackServer.h"

namespace Lumo
{
namespace
{

/// Saving the documents and building the records, which follow the wait for the service.
constexpr float AFTERWARDS = 0.5f;
// The longest that loading waits for the service, in seconds.
constexpr float TIMEOUT = 10;
// No other text here uses this price, so reading 7 means that the records were built from the
// shipped text.
constexpr int SHIPPED_PRICE = 7;

// The document calls the price "coins", while the record that FirePrice reads calls it price.
std::string FirePricedAt(int coins)
{
    return R"({"buy_combo": [{"type": "fire", "coins": )" + std::to_string(coins) + "}]}";
}

class RemoteConfig : public ConfiguredTest
{
protected:
    // Written before any test loads, so that this text takes the place of the shipped one.
    RemoteConfig() { data.Write("Config/BuyComboConfig.json", FirePricedAt(SHIPPED_PRICE)); }

    // Gives -1 when the records have no fire combo, which no text here uses as a price.
    static int FirePrice()
    {
        const BuyComboData* fire = Config().RM_BuyComboConfigures().GetConfiguresByBoosterType("fire");
        return fire ? fire->price : -1;
    }
    // The address has to be in place before the restart, since the services are started anew
    // there.
    void RestartWith(const LoopbackServer& server)
    {
        data.Write("services.json", Json().Set("remote_config", Json().Set("address", server.Address())).Dump());
        Restart();
    }
    /// Runs frames, but no faster than the server answers.
    static bool RunWithServerUntil(const std::function<bool()>& condition)
    {
        return RunUntil([&] {
            Services::RemoteConfig().WaitWhileFetching(1);
            return condition();
        });
    }
    // A failed ASSERT leaves only this function, so the caller goes on to its own checks.
    static void LoadFromServer()
    {
        Config().Initialize();
        ASSERT_TRUE(RunWithServerUntil([] { return Config().HasInitialized(); }));
    }
    static double SecondsToLoad()
    {
        const double start = Time::RealNow();
        LoadConfiguration();
        return Time::RealNow() - start;
    }
};

TEST_F(RemoteConfig, AnOfflineFirstStartSavesTheShippedTexts)
{
    // Offline there is nothing to wait for: loading ends well before the time limit and no fetch
    // is even logged.
    Services::Network().SetOnline(false);
    EXPECT_LT(SecondsToLoad(), AFTERWARDS);
    EXPECT_EQ(FirePrice(), SHIPPED_PRICE);
    EXPECT_EQ(LogCount("Fetching data"), 0);

    // The saved texts are read in a new run, so they must have been stored and not just held in
    // memory.
    Restart();
    ASSERT_EQ(ConfigDocument::All().size(), 18u);
    for (const ConfigDocument& document : ConfigDocument::All())
        EXPECT_EQ(PlayerPrefUtils::GetString(document.savedKey), Resources::ReadText(document.ShippedResource()))
            << document.savedKey;
}

TEST_F(RemoteConfig, ASavedCopyBeatsTheShippedTextUntilTheServiceAnswers)
{
    PlayerPrefUtils::SetString(Const::RM_BUY_COMBO_CONFIG, FirePricedAt(3));
    Services::Network().SetOnline(false);
    LoadConfiguration();
    EXPECT_EQ(FirePrice(), 3);

    // The network is not switched off this time, so the service answers. This test gives it no
    // price of its own, and the shipped 7 replaces the saved 3.
    Restart();
    LoadConfiguration();
    EXPECT_EQ(FirePrice(), SHIPPED_PRICE);
}

TEST_F(RemoteConfig, LoadingTakesTheSameNumberOfFramesEveryTime)
{
    const double first = SecondsToLoad();
    for (int run = 0; run < 10; ++run)
    {
        Restart();
        // Time passes in whole frames, so a difference below half a frame means the same number of
        // frames.
        EXPECT_NEAR(SecondsToLoad(), first, FRAME / 2);
    }
}

TEST_F(RemoteConfig, AFetchedPriceIsUsedAndOutlivesAnOfflineRestart)
{
    // The service may send a document as a text inside a string (41) or as plain JSON (42); both
    // must work.
    for (const auto& [price, value] : {std::pair{41, Json(FirePricedAt(41))}, {42, Json::Parse(FirePricedAt(42))}})
    {
        LoopbackServer server;
        server.Answer(Json().Set("buy_combo", value).Dump());
        RestartWith(server);
        LoadFromServer();
        EXPECT_EQ(FirePrice(), price);
        EXPECT_FALSE(Config().RM_listProduct().empty()) << "what the server lacks comes from the shipped texts";

        Restart();
        // The server is still running, so the network is switched off to make sure that the price
        // can only come from the saved copy.
        Services::Network().SetOnline(false);
        LoadConfiguration();
        EXPECT_EQ(FirePrice(), price);
    }
}

TEST_F(RemoteConfig, NoBadAnswerSpoilsTheSavedCopy)
{
    // A good document with a price of 99. It is sent with too much padding or with an error
    // status, so that only the size or the status can be the reason to refuse it.
    const std::string offer = Json().Set("buy_combo", FirePricedAt(99)).Dump();
    const std::function<void(LoopbackServer&)> answers[] = {
        [](auto& server) { server.AnswerRaw("\x01\x02 not even HTTP"); },
        [](auto& server) { server.AnswerRaw(""); },
        [](auto& server) { server.Answer("<html>Sign in to this network</html>"); },
        [](auto& server) { server.Answer("[1, 2]"); },
        [](auto& server) { server.Answer(std::string(100'000, '[')); },
        [](auto& server) { server.Answer(R"({"buy_combo": ""})"); },
        [](auto& server) { server.Answer(R"({"buy_combo": "{\"buy_combo\": [{"})"); },
        [](auto& server) { server.Answer("", 302, "Location: file:///etc/passwd\r\n"); },
        [&](auto& server) { server.Answer(offer + std::string(5'000'000, ' ')); },
        [&](auto& server) { server.Answer(offer, 500); },
        [&](auto& server) { server.Answer(offer, 429, "Retry-After: 3600\r\n"); },
    };
    // Saved once and kept through all the restarts below. As 3 is not the shipped price, falling
    // back to the shipped text would show as 7.
    PlayerPrefUtils::SetString(Const::RM_BUY_COMBO_CONFIG, FirePricedAt(3));
    for (const auto& answer : answers)
    {
        SCOPED_TRACE(&answer - answers);
        LoopbackServer server;
        answer(server);
        RestartWith(server);
        const double start = Time::RealNow();
        LoadFromServer();
        // A bad answer ends the wait at once and does not use up the time limit.
        EXPECT_LT(Time::RealNow() - start, TIMEOUT);
        EXPECT_EQ(FirePrice(), 3);
    }
    // Only the last answer names a time to wait, 3600 seconds, so exactly one line tells of a
    // pause of an hour.
    EXPECT_EQ(LogCount("Fetch throttled until 2027-01-04 13:00"), 1);
}

TEST_F(RemoteConfig, ASilentServerHoldsLoadingUpForTenSecondsAndQuittingNotAtAll)
{
    // Takes the request but is never given an answer, so loading gives up after its full ten
    // seconds. The last restart then stops the services while that request is still open.
    const LoopbackServer server;
    RestartWith(server);
    EXPECT_NEAR(SecondsToLoad(), TIMEOUT, AFTERWARDS);
    EXPECT_EQ(FirePrice(), SHIPPED_PRICE);
    Restart();
}

TEST_F(RemoteConfig, ALateAnswerReplacesTheRecordsWholeAndLeavesTheOldOnesAlive)
{
    // A single event, so that the checks below can tell whether the active events were set up
    // again with the new records.
    data.Write("Config/EventRemoteConfig.json",
               R"({"event_config": [{"name": "save_babies", "state": 1, "priority": -1,
        "duration": -1, "level_start": "0", "condition": [{"time": 9}]}]})");
    LoopbackServer server;
    RestartWith(server);
    LoadConfiguration();
    // Taken before the answer arrives, as a screen that is open at that moment would do.
    const BuyComboData* held = Config().RM_BuyComboConfigures().GetConfiguresByBoosterType("fire");
    const std::size_t products = Config().RM_listProduct().size();

    server.Answer(Json().Set("buy_combo", FirePricedAt(42)).Dump());
    // The checks run at every poll and not just at the end, so no frame may see records that are
    // half built: the products and the active event have to be there before and after the price
    // changes to 42.
    EXPECT_TRUE(RunWithServerUntil([&] {
        EXPECT_TRUE(Config().HasInitialized());
        EXPECT_EQ(Config().RM_listProduct().size(), products);
        EXPECT_EQ(Config().EventConfigures().activeEvents.size(), 1u);
        return FirePrice() == 42;
    }));
    // Reading the old record must still be valid after the exchange and must show the old price.
    EXPECT_EQ(held->price, SHIPPED_PRICE);
}

TEST_F(RemoteConfig, LoadingEndsWhateverBecomesOfTheDependencyCheck)
{
    // Stands in for the service. Without a check it never calls back, and any fetch fails the
    // test, as none of the cases gets that far.
    struct Service : RemoteConfigService
    {
        void CheckDependencies(std::function<void(bool)> onChecked) override
        {
            if (check)
                Tasks::OnMainThread([onChecked, this] { onChecked(check()); });
        }
        void Fetch(std::vector<RemoteKey>, std::function<void(const FetchResult&)>) override { ADD_FAILURE(); }

        std::function<bool()> check;
    };
    // Reports success but takes the network away first, so the loss falls between the check and
    // the fetch.
    const auto loseNetwork = [] {
        Services::Network().SetOnline(false);
        return true;
    };
    // Only the check that never answers costs the full wait; a refusal or a lost network ends it
    // at once.
    const std::pair<std::function<bool()>, float> cases[] = {
        {nullptr, TIMEOUT}, {[] { return false; }, 0}, {loseNetwork, 0}};
    for (const auto& [check, wait] : cases)
    {
        Restart();
        auto service = std::make_unique<Service>();
        service->check = check;
        // Has to follow the restart, which would otherwise put the usual service back.
        Services::Use(std::move(service));
        EXPECT_NEAR(SecondsToLoad(), wait, AFTERWARDS);
        EXPECT_EQ(FirePrice(), SHIPPED_PRICE);
    }
}

TEST_F(RemoteConfig, ADocumentBrokenHalfwayKeepsWhatCameBefore)
{
    // The 17 is not an object and stops the reading there: the fire combo before it stays, and the
    // lightning after it is lost. The other documents are not affected, so the shop still has its
    // deals.
    data.Write("Config/BuyComboConfig.json",
               R"({"buy_combo": [{"type": "fire", "coins": 5}, 17, {"type": "lightning"}]})");
    LoadConfiguration();

    EXPECT_EQ(LogCount("Parse Error"), 1);
    EXPECT_EQ(LogCount("Parse Error buy_combo_config \n "), 1);
    EXPECT_EQ(Config().RM_BuyComboConfigures().configures.size(), 1u);
    EXPECT_EQ(FirePrice(), 5);
    EXPECT_FALSE(Config().ShopConfigures().configures.empty());
}

TEST_F(RemoteConfig, AMissingShippedTextIsLoggedAndLeftOut)
{
    const ConfigDocument missing{"saved", "remote", "NoSuchDocument"};
    // A text that is not there is logged and nothing is saved under its key, so no empty copy can
    // pass for a document later.
    missing.SaveShippedIfMissing();
    EXPECT_EQ(LogCount("NoSuchDocument is missing"), 1);
    EXPECT_FALSE(PlayerPrefUtils::HasKey("saved"));
}

} // namespace
} // namespace Lumo
