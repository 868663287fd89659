/*
 * Plays the money tree and the piggy bank through the running game, from the event card to the
 * coins paid out. Most tests write a schedule, visit the map, open an event's popup, and then
 * shake the tree or win levels to fill the bank. Where a purchase matters it is often cancelled
 * first, which must change nothing, and then completed. Some tests set saved values before the map
 * is visited, to start from a bank or a purchase left by an earlier run.
 */
#include "event_screens/EventScenario.h"
#include "map/ScenePopups.h"
#include "services/Services.h"
#include "services/remote_config/HttpRemoteConfig.h"
#include "support/LoopbackServer.h"

namespace Lumo
{
namespace
{

// Both events start at level 900, and the duration of -1 sets no end, so the days passed in a test
// do not stop them.
constexpr auto TREE = R"("name": "money_tree", "duration": -1, "level_start": "900")";
constexpr auto BANK = R"("name": "piggy_bank", "duration": -1, "level_start": "900")";

class SavesCoins : public EventScenario
{
protected:
    // Runs before each test body, so a body can still replace the packages, as NotWithoutAPackage
    // does.
    SavesCoins() { ShipSavings(); }

    void Shake()
    {
        Do("press Shake It!");
        Do("wait 1");
        LetRewardsLand();
    }

    void WinNextLevel(std::string_view pigSays)
    {
        OpenNextChapter();
        WinFromThePopup();
        Do(fmt::format("until text {}", pigSays));
        GoOn();
        Dismiss();
    }
};

TEST_F(SavesCoins, OnATreeThatIsShakenOnceADayRunsOutAndIsRenewed)
{
    Schedule({TREE});
    VisitMap();
    EXPECT_TRUE(ShowsExactly("Harvest free 4 coins daily for 2 days"));
    Choose("Continue");
    Do("until popup Popup_MoneyTree");
    Shake();
    EXPECT_EQ(Purse(), 4);
    // A second press on the same day must pay nothing: the gold below is still the 4 coins of the
    // first.
    Player().Execute("press Shake It!");
    Dismiss();
    EXPECT_EQ(Gold(), 4);
    EXPECT_FALSE(ShowsExactly("Harvest"));

    Pass(DAY);
    EXPECT_TRUE(ShowsExactly("Harvest"));
    OpenPopup("Money Tree", "Popup_MoneyTree");
    EXPECT_TRUE(ShowsExactly("Day 2/2"));
    Shake();
    Dismiss();
    Pass(DAY);
    EXPECT_TRUE(ShowsExactly("Start Money Tree"));

    OpenPopup("Money Tree", "Popup_MoneyTree");
    const Json before = Setting("save_activating_money_tree");
    Purchase(PACK, "Cancel");
    EXPECT_EQ(Setting("save_activating_money_tree"), before);
    Purchase(PACK);
    Do("until text Day 1/9");
    Do("until popup Popup_MoneyTree");
    Shake();
    // The two days of the free tree gave 4 + 4 = 8 coins, and the first shake of the bought one
    // adds 11.
    EXPECT_EQ(Purse(), 19);
    EXPECT_EQ(Gold(), 19);
    Dismiss();
    EXPECT_EQ(Popup(), "");
}

TEST_F(SavesCoins, InABankThatFillsIsBrokenAndStartsAgain)
{
    Schedule({BANK});
    VisitMap();
    Choose("Continue");
    Do("until popup Popup_PiggyBank");
    EXPECT_TRUE(ShowsExactly("0/8") && ShowsExactly("Collect"));
    Dismiss();

    WinNextLevel("+5");
    // The bank holds 8 and has 5, so this win adds at most 3 and the text is no longer an amount.
    WinNextLevel("Full");
    OpenPopup("Piggy Bank", "Popup_PiggyBank");
    Purchase(PACK, "Cancel");
    EXPECT_TRUE(ShowsExactly("8/8"));
    EXPECT_EQ(Gold(), 0);

    Purchase(PACK);
    EXPECT_EQ(Gold(), 8) << "before the pig is broken";
    Do("until popup Popup_BreakPiggyBank");
    Do("press Open");
    Do("back"); // Breaks it no second time.
    Do("until text You got 8 coins!");
    EXPECT_EQ(Purse(), 8);
    Do("wait 4");
    EXPECT_EQ(Popup(), "");

    // The new bank starts empty: it shows 5/8, and those 5 stay out of the 8 coins already paid.
    WinNextLevel("+5");
    OpenPopup("Piggy Bank", "Popup_PiggyBank");
    EXPECT_TRUE(ShowsExactly("5/8"));
    EXPECT_EQ(Gold(), 8);
}

TEST_F(SavesCoins, FromAWinDuringWhichTheConfigurationComesLate)
{
    Schedule({TREE, BANK});
    LoopbackServer server;
    Services::Use(std::make_unique<HttpRemoteConfig>(server.Address()));
    VisitMap(); // On the shipped documents, once the service has had its ten seconds.
    DismissAll();
    OpenNextChapter();
    Do("until popup Popup_LevelSelect");
    Do("press Play");
    Do("until scene GamePlay");

    // The service answers only now, in the middle of a level, and the win that follows must still
    // reach the bank.
    server.Answer("{}");
    Do("wait 2");
    // The fetch has to be finished before the win, or the test would show nothing about a late
    // answer.
    ASSERT_EQ(LogCount("Fetch completed successfully!"), 1);
    ASSERT_EQ(Do("autoplay")["result"].Text(), "win");
    Do("until text +5");
    GoOn();
    DismissAll();
    OpenPopup("Piggy Bank", "Popup_PiggyBank");
    EXPECT_TRUE(ShowsExactly("5/8"));
}

// The coins are its event's, package or not: they are paid at the start, once.
TEST_F(SavesCoins, FromABankThatWasPaidForBeforeItHadAPackage)
{
    Schedule({BANK});
    const Json owed = Json::NewArray().Add(Json().Set("transaction", "1").Set("product", "pack").Set("granted", false));
    // The list of purchases is saved as text inside the JSON, hence the inner Dump().
    Do(fmt::format("set {}", Json()
                                 .Set("active_events", "piggy_bank:900_900_1799064000_-1_0_8_1")
                                 .Set("paid_purchases", owed.Dump())
                                 .Dump()));
    Do("until text Play");
    EXPECT_EQ(Gold(), 8);
    VisitMap();
    EXPECT_EQ(Gold(), 8);
    EXPECT_TRUE(Json::Parse(Setting("paid_purchase_1").Text())["granted"].Bool());
}

// Nothing sells "gone": it is settled once, and no longer owed.
TEST_F(SavesCoins, NotFromAPurchaseOfWhatIsNotForSale)
{
    const Json owed = Json::NewArray().Add(Json().Set("transaction", "2").Set("product", "gone").Set("granted", false));
    Do(fmt::format("set {}", Json().Set("paid_purchases", owed.Dump()).Dump()));
    // The second visit would log the line again if the purchase were still owed.
    for (int visit = 0; visit < 2; ++visit)
    {
        VisitMap();
        DismissAll();
    }
    EXPECT_EQ(LogCount("can never be given"), 1);
    EXPECT_TRUE(Json::Parse(Setting("paid_purchase_2").Text())["settled"].Bool());
    EXPECT_EQ(Gold(), 0);
}

// What a bank whose event is over had kept aside, the next bank to run holds.
TEST_F(SavesCoins, KeptAsideInTheNextBank)
{
    Schedule({BANK});
    Do(R"(set {"piggy_bank_kept_coins": 8})");
    VisitMap();
    DismissAll();
    OpenPopup("Piggy Bank", "Popup_PiggyBank");
    EXPECT_TRUE(ShowsExactly("8/8"));
    // The kept coins are cleared once moved, or the bank after this one would get them again.
    EXPECT_TRUE(Setting("piggy_bank_kept_coins").IsNull());
}

TEST_F(SavesCoins, NotWithoutAPackage)
{
    data.Write("Config/MoneyTreeConfig.json", "{}");
    data.Write("Config/PiggyBankConfig.json", "{}");
    Schedule({TREE, BANK});
    VisitMap();
    DismissAll();
    EXPECT_FALSE(Offers("Money Tree") || Offers("Piggy Bank"));
}

TEST_F(SavesCoins, OnATreeThatIsBoughtEarlyAndOnlyOnce)
{
    // Nothing counts as upcoming in a schedule without a quest.
    Schedule(
        {R"("name": "money_tree", "duration": -1, "level_start": "904", "unlock_product_id": "pack")",
         R"("name": "level_rush", "priority": 1, "duration": 60, "level_start": "905", "condition": [{"time": "3"}])"});
    VisitMap();
    OpenPopup("Upcoming Money Tree", "Popup_UpComingMoneyTree");
    EXPECT_TRUE(ShowsExactly("Unlock Money Tree at chapter 904"));
    Purchase(PACK, "Cancel");
    EXPECT_EQ(Setting("active_events").Text(), "");
    Purchase(PACK);
    Do("until popup Popup_GotNewMoneyTree");
    Dismiss();
    Shake();
    Dismiss();
    EXPECT_TRUE(Offers("Money Tree") && !Offers("Upcoming Money Tree"));
    // The 4 coins come from the first shake; the purchase only starts the tree early.
    EXPECT_EQ(Gold(), 4);
}

} // namespace
} // namespace Lumo
