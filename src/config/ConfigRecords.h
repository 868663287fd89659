/*
 * Gathers what the configuration parsers produce, so that each parser takes one reference and
 * fills the member for its document. Many parsers append to lists, so a load needs a fresh object:
 * parsing the same document twice into one would double its entries.
 */
#pragma once

#include "ads/AdsConfigures.h"
#include "ads/RewardedVideoConfigures.h"
#include "config/BuyBoosterConfigures.h"
#include "config/BuyComboConfigures.h"
#include "config/DailyGiftData.h"
#include "config/MoreMovesConfigures.h"
#include "config/OutOfMoveRMConfigures.h"
#include "config/PolicyConfigures.h"
#include "config/Product_InApp.h"
#include "config/UnlockBoosterConfigures.h"
#include "config/UpdateVersionConfigures.h"
#include "config/UserSegConfigures.h"
#include "events/EventRemoteConfigures.h"
#include "events/money_tree/MoneyTreeConfigures.h"
#include "events/piggy_bank/PiggyBankConfigures.h"
#include "shop/IAPPackConfigures.h"
#include "shop/IAPScript.h"
#include "shop/IAPShopConfigures.h"

namespace Lumo
{

/// All that one load builds, a member for each document. The game sees it only once it is whole.
struct ConfigRecords
{
    AdsConfigures ads;
    std::vector<Product_InApp> products;
    RewardedVideoConfigures rewardedVideos;
    UnlockBoosterConfigures unlockBoosters;
    MoreMovesConfigures moreMoves;
    OutOfMoveRMConfigures outOfMove;
    BuyBoosterConfigures buyBoosters;
    BuyComboConfigures buyCombos;
    DailyGiftData dailyGifts;
    // Within each event the steps are sorted by time, while the events keep the document's order.
    EventRemoteConfigures events;
    UserSegConfigures segmentation;
    PolicyConfigures policy;
    // The deals are sorted by `sortingOrder` once all of them are read.
    IAPShopConfigures shop;
    UpdateVersionConfigures update;
    std::vector<IAPScript> offerScripts;
    IAPPackConfigures offerPacks;
    PiggyBankConfigures piggyBank;
    MoneyTreeConfigures moneyTree;
};

} // namespace Lumo
