#include "core/Text.h"
#include "engine/resources/Resources.h"
#include "event_screens/EventScenario.h"
#include "services/Services.h"
#include "services/store/SimulatedStore.h"
#include "shell/TempFolder.h"
#include "shop/InAppManager.h"

#include <ostream>
#include <vector>

namespace Lumo
{
namespace
{

/// The coins that the bank holds when each case begins.
constexpr int BANK = 8;

/// What a purchase can give, as the settings hold it.
struct Held
{
    int coins = 0;
    int rainbows = 0;
    int giraffes = 0;
    int adsRemoved = 0;
    /// In the bank, or kept aside from one whose event is over.
    int banked = 0;
    int treesRenewed = 0;
    /// Purchases counted in the totals.
    int counted = 0;

    static Held In(const Json& settings)
    {
        Held held{
            .coins = settings["gold"].Int(),
            .rainbows = settings["booster_amount_rainbow"].Int(),
            .giraffes = settings["booster_amount_giraffe"].Int(),
            .adsRemoved = settings["PLAYER_REMOVED_ADS"].Int(),
            .banked = settings["piggy_bank_kept_coins"].Int(),
            .treesRenewed = Json::Parse(settings["save_activating_money_tree"].Text("{}"))["unlockedPayMode"].Bool(),
            .counted = Text::ParseInt(Text::Split(settings["total_purchases_cost_and_count"].Text("0_0"), '_').back())
                           .value_or(-1)};
        for (const std::string& event : Text::Split(settings["active_events"].Text(), '|'))
            if (event.starts_with("piggy_bank:"))
                held.banked += Text::ParseInt(Text::Split(event, '_').at(6)).value_or(-1);
        return held;
    }
    Held operator-(const Held& before) const
    {
        return {coins - before.coins,           rainbows - before.rainbows, giraffes - before.giraffes,
                adsRemoved - before.adsRemoved, banked - before.banked,     treesRenewed - before.treesRenewed,
                counted - before.counted};
    }
    bool operator==(const Held&) const = default;
};

[[maybe_unused]] void PrintTo(const Held& held, std::ostream* out)
{
    *out << held.coins << " coins, " << held.rainbows << " rainbows, " << held.giraffes << " giraffes, "
         << held.adsRemoved << " ads removed, " << held.banked << " banked, " << held.treesRenewed << " trees renewed, "
         << held.counted << " counted";
}

/// A product, the popup that sells it, if a player can open one at any time, and what one purchase of it gives.
struct Product
{
    const char* id = "";
    const char* price = "";
    std::vector<std::pair<const char*, const char*>> popup;
    Held once;
};

/// Each kind of product, bought by every way there is.
class GetsWhatItPaidFor : public EventScenario
{
protected:
    GetsWhatItPaidFor()
    {
        data.Write("Config/Product_Ids.json", R"({"product_id": [
            {"id": "coins", "product_type": "consumable", "money": 1},
            {"id": "pack", "product_type": "consumable", "money": 2},
            {"id": "boosters", "product_type": "consumable", "money": 3},
            {"id": "remove_ads", "product_type": "non-consumable", "money": 4},
            {"id": "bank", "product_type": "consumable", "money": 5},
            {"id": "tree", "product_type": "consumable", "money": 6}]})");
        data.Write("Config/IAPShopConfig.json", R"({"iap_config": [{"ordinal_number": 1, "type": "bundle",
            "title": "Handful", "product_id": "coins",
            "items": [{"type": "coin", "number": 40}, {"type": "unlimited_live_duration", "number": 24}]}]})");
        data.Write("Config/IAPPacksConfig.json", R"({"iap_product_config": [
            {"type": "out_of_coin", "packs": [{"ref_id": 1, "product_id": "pack",
              "items": [{"type": "coin", "number": 45}], "bonus": [{"type": "giraffe", "number": 1}]}]},
            {"type": "out_of_booster", "packs": [{"ref_id": 1, "product_id": "boosters",
              "items": [{"type": "rainbow", "number": 3}]}]},
            {"type": "remove_ad", "packs": [{"ref_id": 1, "product_id": "remove_ads"}]},
            {"type": "renew_money_tree", "packs": [{"ref_id": 1, "product_id": "tree"}]},
            {"type": "collect_piggy_bank", "packs": [{"ref_id": 1, "product_id": "bank"}]}]})");
        data.Write("Config/MoneyTreeConfig.json", R"({"money_tree": [{"ref_id": 1, "product_id": "tree", "config": [
            {"type": "trial", "day": 2, "reward": [{"type": "coin", "number": 4}]},
            {"type": "fee", "day": 9, "reward": [{"type": "coin", "number": 11}]}]}]})");
        data.Write("Config/PiggyBankConfig.json", R"({"piggy_bank": [{"product_id": "bank",
            "config": [{"type": "fee", "capacity_coin": 8}], "reward": [{"star": 1, "coin": 5}]}]})");
        Schedule({R"("name": "piggy_bank", "duration": -1, "level_start": "900")",
                  R"("name": "money_tree", "duration": -1, "level_start": "900")"});
    }

    SimulatedStore& Store() { return dynamic_cast<SimulatedStore&>(Services::Purchases()); }
    Held Now() { return Held::In(Do("get")["settings"]); }

    /// A bank of 8 coins, a tree whose free days are over, and the ads on.
    static Json Savings()
    {
        const Json tree = Json()
                              .Set("trailModeProgress", 2)
                              .Set("payModeProgress", 0)
                              .Set("startTime", START - 3 * DAY)
                              .Set("unlockedPayMode", false)
                              .Set("endedTrialMode", true)
                              .Set("package", Json().Set("refId", 1).Set("id", Json::NewArray()));
        return Json()
            .Set("active_events",
                 fmt::format("piggy_bank:{0}_{0}_{1}_-1_0_{2}_1|money_tree:{0}_{0}_{1}_-1_0_0_1", WON, START, BANK))
            .Set("save_activating_piggy_bank", R"({"refId":0,"id":[]})")
            .Set("save_activating_money_tree", tree.Dump())
            .Set("PLAYER_REMOVED_ADS", Json());
    }
    /// As the map finds them.
    void SaveUp()
    {
        Do(fmt::format("set {}", Savings().Dump()));
        VisitMap();
        DismissAll();
    }
    /// As a start finds them that is given `first` and visits the map, in a profile of its own.
    Json AtAStart(const TempFolder& home, std::string_view first = {})
    {
        const std::vector<std::string> answers =
            Text::Split(Drive(fmt::format("{}scene Map\nuntil scene Map\nwait 3\nget", first),
                              fmt::format("--profile '{}' --data '{}' 2>/dev/null", home.Path(), data.Path()))
                            .output,
                        '\n');
        return Json::Parse(answers.at(answers.size() - 2))["settings"];
    }

    /// The driver's clock, when it starts.
    static constexpr double START = 1799064000;

    void OpenItsPopup(const Product& product)
    {
        for (const auto& [button, popup] : product.popup)
            OpenPopup(button, popup);
    }
    void Land()
    {
        Do("wait 1");
        LetRewardsLand();
        DismissAll();
    }
};

