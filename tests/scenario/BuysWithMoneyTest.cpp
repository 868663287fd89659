/*
 * Follows purchases from the tap through the store's sheet to the goods, the counters and the
 * saved records, with a simulated store. Buy starts one and notes its answer in `answers`, Answer
 * works the sheet, and direct calls of ProcessPurchase play a store that reports by itself. The
 * cases differ in whether a buyer waits, how late the approval comes and what fails on the way.
 * Throughout, a transaction gives its goods once, however often it is reported.
 */
#include "core/DataManager.h"
#include "core/Text.h"
#include "engine/scene/FrameLoop.h"
#include "scenario/ServicesScenario.h"
#include "services/store/SimulatedStore.h"
#include "shop/IAPScriptsManager.h"
#include "shop/InAppManager.h"
#include "support/FullDisk.h"

namespace Lumo
{
namespace
{

using testing::ElementsAre;
using testing::IsEmpty;

/// Its price counts as 5.
constexpr auto PRODUCT = "special_offer";
/// The coins of "coins_handful".
constexpr int HANDFUL = 20;

class BuysWithMoney : public ServicesScenario
{
protected:
    static InAppManager& Purchases() { return InAppManager::Instance(); }

    /// An answer that comes while another purchase is at the store comes under its sheet.
    bool Buy(const std::string& productId, bool answeredInTheGame = true)
    {
        // The flag is captured by value because the answer comes in a later frame, after Buy has
        // returned.
        const auto answer = [this, answeredInTheGame](bool success, const std::string& id,
                                                      const std::vector<InventoryReward>&) {
            EXPECT_EQ(FrameLoop::HasFocus(), answeredInTheGame);
            answers.push_back((success ? "bought " : "failed ") + id);
        };
        // False means that no purchase was started, as for an unknown product or an absent store.
        return Purchases().BuyConsumable(productId, answer);
    }
    void Answer(std::string_view command)
    {
        // The sheet is recognised by its text. The game has to lose the focus while the sheet is
        // up, and the wait at the end gives the answer time to arrive.
        Do("until text No money is charged");
        Do("wait 0.5");
        EXPECT_FALSE(FrameLoop::HasFocus());
        Do(command);
        Do("wait 1");
    }
    /// No sheet, loading screen or greeting is left in the way.
    void ExpectToBeBackInTheGame()
    {
        EXPECT_EQ(DataManager::CurrentScreenType, ScreenType::NORMAL);
        EXPECT_EQ(Popup(), "");
        // Pressing through to the next scene shows more than the two checks above: anything still
        // lying over the screen would take the press.
        Do("press Play");
        Do("until scene Story");
    }

