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

    /// As the file holds them, while the game runs.
    SettingValues OnDisk() const
    {
        return SettingsStore(std::make_unique<SettingsDatabase>(profile.Path() + "/settings.db")).All();
    }
    /// As the next start finds them.
    Json AtTheNextStart() const
    {
        const std::string answers = RunShell(fmt::format("printf 'until text Play\\nget\\n' | {} --profile '{}' "
                                                         "--data '{}' 2>/dev/null | tail -n 1",
                                                         BuiltProgram("lumo-drive"), profile.Path(), data.Path()))
                                        .output;
        return Json::Parse(answers)["settings"];
    }
    static int Granted(const std::string& paidPurchases)
    {
        int granted = 0;
        for (const Json& purchase : Json::Parse(paidPurchases).Items())
            granted += purchase["product"].Text() == "deal" && purchase["granted"].Bool();
        return granted;
    }
};

TEST_F(BuysWhenTheDiskIsFull, IsToldOnceAndOnceThereIsRoomHasEverythingExactlyOnce)
{
    Do(R"(set {"gold": 100})");
    VisitMap();
    const int rainbows = Rainbows();
    OpenPopup("Buy Coins", "IAP Shop Popup");
    BuyTheDeal();
    BackToTheShop();
    const std::string ledger = *Resources::ReadFile(profile.Path() + "/store.json");

    std::optional<FullDisk> full(std::in_place);
    BuyTheDeal();
    EXPECT_EQ(Gold(), 100 + 2 * COINS);
    Do(fmt::format("until popup {}", NOTICE));
    EXPECT_TRUE(Shows("cannot be saved"));
    LetRewardsLand();
    Do("press OK");
    Do("until popup Purchased Success Popup");
    BackToTheShop();
    BuyTheDeal();
    BackToTheShop();
    Do("wait 5");
    EXPECT_EQ(Popup(), "IAP Shop Popup") << "told once";
    EXPECT_EQ(Resources::ReadFile(profile.Path() + "/store.json"), ledger) << "the store's file is whole";
    full.reset();

    Do("wait 3");
    const SettingValues saved = OnDisk();
    EXPECT_EQ(std::get<int>(saved.at("gold")), 100 + 3 * COINS);
    EXPECT_EQ(std::get<int>(saved.at("booster_amount_rainbow")), rainbows + 3 * RAINBOWS);
    EXPECT_EQ(std::get<std::string>(saved.at("total_purchases_cost_and_count")), fmt::format("{}_3", 3 * PRICE));
    EXPECT_EQ(Granted(std::get<std::string>(saved.at("paid_purchases"))), 3);
    EXPECT_EQ(LogCount("Failed to save"), 1);

    Quit();
    for (int start = 0; start < 2; ++start)
    {
        const Json next = AtTheNextStart();
        EXPECT_EQ(next["gold"].Int(), 100 + 3 * COINS) << "start " << start;
        EXPECT_EQ(Granted(next["paid_purchases"].Text()), 3) << "start " << start;
    }
}

} // namespace
} // namespace Lumo
