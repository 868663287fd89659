#include "engine/resources/Json.h"
#include "engine/resources/Resources.h"
#include "services/settings/SettingsDatabase.h"
#include "services/settings/SettingsStore.h"
#include "shell/Programs.h"
#include "shop_screens/ShopScenario.h"
#include "support/FullDisk.h"

#include <optional>

namespace Lumo
{
namespace
{

constexpr auto NOTICE = "Cannot Save Popup";
/// What the deal gives, and what it costs.
constexpr int COINS = 50;
constexpr int RAINBOWS = 2;
constexpr int PRICE = 3;

class BuysWhenTheDiskIsFull : public ShopScenario
{
protected:
    void BuyTheDeal()
    {
        Purchase(DEAL);
        Do("until popup Purchased Success Popup");
    }
    void BackToTheShop()
    {
        LetRewardsLand();
        OpenPopup("OK", "IAP Shop Popup");
    }
    /// With 100 coins, one deal bought and the shop open again.
    void BuyOneDeal()
    {
        Do(R"(set {"gold": 100})");
        VisitMap();
        OpenPopup("Buy Coins", "IAP Shop Popup");
        BuyTheDeal();
        BackToTheShop();
    }

    std::string SettingsFile() const { return profile.Path() + "/settings.db"; }
    std::string Ledger() const { return *Resources::ReadFile(profile.Path() + "/store.json"); }
    /// Charged by the store, and not yet confirmed to it.
    int Unconfirmed() const { return Json::Parse(Ledger())["undelivered"].Size(); }

    /// As the file holds them, while the game runs.
    Json OnDisk() const
    {
        Json settings = Json::NewObject();
        const SettingsStore store(std::make_unique<SettingsDatabase>(SettingsFile()));
        for (const auto& [key, value] : store.All())
            std::visit([&settings, &key](const auto& held) { settings.Set(key, held); }, value);
        return settings;
    }
    /// As the next start finds them.
    Json AtTheNextStart() const
    {
        const std::string answers = RunShell(fmt::format("printf 'until text Play\\nwait 1\\nget\\n' | {} --profile "
                                                         "'{}' --data '{}' 2>/dev/null | tail -n 1",
                                                         BuiltProgram("lumo-drive"), profile.Path(), data.Path()))
                                        .output;
        return Json::Parse(answers)["settings"];
    }
    static int Granted(const Json& settings)
    {
        int granted = 0;
        for (const auto& [key, value] : settings.Members())
            if (key.starts_with("paid_purchase_"))
            {
                const Json purchase = Json::Parse(value.Text());
                granted += purchase["product"].Text() == "deal" && purchase["granted"].Bool();
            }
        return granted;
    }
    /// Two deals, each once, and nothing that the store still waits for.
    void ExpectTwoDeals(const Json& saved, std::string_view when)
    {
        EXPECT_EQ(saved["gold"].Int(), 100 + 2 * COINS) << when;
        EXPECT_EQ(saved["total_purchases_cost_and_count"].Text(), fmt::format("{}_2", 2 * PRICE)) << when;
        EXPECT_EQ(Granted(saved), 2) << when;
        EXPECT_EQ(Unconfirmed(), 0) << when;
    }
};

TEST_F(BuysWhenTheDiskIsFull, IsChargedNothingAndOnceThereIsRoomHasEverythingExactlyOnce)
{
    BuyOneDeal();
    const int rainbows = Rainbows();
    const std::string ledger = Ledger();
    {
        const FullDisk full;
        Purchase(DEAL);
        Do("until popup Purchased Failed Popup");
        EXPECT_EQ(Gold(), 100 + COINS);
        EXPECT_EQ(Ledger(), ledger) << "the store's file is whole, and holds no charge";
    }
    EXPECT_EQ(LogCount("PaymentNotRecorded"), 1);
    OpenPopup("OK", "IAP Shop Popup");
    EXPECT_TRUE(ShowsExactly("Retry"));

    Purchase("Retry");
    Do("until popup Purchased Success Popup");
    BackToTheShop();
    Do("wait 3");
    ExpectTwoDeals(OnDisk(), "while it runs");
    EXPECT_EQ(Rainbows(), rainbows + RAINBOWS);
    Quit();
    for (const char* start : {"first start", "second start"})
        ExpectTwoDeals(AtTheNextStart(), start);
}

/// The disk has room for the store's small file, and none for a page of the settings: the store charges, and the game
/// cannot save what it was paid. (Another program cannot hold the settings while the game runs.)
class BuysWhileTheSettingsCannotBeWritten : public BuysWhenTheDiskIsFull
{
protected:
    static constexpr rlim_t ROOM = 2048;

    void BuyWithoutRoom(std::optional<FullDisk>& nearlyFull)
    {
        BuyOneDeal();
        nearlyFull.emplace(ROOM);
        BuyTheDeal();
        EXPECT_EQ(Gold(), 100 + 2 * COINS) << "the goods come at once";
        Do(fmt::format("until popup {}", NOTICE));
        EXPECT_TRUE(Shows("cannot be saved"));
        LetRewardsLand();
        Do("press OK");
        Do("until popup Purchased Success Popup");
        BackToTheShop();
        Do("wait 3");
        EXPECT_EQ(Popup(), "IAP Shop Popup") << "told once";
        EXPECT_EQ(Unconfirmed(), 1) << "the store keeps it until it is saved";
    }
};

TEST_F(BuysWhileTheSettingsCannotBeWritten, TheStoreKeepsThePurchaseUntilThereIsRoom)
{
    std::optional<FullDisk> nearlyFull;
    BuyWithoutRoom(nearlyFull);
    nearlyFull.reset();
    Do("wait 3");
    ExpectTwoDeals(OnDisk(), "while it runs");
    Quit();
    for (const char* start : {"first start", "second start"})
        ExpectTwoDeals(AtTheNextStart(), start);
}

// What the game gave is lost with it, and what the store kept is given again, once.
TEST_F(BuysWhileTheSettingsCannotBeWritten, AndTheGameEndsTheNextStartHasThePurchaseOnce)
{
    std::optional<FullDisk> nearlyFull;
    BuyWithoutRoom(nearlyFull);
    Quit();
    nearlyFull.reset();
    EXPECT_EQ(OnDisk()["gold"].Int(), 100 + COINS);
    for (const char* start : {"first start", "second start"})
        ExpectTwoDeals(AtTheNextStart(), start);
}

} // namespace
} // namespace Lumo