TEST_F(GetsWhatItPaidFor, EachKindOfProductByEveryWayOnceAndExactlyWhatWasBought)
{
    // The offer packs are shown by the map when their offer is due; a purchase of theirs that no popup waits for is
    // given the same.
    const Product products[] = {
        {"coins", "$0.99", {{"Buy Coins", "IAP Shop Popup"}}, {.coins = 40}},
        {"pack", "", {}, {.coins = 45, .giraffes = 1}},
        {"boosters", "", {}, {.rainbows = 3}},
        {"remove_ads", "$3.99", {{"Settings", "Popup_Settings"}, {"Remove Ads", "Popup_RemoveAds"}}, {.adsRemoved = 1}},
        {"bank", "$4.99", {{"Piggy Bank", "Popup_PiggyBank"}}, {.coins = BANK, .banked = -BANK}},
        {"tree", "$5.99", {{"Money Tree", "Popup_MoneyTree"}}, {.treesRenewed = 1}},
    };
    enum class Path
    {
        PopupOpen,
        NoPopup,
        /// Approved once its popup has gone.
        LateApproval
    };
    constexpr const char* PATHS[] = {"with its popup open", "with no popup", "approved late"};
    int transaction = 0;
    for (const Product& product : products)
    {
        Held once = product.once;
        once.counted = 1;
        for (const Path path : {Path::PopupOpen, Path::NoPopup, Path::LateApproval})
        {
            if (path != Path::NoPopup && product.popup.empty())
                continue;
            SaveUp();
            const Held before = Now();
            Store().defersPurchases = path == Path::LateApproval;
            if (path == Path::NoPopup)
                InAppManager::Instance().ProcessPurchase(product.id, fmt::format("reported-{}", ++transaction));
            else
            {
                OpenItsPopup(product);
                Purchase(product.price);
            }
            if (path == Path::LateApproval)
            {
                DismissAll();
                Store().ApproveDeferred();
            }
            Land();
            EXPECT_EQ(Now() - before, once) << product.id << ", " << PATHS[int(path)];
        }
    }
    Quit();

    // Paid for, and the game killed before it heard of it: the store reports it at the next start, and again at the
    // one after, which gives nothing more.
    for (const Product& product : products)
    {
        Held once = product.once;
        once.counted = 1;
        const std::string seed = fmt::format("set {}\n", Savings().Dump());
        const TempFolder untouched;
        const Held before = Held::In(AtAStart(untouched, seed));
        const TempFolder home;
        home.Write("store.json",
                   Json()
                       .Set("transactions", 1)
                       .Set("undelivered", Json::NewArray().Add(Json().Set("id", "unheard").Set("product", product.id)))
                       .Dump());
        const Held first = Held::In(AtAStart(home, seed));
        EXPECT_EQ(first - before, once) << product.id << ", after a restart";
        EXPECT_EQ(Held::In(AtAStart(home)), first) << product.id << ", after a second restart";
    }
}

