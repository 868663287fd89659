/*
 * Takes a player through the coin shop and the other places that sell or restore purchases,
 * checking the popups, the saved settings and the reports sent. Most tests start from OpenShop,
 * which leaves 100 coins and the shop open, and then answer the simulated store's sheet through
 * Purchase. AnAdFollowsAWin plays a whole level, and is called before and after the ads are bought
 * off. The last fixture looks only at the layout on a short screen.
 */
#include "driver/Sight.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/UiRect.h"
#include "services/Services.h"
#include "services/store/SimulatedStore.h"
#include "shop/coin_shop/GUIShopPopup.h"
#include "shop_screens/ShopScenario.h"
#include "ui/overlay/GlobalUIManager.h"
#include "ui/rewards/CollectorParts.h"
#include "ui/rewards/GUIRewardCollector.h"

namespace Lumo
{
namespace
{

class VisitsTheShop : public ShopScenario
{
protected:
    void PressCoinCounter()
    {
        // The totals below build on these 100 coins: 150 after the deal, 600 after the one that
        // ends the ads.
        Do(R"(set {"gold": 100})");
        VisitMap();
        Do("press Buy Coins");
    }

    void OpenShop()
    {
        PressCoinCounter();
        Do("until popup IAP Shop Popup");
    }

    /// Whether an ad comes between the winning shot and the scene that follows it.
    bool AnAdFollowsAWin()
    {
        Open(OneShotWins(1));
        LaunchInto(WinningCell());
        bool advertised = false;
        // Looks again each time the condition is asked, and stops at whichever comes first, the ad
        // or the next scene. When the result is true the ad is still on the screen, and the caller
        // has to dismiss it.
        Player().Until("the end of the level", [&] {
            advertised = Shows("Simulated ad");
            return advertised || Scenes::ActiveName() == "GameComplete";
        });
        return advertised;
    }
};

TEST_F(VisitsTheShop, CancelsAPurchaseAndThenMakesIt)
{
    OpenShop();
    // The whole answer is kept, so a cancelled purchase that changed any value in it would be
    // noticed.
    const Json before = Do("get");
    Purchase(DEAL, "Cancel");
    Do("until popup Purchased Failed Popup");
    EXPECT_EQ(Do("get"), before);
    EXPECT_TRUE(Sent("iap").empty());
    OpenPopup("OK", "IAP Shop Popup");

    // After the failure the deal is pressed by the word Retry. Its price is back once the purchase
    // has gone through, as the end of this test checks.
    Purchase("Retry");
    Do("until popup Purchased Success Popup");
    // The saved total is complete already, while the purse on the screen is still counting towards
    // it.
    EXPECT_EQ(Gold(), 150);
    EXPECT_EQ(Rainbows(), 2);
    ASSERT_EQ(Sent("iap").size(), 1u);
    const Json report = Sent("iap")[0];
    // The price reported is the product's `money`, 3, and not the $2.99 on the card.
    for (const auto& [key, value] : {std::pair{"type", "buy_coin"},
                                     {"product_id", "deal"},
                                     {"price", "3"},
                                     {"screen", "iap_shop"},
                                     {"coin", "50"},
                                     {"rainbow", "2"}})
        EXPECT_EQ(report[key].Text(), value) << key;

    const GUIRewardCollector& collector = *GlobalUIManager::Instance().rewardCollector;
    int mostShown = 0;
    // Keeping the highest amount catches a purse that passes 150 and falls back, which its final
    // value would hide.
    Player().Until("the coins", [&] {
        mostShown = std::max(mostShown, collector.coin.item->CurrentAmount());
        return !collector.IsCollecting();
    });
    EXPECT_EQ(mostShown, 150);

    OpenPopup("OK", "IAP Shop Popup");
    EXPECT_TRUE(ShowsExactly(DEAL)) << "there is nothing left to retry";
    EXPECT_EQ(Gold(), 150);
}

// The store's sheet names a deal as its card does, not by the product's id.
TEST_F(VisitsTheShop, WhoseSheetNamesTheDealAsTheShopDoes)
{
    OpenShop();
    // Purchase() would answer the sheet, which has to stay open here to be read.
    Do(fmt::format("press {}", DEAL));
    Do("until text No money is charged");
    EXPECT_TRUE(ShowsExactly("Picnic"));
    EXPECT_FALSE(ShowsExactly("Deal"));
}

TEST_F(VisitsTheShop, NotWhileOffline)
{
    VisitMap();
    Do("online off");
    OpenPopup("Buy Coins", "No Connection Popup");
    Do("back");
    // Time for a shop that was only held up to appear after all.
    Do("wait 2");
    EXPECT_EQ(Popup(), "");
}

TEST_F(VisitsTheShop, ADealCanEndTheAds)
{
    OpenShop();
    Purchase(NO_ADS_DEAL);
    EXPECT_EQ(Gold(), 600);
    EXPECT_EQ(Setting("PLAYER_REMOVED_ADS").Int(), 1);
}

TEST_F(VisitsTheShop, WithMoreDealsThanIconsAndNoneThatTheStoreKnows)
{
    Json deals = Json::NewArray();
    for (int i = 1; i <= 9; ++i)
        deals.Add(
            Json::Parse(
                R"({"type": "normal", "title": "Unknown", "product_id": "unknown", "items": [{"type": "coin", "number": 1}]})")
                .Set("ordinal_number", i));
    data.Write("Config/IAPShopConfig.json", Json().Set("iap_config", deals).Dump());
    OpenShop();
    // The product is not in Product_Ids.json, and its button is pressed by the word Price and not
    // by an amount. The shop has to stay open with no purchase logged.
    Choose("Price");
    EXPECT_EQ(Popup(), "IAP Shop Popup");
    EXPECT_EQ(LogCount("Purchase: "), 0);
}

TEST_F(VisitsTheShop, RemovesTheAdsFromTheSettings)
{
    data.Write("Config/AdsConfig.json", R"({"ad_config": [
        {"type": "interstitial", "state": 1, "loop": 1, "priority": "aster", "screen": "complete", "ignore_level": ""}]})");
    // The baseline: without an ad here, finding none after the purchase would prove nothing.
    ASSERT_TRUE(AnAdFollowsAWin());
    Do("back");
    Do("until scene GameComplete");

