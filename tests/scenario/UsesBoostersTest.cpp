/*
 * Uses the boosters and power-ups of a level as a player would, by pressing their buttons, and
 * checks the effect on the cannon together with the stock, the gold and the shop. A table
 * describes each booster by its button, its stock setting and a test of its effect, and the
 * parameterised tests run over that table. Settings and price files are written before the level
 * opens. Levels that a miss does not end leave room for several turns.
 */
#include "board/BoardBoosters.h"
#include "board/balls/BaseBallView.h"
#include "cannon/CannonAmmo.h"
#include "cannon/CannonManager.h"
#include "cannon/CatAnimation.h"
#include "config/RemoteConfigManager.h"
#include "engine/skeleton/Skeleton.h"
#include "events/EventRemoteConfigures.h"
#include "inventory/Inventory.h"
#include "scenario/LevelScenario.h"

namespace Lumo
{
namespace
{

struct Booster
{
    // Serves as the button's name, the type in the shop's price file and the name of the test
    // case.
    const char* id;
    const char* stockKey;
    // True when one use holds until the level ends, false when it is spent with the next shot.
    bool lastsTheLevel;
    // A plain function pointer, so the lambdas in the table can capture nothing and must get all
    // they need from the cannon.
    bool (*isAtWork)(const Cannon::CannonManager&);
};

bool IsLoadedWith(const Cannon::CannonManager& cannon, BallType type)
{
    // There may be no power-up ball at all, so the pointer is tested before its type is read.
    return cannon.ammo->PowerUpBall() && cannon.ammo->PowerUpBall()->Type() == type;
}

using Gun = const Cannon::CannonManager&;
// The effects show in different places: the cat's skin, the length of the queue, or the ball that
// is loaded.
constexpr Booster BOOSTERS[] = {
    {"extend_aim", "booster_amount_long_aim", true, [](Gun gun) { return gun.cat->skeleton->Skin() == "owl"; }},
    {"swap_3", "booster_amount_swap_3_balls", true, [](Gun gun) { return gun.ammo->QueueLength() == 3; }},
    {"rainbow", "booster_amount_rainbow", false, [](Gun gun) { return IsLoadedWith(gun, BallType::BoosterRainbow); }},
    {"giraffe", "booster_amount_giraffe", false, [](Gun gun) { return IsLoadedWith(gun, GIRAFFE_BALL); }},
};

class UsesBoosters : public LevelScenario
{
protected:
    void Press(std::string_view name)
    {
        Do(fmt::format("press {}", name));
        Do("wait 2");
    }
};

class UsesEachBooster : public UsesBoosters, public testing::WithParamInterface<Booster>
{
protected:
    // Reads the saved setting afresh on each call, so it follows every spend and purchase.
    int Stock() { return Setting(GetParam().stockKey).Int(); }
    static bool IsAtWork() { return GetParam().isAtWork(*TheBoard().cannon); }
};

TEST_P(UsesEachBooster, ByTouchForOneOfItsStock)
{
    Do(fmt::format(R"(set {{"{}": 5}})", GetParam().stockKey));
    Open(Hopeless(20));
    ASSERT_FALSE(IsAtWork());
    Press(GetParam().id);
    EXPECT_TRUE(IsAtWork());
    EXPECT_EQ(Stock(), 4);
    EXPECT_TRUE(ShowsExactly("4"));

    Press(GetParam().id);
    EXPECT_EQ(Stock(), 4) << "not twice in a turn";

    Miss();
    Do("until aiming");
    Press(GetParam().id);
    // The miss has used up a booster that works as a ball, so this press takes another: 5, 4, then
    // 3. One that lasts the level is still at work, and the press costs nothing.
    EXPECT_EQ(Stock(), GetParam().lastsTheLevel ? 4 : 3);
    EXPECT_TRUE(IsAtWork());
}

TEST_P(UsesEachBooster, FromAPackBoughtWhenNoneIsLeft)
{
    data.Write("Config/BuyBoosterConfig.json", fmt::format(R"({{"buy_booster": [{{"type": "{}", "items": [
        {{"number": 1, "coins": 40}}, {{"number": 3, "coins": 90}}]}}]}})",
                                                           GetParam().id));
    Do(fmt::format(R"(set {{"gold": 100, "{}": 0}})", GetParam().stockKey));
    Open(Hopeless(20));
    Press(GetParam().id);
    ASSERT_EQ(Popup(), "Popup_BuyBooster");
    EXPECT_FALSE(IsAtWork());
    EXPECT_TRUE(ShowsExactly("X 1") && ShowsExactly("X 3"));
    // The price file lists two packs, so there must be no third button.
    EXPECT_FALSE(Offers("Buy Pack 3"));

    Press("Buy Pack 2");
    EXPECT_EQ(Popup(), "");
    EXPECT_TRUE(IsAtWork());
    // The second pack costs 90 of the 100 gold. It adds three to an empty stock and one is used at
    // once, which leaves two.
    EXPECT_EQ(Gold(), 10);
    EXPECT_EQ(Stock(), 2);
    ASSERT_EQ(Sent("buy_booster").size(), 1u);
    EXPECT_EQ(Sent("buy_booster")[0]["action"].Text(), "payment_successfull");
}

