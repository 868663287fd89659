/*
 * Runs one scenario over several popups that sell for coins inside a level, for a player whose 3
 * coins pay for none of them. SetUp plays the board up to the popup. The test then presses its buy
 * button offline, with a shop visit that buys nothing, with one that buys coins, and at last with
 * enough to pay. After each detour AwaitSeller checks that the same popup is back and that the
 * purse hides no label of the status bar.
 */
#include "board/BoardManager.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiRect.h"
#include "level/hud/BoardGUIManager.h"
#include "level/hud/BoardStatusBar.h"
#include "shop_screens/ShopScenario.h"
#include "ui/overlay/GlobalUIManager.h"
#include "ui/rewards/CollectorParts.h"
#include "ui/rewards/GUIRewardCollector.h"

namespace Lumo
{
namespace
{

/// A popup of a level that sells something for coins.
struct Seller
{
    // Becomes part of the test's name, so it has to keep to letters and digits. SetUp also
    // compares it with "DeathBall" to choose the board.
    const char* name;
    const char* popup;
    /// What opens it, if it does not come by itself.
    const char* opener;
    const char* buyButton;
    int price;
    // Balls on the Hopeless board, one of which SetUp spends on a miss: 1 leaves none, 4 leaves
    // three. DeathBall draws its own board and does not read this.
    int shots;
    /// The catalogue's description of the booster on sale, if it is one.
    const char* description = nullptr;
};

constexpr Seller SELLERS[] = {
    {"OutOfMoves", "OutOfMove Popup", nullptr, "Buy", 11, 1},
    {"Bag", "More Moves Popup", "More Balls Bag", "Buy", 14, 4},
    {"Booster", "Popup_BuyBooster", "giraffe", "Buy Pack 1", 40, 20,
     "The giraffe munches its way up through the board."},
    {"PowerUp", "Power Up Popup", "Rabbit", "Buy", 12, 20, "Rabbit's carrot blasts a path up the board."},
    {"DeathBall", "Death Bubble Popup", nullptr, "Buy", 11, 20},
};

class RunsShortOfCoins : public ShopScenario, public testing::WithParamInterface<Seller>
{
protected:
    void SetUp() override
    {
        // These prices, 40 here and 12 below, have to agree with SELLERS, whose price the final
        // sum subtracts.
        data.Write("Config/BuyBoosterConfig.json",
                   R"({"buy_booster": [{"type": "giraffe", "items": [{"number": 1, "coins": 40}]}]})");
        data.Write("Config/BuyComboConfig.json", R"({"buy_combo": [{"type": "firecracker", "coins": 12}]})");
        Do(R"(set {"gold": 3})");

        const Seller& seller = GetParam();
        const bool deadly = seller.name == std::string_view("DeathBall");
        Open(deadly ? Draw("B G O R x x x G O R V", "B") : Hopeless(seller.shots));
        Miss();
        if (seller.opener)
        {
            Do("wait 1");
            Do(fmt::format("press {}", seller.opener));
        }
        AwaitSeller();
    }

    void AwaitSeller()
    {
        Do(fmt::format("until popup {}", GetParam().popup));
        Do("wait 0.2");
        ExpectThePurseInTheClear();
    }

    /// It comes out at the top left of the screen, over the status bar.
    void ExpectThePurseInTheClear()
    {
        Object& purse = GlobalUIManager::Instance().rewardCollector->coin.item->Owner();
        ASSERT_TRUE(purse.IsActive());
        // Measured once, then held against each active label; hidden ones cannot be covered.
        const Rect covered = UiRect::Of(purse).WorldRect();
        for (const Label* label : TheBoard().display->boardStatusBar->Owner().GetAllInChildren<Label>())
            if (label->Owner().IsActive())
                EXPECT_FALSE(UiRect::Of(label->Owner()).WorldRect().Overlaps(covered)) << label->Text();
    }
    void TryToBuy() { Choose(GetParam().buyButton); }
};

INSTANTIATE_TEST_SUITE_P(, RunsShortOfCoins, testing::ValuesIn(SELLERS),
                         [](const auto& info) { return info.param.name; });

TEST_P(RunsShortOfCoins, AndComesBackFromEveryVisitToTheShop)
{
    if (GetParam().description)
        EXPECT_TRUE(Shows(GetParam().description));
    Do("online off");
    TryToBuy();
    Do("until popup No Connection Popup");
    Do("back");
    AwaitSeller();

    Do("online on");
    TryToBuy();
    Do("until popup IAP Shop Popup");
    ExpectThePurseInTheClear();
    Do("press Close");
    AwaitSeller();
    EXPECT_EQ(Gold(), 3);

    TryToBuy();
    Do("until popup IAP Shop Popup");
    Purchase(DEAL);
    Do("until popup Purchased Success Popup");
    LetRewardsLand();
    OpenPopup("OK", "IAP Shop Popup");
    Do("back");
    AwaitSeller();
    EXPECT_TRUE(ShowsExactly("53")) << "the purse";

    // 53 coins, the old 3 and the deal's 50, exceed the highest price of 40, so the button now
    // buys: Booster leaves 13, PowerUp 41.
    TryToBuy();
    Do("until aiming");
    EXPECT_EQ(Popup(), "");
    EXPECT_EQ(Gold(), 53 - GetParam().price);
    // None of the detours may have ended the level.
    EXPECT_TRUE(Sent("game_over").empty());
}

} // namespace
} // namespace Lumo
