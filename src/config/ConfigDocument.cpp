/*
 * Ties each configuration document's keys and shipped name to its parser in one constant table,
 * and moves a document's text between its sources. The saved copy in the player prefs is where the
 * sources meet: a fetched text replaces it, while the shipped text only fills a gap. Parsing
 * writes into records that the caller owns. A fault in a document is logged under its saved key
 * instead of being thrown on.
 */
#include "config/ConfigDocument.h"

#include "config/ConfigParsers.h"
#include "config/DocumentReader.h"
#include "core/Const.h"
#include "core/Logger.h"
#include "core/PlayerPrefUtils.h"
#include "engine/resources/Resources.h"

namespace Lumo
{
namespace
{

using namespace ConfigParsers;

// clang-format off
constexpr ConfigDocument DOCUMENTS[] = {
    {Const::RM_ADS_CONFIG,                "ad_config",          "AdsConfig",              LoadAdsConfigures},
    {Const::RM_PRODUCT_IDS_CONFIG,        "product_id",         "Product_Ids",            LoadProductIdsConfig},
    {Const::RM_REWARDED_VIDEOS_CONFIG,    "rewarded_videos",    "RewardedVideoConfig",    LoadRewardedVideoConfig},
    {Const::RM_UNLOCK_BOOSTER_CONFIG,     "unlock_booster",     "UnlockBoosterConfig",    LoadUnlockBoosterConfig},
    {Const::RM_MORE_MOVES_CONFIG,         "add_10_bubbles",     "MoreMovesConfig",        LoadMoreMovesConfig},
    {Const::RM_OUT_OF_MOVE_CONFIG,        "out_of_move",        "OutOfMoveConfig",        LoadOutOfMoveConfig},
    {Const::RM_BUY_BOOSTER_CONFIG,        "buy_booster",        "BuyBoosterConfig",       LoadBuyBoosterConfig},
    {Const::RM_BUY_COMBO_CONFIG,          "buy_combo",          "BuyComboConfig",         LoadBuyComboConfig},
    {Const::RM_DAILY_REWARD,              "daily_gift",         "DailyRewardedConfig",    LoadDailyGiftConfig},
    {Const::RM_EVENT_CONFIG,              "event_config",       "EventRemoteConfig",      LoadEventRemoteConfig},
    {Const::RM_USER_SEGMENTATION_CONFIG,  "user_segmentation",  "UserSegmentationConfig", LoadUserSegmentation},
    {Const::RM_POLICY_CONFIG,             "privacy_policy",     "PolicyConfigures",       LoadPolicyConfig},
    {Const::RM_IAP_SHOP_CONFIG,           "iap_config",         "IAPShopConfig",          LoadIAPShopConfig},
    {Const::RM_UPDATE_VERSION,            "update",             "UpdateConfig",           LoadUpdateVersionConfig},
    {Const::RM_IAP_SCRIPTS_CONFIG,        "iap_event_config",   "IAPScriptConfig",        LoadIAPScriptConfig},
    {Const::RM_IAP_PACKS_CONFIG,          "iap_product_config", "IAPPacksConfig",         LoadIAPPacksConfig},
    {Const::RM_PIGGY_BANK_CONFIG,         "piggy_bank",         "PiggyBankConfig",        LoadPiggyBankConfig},
    {Const::RM_MONEY_TREE_CONFIG,         "money_tree",         "MoneyTreeConfig",        LoadMoneyTreeConfig},
};
// clang-format on

void LogParseError(std::string_view savedKey, const std::exception& error)
{
    Logger::e("Parse Error {} \n {}", savedKey, error.what());
}

} // namespace

// The span views a constant table, so it stays valid for the whole run of the program.
std::span<const ConfigDocument> ConfigDocument::All()
{
    return DOCUMENTS;
}

// Catches every standard exception, not just `JsonError`, so a failed conversion or allocation in
// a parser ends here too. What the parser had already added to `records` stays there.
void ConfigDocument::Parse(std::string_view text, ConfigRecords& records) const
{
    try
    {
        parser(text, records);
    }
    catch (const std::exception& error)
    {
        LogParseError(savedKey, error);
    }
}

void ConfigDocument::SaveFetched(std::string_view text) const
{
    if (savedKey == Const::RM_ADS_CONFIG)
        Logger::d("Ads Configures: {}", text.empty() ? "NA" : text);
    // An unchanged text stops here, which spares a parse and a write.
    if (text.empty() || text == PlayerPrefUtils::GetString(savedKey))
        return;
    try
    {
        // Called only for its throw: a text that is not one JSON object never reaches the write
        // below, so the saved copy survives. Faults deeper inside show up only when the parser
        // runs.
        DocumentReader::Root(text);
        PlayerPrefUtils::SetString(savedKey, text);
    }
    catch (const JsonError& error)
    {
        LogParseError(savedKey, error);
    }
}

void ConfigDocument::SaveShippedIfMissing() const
{
    if (!PlayerPrefUtils::GetString(savedKey).empty())
        return;
    // Reads under the same byte limit that `Root` parses with. If there is no text, nothing is
    // saved, and the next call tries again.
    if (const auto text = Resources::ReadText(ShippedResource(), ".json", DocumentReader::LIMITS.bytes))
        PlayerPrefUtils::SetString(savedKey, *text);
    else
        Logger::e("The shipped text {} is missing", ShippedResource());
}

} // namespace Lumo
