#pragma once

#include "core/Singleton.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Lumo
{

struct AdsConfigures;
class EventRemoteConfigures;
struct IAPPackConfigures;
struct IAPShopConfigures;
class MoneyTreeConfigures;
class PiggyBankConfigures;
struct RewardedVideoConfigures;
struct BuyBoosterConfigures;
struct BuyComboConfigures;
struct ConfigRecords;
struct DailyGiftData;
struct FetchResult;
struct MoreMovesConfigures;
struct OutOfMoveRMConfigures;
struct PolicyConfigures;
struct Product_InApp;
struct UnlockBoosterConfigures;
struct UpdateVersionConfigures;
struct UserSegConfigures;

/// Turns the configuration documents into records. A document comes from the remote service if that answers in time,
/// else from the copy that an earlier run saved, else from the text that shipped with the game.
///
/// Until `HasInitialized` every record is empty. A late answer replaces them all; what was read before stays valid.
class RemoteConfigManager : public PersistentSingleton<RemoteConfigManager>
{
public:
    RemoteConfigManager();
    ~RemoteConfigManager() override;

    /// Starts loading, which always ends.
    void Initialize();
    bool HasInitialized() const { return m_hasInitialized; }

    const Lumo::AdsConfigures& AdsConfigures() const;
    const std::vector<Product_InApp>& RM_listProduct() const;
    const Lumo::RewardedVideoConfigures& RewardedVideoConfigures() const;
    const Lumo::UnlockBoosterConfigures& UnlockBoosterConfigures() const;
    const MoreMovesConfigures& RM_MMConfigures() const;
    const OutOfMoveRMConfigures& RM_OOMConfigures() const;
    const BuyBoosterConfigures& RM_BuyBoosterConfigures() const;
    const BuyComboConfigures& RM_BuyComboConfigures() const;
    const DailyGiftData& RM_DailyGiftDataConfigures() const;
    const UserSegConfigures& UserSegmentation() const;
    const PolicyConfigures& Policy() const;
    const IAPShopConfigures& ShopConfigures() const;
    const UpdateVersionConfigures& UpdateVersion() const;
    const IAPPackConfigures& IAPPacks() const;
    // These three also keep the player's progress.
    EventRemoteConfigures& EventConfigures() const;
    PiggyBankConfigures& PiggyBank() const;
    MoneyTreeConfigures& MoneyTree() const;

    /// 0 for a product that is not listed.
    int GetProductPrice(std::string_view productId) const;

    /// For developers: writes the saved copies into that folder, as new shipped texts.
    static void SaveLocalConfigureFiles(const std::string& folder);

    static void LogOutcome(const FetchResult& result);

private:
    Routine Load();
    void HandleDependenciesChecked(bool available);
    void FetchComplete(const FetchResult& result);
    bool HasFetchedValues() const;
    Routine DoSaveDocuments();
    Routine LoadConfigures();
    Routine HandleLoadedConfigures(std::shared_ptr<ConfigRecords> records);

    /// The last is the one in use. The others are kept for whoever still holds a part of them.
    std::vector<std::shared_ptr<ConfigRecords>> m_Records;
    /// None while the service may still answer.
    std::unique_ptr<FetchResult> m_Answer;
    RoutineHandle m_Loading;
    bool m_hasInitialized = false;
};

} // namespace Lumo