    VisitMap();
    OpenPopup("Settings", "Popup_Settings");
    OpenPopup("Remove Ads", "Popup_RemoveAds");
    Purchase("$3.99", "Cancel");
    // Null and not 0: cancelling must not write the setting at all.
    EXPECT_TRUE(Setting("PLAYER_REMOVED_ADS").IsNull());
    Purchase("$3.99");
    Do("wait 1");
    EXPECT_EQ(Popup(), "");
    EXPECT_EQ(Setting("PLAYER_REMOVED_ADS").Int(), 1);
    ASSERT_EQ(Sent("iap").size(), 1u);
    EXPECT_EQ(Sent("iap")[0]["type"].Text(), "remove_ad");

    EXPECT_FALSE(AnAdFollowsAWin());
}

TEST_F(VisitsTheShop, RestoringThePurchasesAlwaysGivesAnAnswer)
{
    VisitMap();
    OpenPopup("Settings", "Popup_Settings");
    // The cast to a reference throws if another kind of store is in place, so the test cannot go
    // on with the wrong one.
    auto& store = dynamic_cast<SimulatedStore&>(Services::Purchases());
    const Object& loading = *GlobalUIManager::Instance().loadingScreen;

    struct Case
    {
        bool storeRestores;
        bool online;
        const char* answer;
    };
    for (const auto& [storeRestores, online, answer] :
         {Case{false, true, "There are no purchases to restore."},
          Case{true, true, "There are no purchases to restore."}, Case{true, false, "The store cannot be reached."}})
    {
        store.restoresOnRequest = storeRestores;
        Do(online ? "online on" : "online off");
        Do("press Restore Purchases");
        // The loading screen is expected exactly when the store takes the request, offline too,
        // and it has to be gone once the answer is up.
        EXPECT_EQ(loading.IsActive(), storeRestores) << answer;
        Do("until popup Popup_RestorePurchases");
        EXPECT_FALSE(loading.IsActive());
        EXPECT_TRUE(Shows(answer));
        OpenPopup("OK", "Popup_Settings");
    }
    EXPECT_EQ(LogCount("RestorePurchases continuing"), 2);
}

/// On the shortest of the phones' screens, whose canvas is 1080 by 1620.
class VisitsTheShopOnAShortScreen : public ScenarioTest
{
protected:
    // The base is ScenarioTest, so ShopScenario's two deals are not written for this test.
    VisitsTheShopOnAShortScreen() { options.size = {600, 901}; }
};

TEST_F(VisitsTheShopOnAShortScreen, WithThePurseAboveItAndClearOfIt)
{
    Do("scene Map");
    Do("until scene Map");
    Do("wait 2");
    OpenPopup("Buy Coins", "IAP Shop Popup");
    Object& purse = GlobalUIManager::Instance().rewardCollector->coin.item->Owner();
    ASSERT_TRUE(purse.IsActive());
    Object& frame = Scenes::FindAll<GUIShopPopup>().front()->popupContent->Owner();
    // The ribbon is measured along with the frame, since it may reach beyond it; the box around
    // both has to stay clear of the purse.
    const Rect shop = UiRect::Of(frame).WorldRect().Union(UiRect::Of(*frame.Find("Ribbon")).WorldRect());
    EXPECT_FALSE(UiRect::Of(purse).WorldRect().Overlaps(shop));
}

} // namespace
} // namespace Lumo
