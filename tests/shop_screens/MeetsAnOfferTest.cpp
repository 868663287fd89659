/*
 * Writes an offer script and a pack into the game's data, brings the player under the script's
 * limit of 10 coins, and follows the offer through its popup, its icon on the map, its purchase
 * and its end. The sales run out at different moments: behind the icon, behind another popup and
 * while open. The last two tests use the kind out_of_move, which is met when a level's balls are
 * spent.
 */
#include "shop_screens/ShopScenario.h"

namespace Lumo
{
namespace
{

class MeetsAnOffer : public ShopScenario
{
protected:
    static constexpr auto POPUP = "Popup_SpecialSaleOff";
    static constexpr auto PRICE = "$1.99";

    /// For a player with fewer than 10 coins. Pack 1 has 45 coins and 3 rainbows, and a giraffe as its bonus.
    void Script(std::string_view kind, int seconds, int pack = 1)
    {
        // Doubled braces are fmt's escape for single ones. The script points at `pack`, while the
        // packs file holds only ref_id 1, so another number gives an offer with nothing to sell.
        data.Write("Config/IAPScriptConfig.json", fmt::format(R"({{"iap_event_config": [
            {{"name": "{}", "state": 1, "duration": {}, "ref_id": {},
             "action_trigger": [{{"key": "total_coin", "operator": "<", "value": 10}}]}}]}})",
                                                              kind, seconds, pack));
        data.Write("Config/IAPPacksConfig.json", fmt::format(R"({{"iap_product_config": [{{"type": "{}", "packs": [
            {{"ref_id": 1, "tittle": "Hamper", "product_id": "pack",
             "items": [{{"type": "coin", "number": 45}}, {{"type": "rainbow", "number": 3}}],
             "bonus": [{{"type": "giraffe", "number": 1}}]}}]}}]}})",
                                                             kind));
    }

    void AwaitOffer() { Do(fmt::format("until popup {}", POPUP)); }

    void RunOutOfBalls()
    {
        // The board grants one shot, so a single miss spends the balls.
        Open(Hopeless(1));
        Miss();
    }
};

TEST_F(MeetsAnOffer, ASaleCountsDownOnItsIconAndSellsOnce)
{
    Script("sale_off_1", 3600);
    // The trigger is strictly below 10: 10 coins bring no offer, and 9 do.
    Do(R"(set {"gold": 10})");
    VisitMap();
    EXPECT_EQ(Popup(), "");
    EXPECT_FALSE(Offers("Starter Offer"));

    Do(R"(set {"gold": 9})");
    VisitMap();
    AwaitOffer();
    EXPECT_TRUE(ShowsExactly("Hamper") && ShowsExactly("45") && ShowsExactly("3"));
    Choose("Close");
    // Two readings a second apart prove that the countdown moves. Of 3600 seconds, 59m:50s is what
    // remains after ten.
    Do("until text 59m:50s");
    Do("until text 59m:49s");

    Do("press Starter Offer");
    AwaitOffer();
    // Cancelling has to leave the offer open and the coins alone, since the next purchase presses
    // the same price.
    Purchase(PRICE, "Cancel");
    EXPECT_EQ(Popup(), POPUP);
    EXPECT_EQ(Gold(), 9);
    Purchase(PRICE);
    LetRewardsLand();
    EXPECT_EQ(Gold(), 54);
    EXPECT_EQ(Rainbows(), 3);
    EXPECT_EQ(Setting("booster_amount_giraffe").Int(), 1);
    ASSERT_EQ(Sent("iap").size(), 1u);
    EXPECT_EQ(Sent("iap")[0]["type"].Text(), "sale_off_1");
    EXPECT_EQ(Sent("iap")[0]["giraffe"].Text(), "1");
    EXPECT_EQ(Popup(), "");
    EXPECT_FALSE(Offers("Starter Offer"));

    // Under the limit again and with the sale's hour not yet over, so only the purchase can be
    // what keeps the offer away.
    Do(R"(set {"gold": 9})");
    VisitMap();
    EXPECT_EQ(Popup(), "");
    EXPECT_FALSE(Offers("Starter Offer"));
}

TEST_F(MeetsAnOffer, ASaleThatRunsOutTakesItsIconAway)
{
    Script("sale_off_1", 3600);
    VisitMap();
    AwaitOffer();
    Choose("Close");
    ASSERT_TRUE(Offers("Starter Offer"));
    Do("clock 3600");
    Do("wait 1.5");
    EXPECT_FALSE(Offers("Starter Offer"));
}

TEST_F(MeetsAnOffer, ASaleThatEndsWhileItWaitsItsTurnNeverOpens)
{
    // A returning player's sale has a minute left when the game starts, and the day's gift comes before it.
    constexpr double STARTED = 1'799'064'000.0 - 3600 + 60;
    Script("sale_off_1", 3600);
    // The saved start lies 3540 seconds back, which leaves 60 of the 3600.
    Json sale;
    sale.Set("name", "sale_off_1").Set("startTime", STARTED).Set("id", Json::NewArray().Add("tc_3_10"));
    Json settings = Json::Parse(R"({"save_first_time_open": "2027-01-01 12:00:00",
        "SAVE_FIRST_TIME_WIN_LEVEL01_RECEIVE_GIFT": 2,
        "DAILY_FIRST_DAY": "2027-01-03 12:00:00", "DAILY_LAST_RECEIVED_DAY": "2027-01-03 12:00:00"})");
    // The setting holds its list as JSON text inside a string, hence Dump() before Set().
    settings.Set("actived_iap_script_ids", Json().Set("scripts", Json::NewArray().Add(sale)).Dump());
    Do("set " + settings.Dump());
    VisitMap();
    Do("until popup Popup_DailyRewards");
    ASSERT_EQ(LogCount("Active Script: sale_off_1"), 1) << "chosen while it still ran";

    // 90 seconds outlast the remaining 60 while the daily gift still holds the screen.
    Do("wait 90");
    Choose("Claim");
    Do("wait 2");
    EXPECT_EQ(Popup(), "");
    EXPECT_FALSE(Offers("Starter Offer"));
    EXPECT_EQ(LogCount("ended while it waited"), 1);
}

TEST_F(MeetsAnOffer, ASaleThatEndsWhileItIsOpenClosesItself)
{
    Script("sale_off_1", 3600);
    VisitMap();
    AwaitOffer();
    Do("clock 3600");
    Do("wait 2");
    EXPECT_EQ(Popup(), "");
    EXPECT_FALSE(Offers("Starter Offer"));
}

TEST_F(MeetsAnOffer, ItsCoinsPayForGoingOnWithTheLevel)
{
    Script("out_of_move", 0);
    RunOutOfBalls();
    AwaitOffer();
    Purchase(PRICE);
    Do("until popup OutOfMove Popup");
    LetRewardsLand();
    EXPECT_TRUE(ShowsExactly("45")) << "the purse";
    Do("press Buy");
    Do("until aiming");
    // The pack's 45 coins less the 11 that going on costs.
    EXPECT_EQ(Gold(), 34);
}

TEST_F(MeetsAnOffer, OneWithoutAPackOpensNothing)
{
    Script("out_of_move", 0, 2);
    RunOutOfBalls();
    Do("until popup OutOfMove Popup");
    // The log line shows that the offer was reached and turned down, and not merely never
    // triggered.
    EXPECT_EQ(LogCount("No pack 2"), 1);
}

} // namespace
} // namespace Lumo