    // In order of arrival, so that one comparison checks outcome, order and number together.
    std::vector<std::string> answers;
};

TEST_F(BuysWithMoney, CancellingChangesNothingAndBuyingCountsOnce)
{
    ReachHome();
    for (const char* refusal : {"press Cancel", "back"})
    {
        Buy(PRODUCT);
        Answer(refusal);
    }
    // Null and not 0: a refused purchase does not even create the counters.
    EXPECT_TRUE(Setting("total_purchases_cost").IsNull());
    EXPECT_TRUE(Setting("total_purchases_cost_and_count").IsNull());

    Buy(PRODUCT);
    Do("until text $4.99");
    Answer("press Buy");
    EXPECT_THAT(answers, ElementsAre("failed special_offer", "failed special_offer", "bought special_offer"));
    // The price of $4.99 is counted as 5, and the joint record holds the cost before the count,
    // here 5 and 1.
    EXPECT_EQ(Setting("total_purchases_cost").Int(), 5);
    EXPECT_EQ(Setting("total_purchases_cost_and_count").Text(), "5_1");
    ExpectToBeBackInTheGame();
}

TEST_F(BuysWithMoney, AnAnswerGoesOnlyToAStartedPurchaseOfThatProduct)
{
    ReachHome();
    EXPECT_FALSE(Buy("not_for_sale"));
    // A report for a product whose purchase was turned down must find no buyer, though its
    // callback was handed over a moment ago.
    Purchases().ProcessPurchase("not_for_sale", "t1");
    Do("wait 0.5");
    EXPECT_THAT(answers, IsEmpty());

    // With deferral the sheet closes without an answer and the purchase stays open. The report of
    // another product must then pass its buyer by, and the one for its own product must reach it.
    dynamic_cast<SimulatedStore&>(Services::Purchases()).defersPurchases = true;
    Buy(PRODUCT);
    Answer("press Buy");
    ExpectToBeBackInTheGame();
    Purchases().ProcessPurchase("starter_pack", "t2");
    Do("wait 0.5");
    EXPECT_THAT(answers, IsEmpty());

    Purchases().ProcessPurchase(PRODUCT, "t3");
    Do("wait 0.5");
    EXPECT_THAT(answers, ElementsAre("bought special_offer"));
}

TEST_F(BuysWithMoney, APurchaseApprovedLateIsAnsweredToItsOwnBuyer)
{
    ReachHome();
    auto& store = dynamic_cast<SimulatedStore&>(Services::Purchases());
    store.defersPurchases = true;
    // False, because the approval arrives while the sheet of the second purchase covers the game.
    Buy(PRODUCT, false);
    Answer("press Buy");
    store.defersPurchases = false;

    Buy("starter_pack");
    Do("until text No money is charged");
    // Both purchases are open now. The approval belongs to the first, and must not be taken for an
    // answer to the sheet on the screen.
    store.ApproveDeferred();
    Do("wait 0.5");
    EXPECT_THAT(answers, ElementsAre("bought special_offer"));
    Answer("press Buy");
    EXPECT_THAT(answers, ElementsAre("bought special_offer", "bought starter_pack"));
    // The costs add up as 5 + 2 = 7, over two purchases.
    EXPECT_EQ(Setting("total_purchases_cost_and_count").Text(), "7_2");
    ExpectToBeBackInTheGame();
}

// Its popup has moved on, but the sale it sold is over all the same.
TEST_F(BuysWithMoney, ASalePaidForWithNoPopupWaitingEndsAsItsPopupWouldEndIt)
{
    // The trigger asks for 0 coins or more, so it is met from the start, and the duration of 3600
    // is far longer than the test takes.
    data.Write("Config/IAPScriptConfig.json", R"({"iap_event_config": [
        {"name": "sale_off_2", "state": 1, "duration": 3600, "ref_id": 1,
         "action_trigger": [{"key": "total_coin", "operator": ">=", "value": 0}]}]})");
    ReachHome();
    IAPScriptsManager& scripts = IAPScriptsManager::Instance();
    ASSERT_TRUE(scripts.HandleScriptsByType("sale_off_2"));
    // Copied, as the list it comes from is empty by the time the sale is looked up again.
    const IAPScript sale = scripts.ActivingScripts().at(0);
    const int gold = Setting("gold").Int();

    Purchases().ProcessPurchase(PRODUCT, "t1");
    Do("wait 0.5");
    EXPECT_EQ(Setting("gold").Int() - gold, 90);
    EXPECT_THAT(scripts.ActivingScripts(), IsEmpty());
    EXPECT_TRUE(scripts.CheckIfIsEndedScript(sale));
    // An ended sale must not start again, although its trigger still holds.
    EXPECT_FALSE(scripts.HandleScriptsByType("sale_off_2"));
}

TEST_F(BuysWithMoney, APurchaseThatNoPopupWaitsForGrantsItsOwnGoodsOncePerTransaction)
{
    struct Case
    {
        const char* productId;
        const char* setting;
        /// By the two transactions, one of them reported twice.
        int growth;
    };
    // Two transactions count for each product: 2 * 20 coins, 2 * 2 rainbows. Removing the ads is a
    // flag, which grows from 0 to 1 and no further.
    const Case cases[] = {{"coins_handful", "gold", 40},
                          {"booster_box", "booster_amount_rainbow", 4},
                          {"remove_ads", "PLAYER_REMOVED_ADS", 1}};
    ReachHome();
    int count = 0;
    for (const auto& [productId, setting, growth] : cases)
    {
        const int before = Setting(setting).Int();
        // The product is part of the identifier, so "a" of one product is not mistaken for a
        // repeat of "a" of another.
        for (const char* transaction : {"a", "a", "b"})
            Purchases().ProcessPurchase(productId, fmt::format("{}-{}", productId, transaction));
        Do("wait 0.5");
        // The repeated "a" is not counted, so the total runs 2, 4, 6 over the three products.
        count += 2;
        EXPECT_EQ(Setting(setting).Int() - before, growth) << productId;
        EXPECT_EQ(Text::Split(Setting("total_purchases_cost_and_count").Text(), '_').back(), std::to_string(count));
    }
    EXPECT_THAT(answers, IsEmpty());
}

