#pragma once

#include <string_view>

namespace Lumo
{

struct ConfigRecords;

/// A parser for each configuration document. It runs on a worker and fills its own record and nothing else. When a
/// document is broken it throws, and the record keeps the entries that came before.
namespace ConfigParsers
{

void LoadAdsConfigures(std::string_view text, ConfigRecords& records);
void LoadProductIdsConfig(std::string_view text, ConfigRecords& records);
void LoadRewardedVideoConfig(std::string_view text, ConfigRecords& records);
void LoadUnlockBoosterConfig(std::string_view text, ConfigRecords& records);
void LoadMoreMovesConfig(std::string_view text, ConfigRecords& records);
void LoadOutOfMoveConfig(std::string_view text, ConfigRecords& records);
void LoadBuyBoosterConfig(std::string_view text, ConfigRecords& records);
void LoadBuyComboConfig(std::string_view text, ConfigRecords& records);
void LoadUserSegmentation(std::string_view text, ConfigRecords& records);
void LoadPolicyConfig(std::string_view text, ConfigRecords& records);
void LoadIAPShopConfig(std::string_view text, ConfigRecords& records);
void LoadUpdateVersionConfig(std::string_view text, ConfigRecords& records);
void LoadIAPScriptConfig(std::string_view text, ConfigRecords& records);
void LoadIAPPacksConfig(std::string_view text, ConfigRecords& records);
void LoadPiggyBankConfig(std::string_view text, ConfigRecords& records);
void LoadMoneyTreeConfig(std::string_view text, ConfigRecords& records);

// These two log a fault themselves.
void LoadDailyGiftConfig(std::string_view text, ConfigRecords& records);
void LoadEventRemoteConfig(std::string_view text, ConfigRecords& records);

} // namespace ConfigParsers
} // namespace Lumo