// A bank or a tree whose event has ended or been switched off, or whose package is gone from the configuration, when
// the game learns of its purchase, or gives the goods of one that it had written down: a start after the kill pays
// the coins that the bank held, once, and renews the tree once.
TEST_F(GetsWhatItPaidFor, FromABankOrATreeWhoseEventIsOverOrWhosePackageIsGone)
{
    const Product bank{"bank", "", {}, {.coins = BANK, .banked = -BANK}};
    const Product tree{"tree", "", {}, {.treesRenewed = 1}};
    enum class Fate
    {
        Ended,
        SwitchedOff,
        LostItsPackage
    };
    constexpr const char* FATES[] = {"whose event has ended", "whose event is switched off", "that lost its package"};
    const auto schedule = [this](bool bankOn, bool treeOn) {
        Schedule(
            {fmt::format(R"("name": "piggy_bank", "duration": -1, "level_start": "{}", "state": {})", WON, int(bankOn)),
             fmt::format(R"("name": "money_tree", "duration": -1, "level_start": "{}", "state": {})", WON,
                         int(treeOn))});
    };
    const std::string bankPackage = *Resources::ReadFile(data.Path() + "/Config/PiggyBankConfig.json");
    const std::string treePackage = *Resources::ReadFile(data.Path() + "/Config/MoneyTreeConfig.json");
    for (const Product* product : {&bank, &tree})
        for (const Fate fate : {Fate::Ended, Fate::SwitchedOff, Fate::LostItsPackage})
            for (const bool heard : {true, false})
            {
                const bool isBank = product == &bank;
                Json saved = Savings();
                if (fate == Fate::Ended)
                    saved.Set("active_events",
                              isBank ? fmt::format("piggy_bank:{0}_{0}_{1}_60_0_{2}_1|money_tree:{0}_{0}_{3}_-1_0_0_1",
                                                   WON, START - DAY, BANK, START)
                                     : fmt::format("piggy_bank:{0}_{0}_{1}_-1_0_{2}_1|money_tree:{0}_{0}_{3}_60_0_0_1",
                                                   WON, START, BANK, START - DAY));
                schedule(!(isBank && fate == Fate::SwitchedOff), !(!isBank && fate == Fate::SwitchedOff));
                // The saved package had no triggers; the configuration's has one now.
                const std::string_view trigger =
                    R"("action_trigger": [{"key": "total_coin", "operator": ">=", "value": 0}], )";
                const std::string& package = isBank ? bankPackage : treePackage;
                const std::string moved = fate == Fate::LostItsPackage
                                              ? package.substr(0, package.find("\"product_id\"")) +
                                                    std::string(trigger) +
                                                    package.substr(package.find("\"product_id\""))
                                              : package;
                data.Write(isBank ? "Config/PiggyBankConfig.json" : "Config/MoneyTreeConfig.json", moved);
                // Written down as the game does when it learns of the purchase, and killed before its goods.
                if (heard)
                    saved.Set("paid_purchase_unheard",
                              Json()
                                  .Set("product", product->id)
                                  .Set("paid", 1)
                                  .Set("granted", false)
                                  .Set("goods", isBank ? Json().Set("sells", "bank").Set("coins", BANK)
                                                       : Json().Set("sells", "tree").Set("package", Json::NewArray()))
                                  .Dump());
                const std::string seed = fmt::format("set {}\n", saved.Dump());
                const std::string row = fmt::format("{} {}, {}", isBank ? "a bank" : "a tree", FATES[int(fate)],
                                                    heard ? "its purchase written down" : "its purchase unheard of");

                const TempFolder untouched;
                Json without = saved;
                without.Set("paid_purchase_unheard", Json());
                const Held before = Held::In(AtAStart(untouched, fmt::format("set {}\n", without.Dump())));
                const TempFolder home;
                home.Write("store.json",
                           Json()
                               .Set("transactions", 1)
                               .Set("undelivered",
                                    Json::NewArray().Add(Json().Set("id", "unheard").Set("product", product->id)))
                               .Dump());
                Held once = product->once;
                once.counted = heard ? 0 : 1;
                const Held first = Held::In(AtAStart(home, seed));
                EXPECT_EQ(first - before, once) << row;
                EXPECT_EQ(Held::In(AtAStart(home)), first) << row << ", at a second start";
                data.Write("Config/PiggyBankConfig.json", bankPackage);
                data.Write("Config/MoneyTreeConfig.json", treePackage);
            }
}