// The popup's answer may set off the grant of what is owed, as the upcoming events' does through the map, or fail
// after it has shown them: either way the goods are given once, before it hears of them.
TEST_F(BuysWithMoney, APurchaseIsMarkedGivenBeforeItsBuyerAnswersAndIsNeverGivenAgain)
{
    struct Case
    {
        const char* answer;
        bool grantsWhatIsOwed;
        bool fails;
    };
    const Case cases[] = {{"grants what is owed", true, false}, {"fails after giving", false, true}};
    ReachHome();
    for (const auto& [answer, grantsWhatIsOwed, fails] : cases)
    {
        const int gold = Setting("gold").Int();
        int answered = 0;
        int goldWhenAnswered = 0;
        // The captures by reference hold because the answer comes during the wait below, within
        // the same pass of the loop.
        Purchases().BuyConsumable("coins_handful", [&](bool, const std::string&, const std::vector<InventoryReward>&) {
            ++answered;
            goldWhenAnswered = Setting("gold").Int();
            // Runs inside the answer itself. Were the purchase still marked as owed at this point,
            // its goods would be given a second time.
            if (grantsWhatIsOwed)
                Purchases().GrantLeftovers();
            // Thrown after the gold has been read, so both cases can check the same values. The
            // exception must neither escape into the frame nor turn the purchase back into an owed
            // one.
            if (fails)
                throw std::runtime_error("the popup has gone");
        });
        Answer("press Buy");
        // Once more from outside the answer, for a purchase that was wrongly left as owed.
        Purchases().GrantLeftovers();
        Do("wait 0.5");
        EXPECT_EQ(answered, 1) << answer;
        EXPECT_EQ(goldWhenAnswered, gold + HANDFUL) << answer << ": given before the buyer hears of it";
        EXPECT_EQ(Setting("gold").Int(), gold + HANDFUL) << answer << ": and given once";
    }
}

TEST_F(BuysWithMoney, ARestoreSaysThatPurchasesAreBackOnlyForThoseThatWereOwedAndAreGiven)
{
    using Result = InAppManager::RestoreResult;
    struct Case
    {
        const char* reported;
        const char* productId;
        const char* transactionId;
        Result result;
    };
    const Case cases[] = {{"nothing", "", "", Result::NothingToRestore},
                          {"a purchase in hand already", "coins_handful", "in-hand", Result::NothingToRestore},
                          {"an approval that its buyer waits for", PRODUCT, "approved", Result::NothingToRestore},
                          {"a purchase that was owed", "coins_handful", "owed", Result::Restored}};
    ReachHome();
    auto& store = dynamic_cast<SimulatedStore&>(Services::Purchases());
    store.restoresOnRequest = true;
    // Given before any restore is asked for, so that a later report of the same transaction brings
    // nothing new.
    Purchases().ProcessPurchase("coins_handful", "in-hand");
    // Leaves a buyer waiting. Its approval arrives during a restore further down, and has to count
    // as the end of that purchase and not as a restored one.
    store.defersPurchases = true;
    Buy(PRODUCT);
    Answer("press Buy");
    Do("wait 0.5");

    for (const auto& [reported, productId, transactionId, result] : cases)
    {
        std::vector<Result> answers;
        const auto tap = [&] { Purchases().RestorePurchases([&](Result answer) { answers.push_back(answer); }); };
        // One tap before the report and one after it: both belong to the same restore and must get
        // the same result, whichever came first.
        tap();
        if (*transactionId)
            Purchases().ProcessPurchase(productId, transactionId);
        tap();
        Do("wait 1");
        EXPECT_THAT(answers, ElementsAre(result, result)) << reported << ", and a second tap meanwhile";
    }
    // The local list of results hides the member of that name, hence `this`.
    EXPECT_THAT(this->answers, ElementsAre("bought special_offer"));
}

