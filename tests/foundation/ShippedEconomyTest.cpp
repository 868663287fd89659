/*
 * Loads the configuration as it ships and checks that its documents agree with each other and with
 * the inventory. The tests change no data, so a failure points at a shipped document or at a table
 * in the code. Every reward in the deals and the gift calendar goes through one shared check of
 * its id, its saved key, its picture entry and its amount.
 */
#include "config/ConfigRecords.h"
#include "core/Text.h"
#include "engine/platform/Application.h"
#include "engine/render/Picture.h"
#include "inventory/Inventory.h"
#include "inventory/RewardedItemConfigures.h"
#include "support/ConfiguredTest.h"

namespace Lumo
{
namespace
{

class ShippedEconomy : public ConfiguredTest
{
protected:
    void SetUp() override { LoadConfiguration(); }

    /// An id that the inventory does not know would quietly be paid as coins; and each unit flies as an icon.
    static void ExpectSoundReward(const std::string& id, int amount)
    {
        // An unknown id becomes the coin type and would come back as "coin", so the way to the
        // type and back shows it.
        EXPECT_EQ(Inventory::GetItemId(Inventory::GetTypeById(id)), id);
        EXPECT_NE(Inventory::GetKeyByType(Inventory::GetTypeById(id)), "") << id;
        // The lookup falls back to another entry when it finds none, so the type of the entry has
        // to be compared as well.
        EXPECT_EQ(RewardedItemConfigures::Shipped().GetRewardedItemByType(id)->type, id);
        EXPECT_TRUE(amount > 0 && amount < 100) << id << " " << amount;
    }
};

TEST_F(ShippedEconomy, LoadsWithoutAFaultAndAsksForNoUpdate)
{
    // Each word is part of a line that is logged when a document or a task fails, so a fault that
    // loading survives is still noticed.
    for (const char* fault : {"Parse", "Exception", "missing", "Task error"})
        EXPECT_EQ(LogCount(fault), 0) << fault;
    EXPECT_EQ(Config().UpdateVersion().lastestVersion, Application::Version());
}

TEST_F(ShippedEconomy, EveryDealIsAListedProductAtTheSamePrice)
{
    // Without any deal the loop below would check nothing and pass.
    ASSERT_FALSE(Config().ShopConfigures().configures.empty());
    for (const IAPShopConfigures_ItemData& deal : Config().ShopConfigures().configures)
    {
        EXPECT_EQ(Config().GetProductPrice(deal.productId), deal.price) << deal.productId;
        for (const auto& [id, amount] : deal.rewardItems)
            ExpectSoundReward(id, amount);
    }
}

TEST_F(ShippedEconomy, EveryModeCanGoOnWhenTheBallsRunOut)
{
    // Walks the modes by number, so a mode placed outside these two ends is not checked.
    for (int mode = int(LevelMode::NORMAL); mode <= int(LevelMode::TOURNAMENT); ++mode)
    {
        const OOMTurnConfig* offer = Config().RM_OOMConfigures().GetTurnConfigure(LevelMode(mode), 1, 0);
        ASSERT_NE(offer, nullptr) << mode;
        EXPECT_GT(offer->bubbleAmountByCoin, 0);
    }
}

TEST_F(ShippedEconomy, EveryBoosterIsForSaleAndLargerPacksAreBetterValue)
{
    for (const UnlockBoosterData& booster : Config().UnlockBoosterConfigures().configures)
    {
        const BuyBoosterData* packs = Config().RM_BuyBoosterConfigures().GetConfiguresByBoosterType(booster.boosterId);
        ASSERT_NE(packs, nullptr) << booster.boosterId;
        const auto unitPrice = [](BuyBoosterPrice pack) { return float(pack.price) / float(pack.amount); };
        // The price of one unit may stay equal or fall from pack to pack but never rise: 3 for 30
        // and then 10 for 80 passes, with 10 and then 8 for each.
        EXPECT_TRUE(std::ranges::is_sorted(packs->prices, std::greater{}, unitPrice)) << booster.boosterId;
    }
}

// A document may hand out any of them; one with no entry of its own would be shown and flown as coins.
TEST_F(ShippedEconomy, EveryItemOfTheInventoryHasARewardPictureOfItsOwn)
{
    const std::string coinIcon = RewardedItemConfigures::Shipped().GetRewardedItemByType("coin")->icon;
    for (int type = int(InventoryItemType::Coin); type <= int(InventoryItemType::Giraffe); ++type)
    {
        const std::string id = Inventory::GetItemId(InventoryItemType(type));
        const RewardedItemField& entry = *RewardedItemConfigures::Shipped().GetRewardedItemByType(id);
        EXPECT_EQ(entry.type, id);
        EXPECT_FALSE(entry.name.empty()) << id;
        EXPECT_TRUE(Picture(entry.icon).Exists()) << id << " " << entry.icon;
        // Works both ways: coins must have the coin icon, and nothing else may have it.
        EXPECT_EQ(entry.icon == coinIcon, id == "coin") << id;
    }
}

TEST_F(ShippedEconomy, TheGiftCalendarHasNoGapAndEndsWithABonus)
{
    const DailyGiftData& gifts = Config().RM_DailyGiftDataConfigures();
    const int days = int(gifts.listDailyGiftDayData.size());
    for (int day = 1; day <= days; ++day)
        ASSERT_NE(gifts.GetDayByNumber(day), nullptr) << day;
    // The last bonus has to fall on the last day. With no bonus at all, at() throws and the test
    // fails.
    EXPECT_EQ(gifts.listBonusData.at(gifts.listBonusData.size() - 1).dayNumber, days);

    for (const auto& list : {gifts.listDailyGiftDayData, gifts.listBonusData})
        for (const DailyGiftDay& day : list)
            for (const std::string& item : day.items)
                ExpectSoundReward(Text::Split(item, '|')[0], Text::ParseInt(Text::Split(item, '|')[1]).value_or(0));
}

} // namespace
} // namespace Lumo