// Two purchases of the bank that the game learns of in one frame, as a store that reports twice, or two that a kill
// kept the game from hearing of: the first pays what the bank holds, and the second nothing that the first paid out.
TEST_F(GetsWhatItPaidFor, TwoPurchasesOfOneBankPayItsCoinsOnce)
{
    const Held twice{.coins = BANK, .banked = -BANK, .counted = 2};
    SaveUp();
    const Held before = Now();
    InAppManager::Instance().ProcessPurchase("bank", "first");
    InAppManager::Instance().ProcessPurchase("bank", "second");
    Land();
    EXPECT_EQ(Now() - before, twice) << "in one frame";
    Quit();

    const std::string seed = fmt::format("set {}\n", Savings().Dump());
    const TempFolder untouched;
    const Held atStart = Held::In(AtAStart(untouched, seed));
    const TempFolder home;
    Json undelivered = Json::NewArray();
    for (const char* id : {"first", "second"})
        undelivered.Add(Json().Set("id", id).Set("product", "bank"));
    home.Write("store.json", Json().Set("transactions", 2).Set("undelivered", undelivered).Dump());
    const Held first = Held::In(AtAStart(home, seed));
    EXPECT_EQ(first - atStart, twice) << "at a start";
    EXPECT_EQ(Held::In(AtAStart(home)), first) << "at a second start";
}

} // namespace
} // namespace Lumo
