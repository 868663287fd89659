/*
 * Asks the remote configuration service for three keys as soon as the single instance is created,
 * and copies the answer into the stored preferences. The outcome is logged whether or not the
 * fetch succeeded, but values are stored only on success.
 */
#include "devtools/LegacyRemoteConfManager.h"

#include "config/RemoteConfigManager.h"
#include "core/Const.h"
#include "core/PlayerPrefUtils.h"
#include "core/Utils.h"
#include "engine/core/Log.h"
#include "services/Services.h"
#include "services/remote_config/RemoteConfigService.h"

namespace Lumo
{
namespace
{

constexpr const char* KEYS[] = {Const::RM_SALEOFF, Const::RM_DAILY_REWARD, Const::RM_LEVEL_REWARD};

} // namespace

bool LegacyRemoteConfManager::IsInternetConnection()
{
    return Utils::CheckIfHasInternet();
}

void LegacyRemoteConfManager::OnCreate()
{
    PersistentSingleton::OnCreate();
    // A second copy has just had its object destroyed by the base call, and must not start another
    // fetch.
    if (!IsInstance())
        return;

    std::vector<RemoteKey> keys;
    for (const char* key : KEYS)
        keys.push_back({key});
    Services::RemoteConfig().Fetch(std::move(keys), Guarded(*this, FetchComplete));
}

void LegacyRemoteConfManager::FetchComplete(const FetchResult& result)
{
    RemoteConfigManager::LogOutcome(result);
    if (result.status != FetchResult::Status::Success)
        return;

    Log::Info("Remote data loaded and ready.");
    // A key that is absent or empty is skipped, so its earlier stored value stays.
    for (const char* key : KEYS)
        if (const auto value = result.values.find(key); value != result.values.end() && !value->second.empty())
            PlayerPrefUtils::SetString(key, value->second);
    PlayerPrefUtils::Save();
}

} // namespace Lumo