INSTANTIATE_TEST_SUITE_P(, UsesEachBooster, testing::ValuesIn(BOOSTERS),
                         [](const auto& info) { return info.param.id; });

TEST_F(UsesBoosters, OneWithoutPricesOpensNoShop)
{
    // With an empty price list the press must end in a log line rather than a popup.
    data.Write("Config/BuyBoosterConfig.json", R"({"buy_booster": []})");
    Open(Hopeless(20));
    Press("rainbow");
    EXPECT_EQ(Popup(), "");
    EXPECT_EQ(LogCount("is not for sale"), 1);
}

TEST_F(UsesBoosters, NoneIsSpentWhileAShotFliesOrWhenItIsFree)
{
    Do(R"(set {"booster_amount_rainbow": 2})");
    Open(Hopeless(20));
    Launch(90);
    // Pressed while the ball is in flight. The check waits for the next turn, so a booster that
    // was merely delayed would be caught too.
    Do("press rainbow");
    FinishTurn();
    Do("until aiming");
    EXPECT_FALSE(IsLoadedWith(*TheBoard().cannon, BallType::BoosterRainbow));

    TheBoard().boosters->FreeUsageBooster(InventoryItemType::Rainbow);
    Press("rainbow");
    EXPECT_TRUE(IsLoadedWith(*TheBoard().cannon, BallType::BoosterRainbow));
    // Still the two it began with: neither the press during the flight nor the free use took one.
    EXPECT_EQ(Setting("booster_amount_rainbow").Int(), 2);
}

TEST_F(UsesBoosters, OnlyThoseThatTheLevelAllows)
{
    LevelData level = Hopeless(20);
    level.activeBoosterArray = {0, 0, 1, 0};
    Open(level);
    // Only the third entry of the level's array is set, and that is the rainbow's place in the
    // table. The string_view makes this a comparison of text; two char pointers would compare
    // addresses.
    for (const Booster& booster : BOOSTERS)
        EXPECT_EQ(Offers(booster.id), booster.id == std::string_view("rainbow"));
}

TEST_F(UsesBoosters, BuysAPowerUpThatIsNotFullYet)
{
    data.Write("Config/BuyComboConfig.json", R"({"buy_combo": [{"type": "firecracker", "coins": 12}]})");
    Do(R"(set {"gold": 50})");
    Open(Hopeless(20));
    Press("Bear");
    EXPECT_TRUE(ShowsExactly("30")) << "the price of one that has none";
    Choose("Close");

    Press("Rabbit");
    Press("Buy");
    Do("wait 3");
    // 50 less the 12 set in the price file.
    EXPECT_EQ(Gold(), 38);
    EXPECT_TRUE(IsLoadedWith(*TheBoard().cannon, BallType::BoosterRocket));
}

TEST_F(UsesBoosters, AHotStreakGivesItsGiftsBeforeTheFirstTurn)
{
    // Loaded without waiting for the first turn, so that the event can still be added before the
    // gifts are handed out.
    Load(Hopeless(20));
    RemoteConfigManager::Instance().EventConfigures().activeEvents.push_back(
        std::make_shared<EventPrefsAttribute>(EventPrefsAttribute{
            .eventName = "hot_streak", .progress = 2, .rewards = {{"swap_3", 1}, {"coin", 5}, {"add_plus_ball", 3}}}));
    Do("until aiming");

    EXPECT_EQ(TheBoard().ammo->QueueLength(), 3);
    // Each of the three gifts becomes a ball on the board. The coins among the rewards do not show
    // in the gold at this point.
    EXPECT_EQ(CountBalls(BallType::AddMovesBall), 3);
    EXPECT_EQ(Gold(), 0);
}

} // namespace
} // namespace Lumo
