#include "core/Text.h"
#include "engine/resources/Resources.h"
#include "event_screens/EventScenario.h"
#include "map/chapters/MapController.h"
#include "services/Services.h"
#include "services/store/SimulatedStore.h"
#include "shop/InAppManager.h"

#include <optional>
#include <ostream>
#include <vector>

namespace Lumo
{
namespace
{

/// What a purchase can give, as the settings hold it.
struct Goods
{
    int coins = 0;
    int rainbows = 0;
    int treesRunning = 0;
    int treesRenewed = 0;

    static Goods In(const Json& settings)
    {
        const std::optional<Json> tree = Json::TryParse(settings["save_activating_money_tree"].Text());
        return {.coins = settings["gold"].Int(),
                .rainbows = settings["booster_amount_rainbow"].Int(),
                .treesRunning = settings["active_events"].Text().find("money_tree:") != std::string::npos,
                .treesRenewed = tree && (*tree)["unlockedPayMode"].Bool()};
    }
    Goods operator-(const Goods& before) const
    {
        return {coins - before.coins, rainbows - before.rainbows, treesRunning - before.treesRunning,
                treesRenewed - before.treesRenewed};
    }
    bool operator==(const Goods&) const = default;
};

[[maybe_unused]] void PrintTo(const Goods& goods, std::ostream* out)
{
    *out << goods.coins << " coins, " << goods.rainbows << " rainbows, " << goods.treesRunning << " trees running, "
         << goods.treesRenewed << " renewed";
}

/// A product, the popup that sells it, and what one purchase of it gives.
struct Product
{
    const char* id = "";
    const char* price = "";
    const char* button = "";
    const char* popup = "";
    Goods once;
};

/// The ways by which a purchase can reach its goods, each as the game takes it.
enum class Path
{
    /// Its popup is bought from, and waits for the store's approval.
    BuyerWaits,
    /// The store reports it, with no frame after.
    StoreReports,
    /// The map hands out what is still owed, as each visit does.
    MapDelivers,
    /// "Restore Purchases", during which the store reports it.
    Restore,
    /// The answers, and the rewards' flight.
    Frames
};

// Every path that can give a purchase, in many an order: its buyer's popup, the map, a restore, a bank's or a tree's
// popup, and the store reporting it again, also after a restart. Each purchase is given once, and counted once.
class GetsEachPurchaseOnce : public EventScenario
{
protected:
    GetsEachPurchaseOnce()
    {
        ShipSavings();
        // A tree that can be bought early with the product that also renews it; nothing counts as upcoming in a
        // schedule without a quest.
        Schedule({R"("name": "money_tree", "duration": -1, "level_start": "904", "unlock_product_id": "pack")",
                  R"("name": "level_rush", "priority": 1, "duration": 60, "level_start": "905",
                      "condition": [{"time": "3"}])"});
    }

    Goods Held() { return Goods::In(Do("get")["settings"]); }
    /// The purchases in the totals.
    int Counted()
    {
        const std::string totals = Setting("total_purchases_cost_and_count").Text("0_0");
        return Text::ParseInt(Text::Split(totals, '_').back()).value_or(-1);
    }
    SimulatedStore& Store() { return dynamic_cast<SimulatedStore&>(Services::Purchases()); }

    void Take(Path path, const Product& product, const std::string& transactionId)
    {
        switch (path)
        {
        case Path::BuyerWaits:
            OpenPopup(product.button, product.popup);
            Purchase(product.price);
            break;
        case Path::StoreReports:
            InAppManager::Instance().ProcessPurchase(product.id, transactionId);
            break;
        case Path::MapDelivers:
            MapController::instance->RefreshEvents();
            break;
        case Path::Restore:
            InAppManager::Instance().RestorePurchases();
            InAppManager::Instance().ProcessPurchase(product.id, transactionId);
            break;
        case Path::Frames:
            Do("wait 1");
            LetRewardsLand();
            DismissAll();
            break;
        }
    }

    /// As the settings are at the end of a start that visits the map.
    Json AtTheNextStart()
    {
        const std::vector<std::string> answers =
            Text::Split(Drive("scene Map\nuntil scene Map\nwait 3\nget",
                              fmt::format("--profile '{}' --data '{}' 2>/dev/null", profile.Path(), data.Path()))
                            .output,
                        '\n');
        return Json::Parse(answers.at(answers.size() - 2))["settings"];
    }
};

TEST_F(GetsEachPurchaseOnce, WhateverGivesItAndInWhateverOrder)
{
    using enum Path;
    const Product deal{"deal", DEAL, "Buy Coins", "IAP Shop Popup", {.coins = 50, .rainbows = 2}};
    // Bought early, and not renewed as well.
    const Product tree{"pack", PACK, "Upcoming Money Tree", "Popup_UpComingMoneyTree", {.treesRunning = 1}};
    struct Case
    {
        const char* order;
        const Product& product;
        std::vector<Path> paths;
    };
    const Case cases[] = {
        {"its popup answers, then the map, a restore and the store again",
         deal,
         {BuyerWaits, StoreReports, Frames, MapDelivers, Restore, StoreReports, Frames}},
        {"the map before the frame of its popup's answer", deal, {BuyerWaits, StoreReports, MapDelivers, Frames}},
        {"the store twice before any frame", deal, {BuyerWaits, StoreReports, StoreReports, MapDelivers, Frames}},
        {"a restore while its popup waits", deal, {BuyerWaits, Restore, StoreReports, Frames, MapDelivers, Frames}},
        {"no popup: the store, the map and a restore in one frame",
         deal,
         {StoreReports, MapDelivers, Restore, Frames, StoreReports, Frames}},
        // Its answer unlocks the tree and has the map hand out what is owed.
        {"a tree's popup, whose answer has the map deliver",
         tree,
         {BuyerWaits, StoreReports, Frames, MapDelivers, Restore, Frames}},
    };
    Store().defersPurchases = true;
    Store().restoresOnRequest = true;
    VisitMap();
    DismissAll();
    Json ledger = Json::NewArray();
    for (const auto& [order, product, paths] : cases)
    {
        const std::string transactionId = fmt::format("{}-{}", product.id, ledger.Size());
        const Goods before = Held();
        const int counted = Counted();
        for (const Path path : paths)
            Take(path, product, transactionId);
        EXPECT_EQ(Held() - before, product.once) << order;
        EXPECT_EQ(Counted() - counted, 1) << order;
        ledger.Add(Json().Set("id", transactionId).Set("product", product.id));
    }

    // A store that never heard of them reports them all again at every start.
    const Goods held = Held();
    const std::string totals = Setting("total_purchases_cost_and_count").Text();
    Quit();
    for (const char* start : {"first start", "second start"})
    {
        profile.Write("store.json", Json().Set("transactions", ledger.Size()).Set("undelivered", ledger).Dump());
        const Json settings = AtTheNextStart();
        EXPECT_EQ(Goods::In(settings), held) << start;
        EXPECT_EQ(settings["total_purchases_cost_and_count"].Text(), totals) << start;
        EXPECT_EQ(Json::Parse(*Resources::ReadFile(profile.Path() + "/store.json"))["undelivered"].Size(), 0)
            << start << ": the store is told that they are in hand";
    }
}

// Purchases given in earlier runs, the oldest of which the store reports again at a start: it hears that they are in
// hand, and cannot write that down. They are kept, however many there are, so that the next start, at which it reports
// them again, gives them no second time.
TEST_F(GetsEachPurchaseOnce, NorAfterTheOldestAreForgottenWhileTheStoreCannotWriteThatItWasTold)
{
    constexpr int GIVEN = 25;
    constexpr int REPORTED = 3;
    constexpr int GOLD = 100;
    Json saved = Json().Set("gold", GOLD);
    Json ledger = Json::NewArray();
    for (int paid = 1; paid <= GIVEN; ++paid)
    {
        const std::string transactionId = fmt::format("old-{}", paid);
        saved.Set("paid_purchase_" + transactionId,
                  Json().Set("product", "deal").Set("paid", paid).Set("granted", true).Dump());
        if (paid <= REPORTED)
            ledger.Add(Json().Set("id", transactionId).Set("product", "deal"));
    }
    Do(fmt::format("set {}", saved.Dump()));
    Quit();
    profile.Write("store.json", Json().Set("transactions", GIVEN).Set("undelivered", ledger).Dump());
    // Where the store writes its file anew, a folder that it cannot take away.
    profile.Write("store.json.new/kept", "");

    for (const char* start : {"first start", "second start"})
    {
        const Json settings = AtTheNextStart();
        EXPECT_EQ(settings["gold"].Int(), GOLD) << start;
        EXPECT_EQ(Json::Parse(*Resources::ReadFile(profile.Path() + "/store.json"))["undelivered"].Size(), REPORTED)
            << start << ": the store could not write what it was told";
        for (int paid = 1; paid <= REPORTED; ++paid)
            EXPECT_TRUE(settings.Has(fmt::format("paid_purchase_old-{}", paid))) << start << ", " << paid;
    }
}

} // namespace
} // namespace Lumo