// Those given in earlier runs are forgotten once the store has had its say, past the last twenty; none that is owed.
TEST_F(BuysWithMoney, OnlyTheLastFewPurchasesThatWereGivenAreRemembered)
{
    Json saved = Json::NewObject();
    // Thirty records, numbered by time of payment, of which the third alone is still owed.
    for (int paid = 1; paid <= 30; ++paid)
        saved.Set(fmt::format("paid_purchase_{}", paid),
                  Json().Set("product", PRODUCT).Set("paid", paid).Set("granted", paid != 3).Dump());
    Do(fmt::format("set {}", saved.Dump()));
    ReachHome();
    Do("wait 0.5");
    std::vector<std::string> kept;
    for (const auto& [key, value] : Do("get")["settings"].Members())
        if (key.starts_with("paid_purchase_") && Json::Parse(value.Text())["granted"].Bool())
            kept.push_back(key.substr(key.find_last_of('_') + 1));
    // Sorted as numbers, since as text "11" would come before "3".
    std::ranges::sort(kept, {}, [](const std::string& paid) { return std::stoi(paid); });
    // The last twenty are 11 to 30. Number 3 is older, but was given in this run and so is kept
    // besides them.
    std::vector<std::string> lastTwentyAndTheOneGivenNow{"3"};
    for (int paid = 11; paid <= 30; ++paid)
        lastTwentyAndTheOneGivenNow.push_back(std::to_string(paid));
    EXPECT_EQ(kept, lastTwentyAndTheOneGivenNow);
    // The goods of one purchase: a record already marked as granted must add nothing.
    EXPECT_EQ(Setting("gold").Int(), 90) << "the one that was owed is given";
}

// A run saved it, on a disk with room for its log and not for the file to take it in, and died before the store heard
// of it: a power cut now could lose it, so the store hears that it is in hand only once this run has it in the file,
// and then at once.
TEST_F(BuysWithMoney, APurchaseKnownAtAStartIsConfirmedOnlyOnceThisRunHasItInTheFile)
{
    // Short of the pages of the file that the record is written to, and not of a log of a few.
    constexpr rlim_t ROOM = 16 * 1024;
    ReachHome();
    const int gold = Setting("gold").Int();
    {
        // The disk is short of room until the end of this block.
        const FullDisk full(ROOM);
        // The record is already marked as granted, as an earlier run would have left it, so this
        // run has only the confirmation to see to.
        Do(fmt::format("set {}",
                       Json()
                           .Set("paid_purchase_t1",
                                Json().Set("product", "coins_handful").Set("paid", 1).Set("granted", true).Dump())
                           .Dump()));
        EXPECT_EQ(Purchases().ProcessPurchase("coins_handful", "t1"), PurchaseProcessing::Pending);
        // Time enough for further tries at saving, which must not turn the answer into Complete
        // while there is no room.
        Do("wait 2.5");
        EXPECT_EQ(Purchases().ProcessPurchase("coins_handful", "t1"), PurchaseProcessing::Pending)
            << "it could not be folded into the file";
    }
    // There is room again, and no new purchase or setting is needed for the record to reach the
    // file.
    Do("wait 1.5");
    EXPECT_EQ(Purchases().ProcessPurchase("coins_handful", "t1"), PurchaseProcessing::Complete);
    EXPECT_EQ(Setting("gold").Int(), gold) << "it was given in its own run";
}

TEST_F(BuysWithMoney, AStoreThatBreaksDownFailsThePurchaseInALaterFrame)
{
    ReachHome();
    Simulated(Services::Purchases()).condition = Failing;
    Buy(PRODUCT);
    // The failure must not arrive from within the call of Buy, where the caller may not be ready
    // for it.
    EXPECT_THAT(answers, IsEmpty());
    Do("wait 1");
    EXPECT_THAT(answers, ElementsAre("failed special_offer"));
    ExpectToBeBackInTheGame();
}

TEST_F(BuysWithMoney, LoadingGivesUpOnAnAbsentStoreAfterThreeSecondsOfGameTime)
{
    Simulated(Services::Purchases()).condition = Absent;
    // The wait of the loading begins about here. After 2.8 seconds it still lasts, and after 2.8 +
    // 0.4 = 3.2 it is over, which the request for ads in the log shows.
    Player().Until("the store to be asked", InAppManager::InstanceExists);
    Do("wait 2.8");
    EXPECT_EQ(LogCount("Request Ads By Priority"), 0);
    Do("wait 0.4");
    EXPECT_GT(LogCount("Request Ads By Priority"), 0);

    ReachHome();
    // Without a store there is neither a price nor a purchase, yet the game stays playable.
    EXPECT_EQ(Purchases().GetProductPrice(PRODUCT), "");
    EXPECT_FALSE(Buy(PRODUCT));
    ExpectToBeBackInTheGame();
}

} // namespace
} // namespace Lumo
