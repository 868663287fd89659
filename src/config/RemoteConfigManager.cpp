/*
 * Each load settles a text for every document in the stored settings, parses those texts on
 * workers into a new set of records, and publishes that set by adding it to `m_Records`, whose
 * last entry the getters read. The fetch and the `Load` routine run side by side and meet in
 * `m_Answer`: the callbacks fill it and the routine polls it. If the answer misses the deadline, a
 * first pass uses what is already stored, and a second pass follows if the answer then brings
 * values.
 */
#include "config/RemoteConfigManager.h"

#include "config/ConfigDocument.h"
#include "config/ConfigRecords.h"
#include "core/Logger.h"
#include "core/PlayerPrefUtils.h"
#include "core/Utils.h"
#include "engine/core/Tasks.h"
#include "engine/core/Time.h"
#include "events/ActionTriggerManager.h"
#include "services/Services.h"
#include "services/remote_config/RemoteConfigService.h"
#include "shop/IAPScriptsManager.h"

#include <fstream>
#include <mutex>

namespace Lumo
{
namespace
{

constexpr double TIMEOUT_SECONDS = 10;

/// What the workers share during one load.
struct Parsing
{
    std::shared_ptr<ConfigRecords> records = std::make_shared<ConfigRecords>();
    // Held for a whole parse because the jobs all write to the same `records`; documents are thus
    // parsed one at a time, whatever the number of workers.
    std::mutex oneAtATime;
    /// Main thread only.
    bool done = false;
};

} // namespace

// One empty set from the start keeps `m_Records.back()` valid for getters that are called before a
// load has finished.
RemoteConfigManager::RemoteConfigManager() : m_Records{std::make_shared<ConfigRecords>()} {}

RemoteConfigManager::~RemoteConfigManager() = default;

// Can be called again: it stops a load in progress and forgets its answer, but keeps the records,
// so getters go on serving the old ones.
void RemoteConfigManager::Initialize()
{
    m_hasInitialized = false;
    m_Answer.reset();
    m_Loading.Stop();
    Services::RemoteConfig().CheckDependencies(
        Guarded(*this, [this](bool available) { HandleDependenciesChecked(available); }));
    m_Loading = StartRoutine(Load());
}

Routine RemoteConfigManager::Load()
{
    if (Utils::CheckIfHasInternet())
    {
        const double deadline = Time::RealNow() + TIMEOUT_SECONDS;
        // A failed answer also ends this wait, so only silence costs the full ten seconds.
        co_await Until([this, deadline] { return m_Answer || Time::RealNow() >= deadline; });
    }
    // Noted before the passes, since an answer can arrive while they run; this then stays false
    // and the second pass picks the values up.
    const bool fetchedInTime = HasFetchedValues();
    co_await DoSaveDocuments();
    co_await LoadConfigures();
    if (fetchedInTime)
        co_return;

    co_await Until([this] { return m_Answer != nullptr; });
    if (!HasFetchedValues())
        co_return;
    co_await DoSaveDocuments();
    co_await LoadConfigures();
}

void RemoteConfigManager::HandleDependenciesChecked(bool available)
{
    const bool online = Utils::CheckIfHasInternet();
    if (available)
    {
        Logger::d("The remote configuration service is ready.");
        Logger::d("Has Internet: {}", online ? "True" : "False");
    }
    else
    {
        Logger::e("Could not resolve the remote configuration's dependencies: not available");
    }
    if (!available || !online)
    {
        // An answer is stored although nothing is fetched, so that both waits in `Load` can end.
        m_Answer = std::make_unique<FetchResult>();
        return;
    }

    Logger::d("Fetching data...");
    std::vector<RemoteKey> keys;
    for (const ConfigDocument& document : ConfigDocument::All())
        keys.push_back({std::string(document.remoteKey), document.ShippedResource()});
    Services::RemoteConfig().Fetch(std::move(keys),
                                   Guarded(*this, [this](const FetchResult& result) { FetchComplete(result); }));
}

void RemoteConfigManager::LogOutcome(const FetchResult& result)
{
    switch (result.status)
    {
    case FetchResult::Status::Success:
        Logger::d("Fetch completed successfully!");
        break;
    case FetchResult::Status::Throttled:
        Logger::d("Fetch throttled until {}", Date{result.throttledUntil}.ToString());
        break;
    case FetchResult::Status::Failure:
        Logger::d("Fetch encountered an error.");
        Logger::d("Fetch failed for unknown reason: {}", result.error);
        break;
    }
}

void RemoteConfigManager::FetchComplete(const FetchResult& result)
{
    LogOutcome(result);
    if (result.status == FetchResult::Status::Success)
        Logger::d("Remote data loaded and ready (last fetch time {}).", Date::UtcNow().ToString());
    m_Answer = std::make_unique<FetchResult>(result);
}

bool RemoteConfigManager::HasFetchedValues() const
{
    return m_Answer && m_Answer->status == FetchResult::Status::Success;
}

/// Leaves the best text there is under each saved key, one key a frame.
Routine RemoteConfigManager::DoSaveDocuments()
{
    // Decided once, together with the copy of the values, because the loop gives up control every
    // frame and an answer that arrives midway must not change the source of the remaining
    // documents.
    const bool fetched = HasFetchedValues();
    auto values = fetched ? m_Answer->values : decltype(m_Answer->values){};
    for (const ConfigDocument& document : ConfigDocument::All())
    {
        if (fetched)
            document.SaveFetched(values[std::string(document.remoteKey)]);
        // Has to follow `SaveFetched`, so that the shipped text is used only for a key that is
        // still missing.
        document.SaveShippedIfMissing();
        co_await NextFrame();
    }
    PlayerPrefUtils::Save();
    co_await NextFrame();
}

Routine RemoteConfigManager::LoadConfigures()
{
    const auto parsing = std::make_shared<Parsing>();
    // An old link is better than none, should the new document be broken.
    parsing->records->policy = Policy();

    std::vector<Callback> jobs;
    for (const ConfigDocument& document : ConfigDocument::All())
    {
        // The text is read while the job is built, not on the worker. The job holds `document` by
        // reference, so the entries of `ConfigDocument::All()` must outlive it, and it shares
        // `parsing`, which therefore survives even if `Initialize` stops this routine.
        jobs.emplace_back([parsing, &document, text = PlayerPrefUtils::GetString(document.savedKey)] {
            const std::lock_guard lock(parsing->oneAtATime);
            document.Parse(text, *parsing->records);
        });
    }
    Tasks::Run(std::move(jobs), [parsing] { parsing->done = true; });
    co_await Until([parsing] { return parsing->done; });
    co_await HandleLoadedConfigures(parsing->records);
}

Routine RemoteConfigManager::HandleLoadedConfigures(std::shared_ptr<ConfigRecords> records)
{
    // Published before the steps, so that whatever they call already gets the new set from the
    // getters.
    m_Records.push_back(records);
    const Callback steps[] = {
        [&] {
            // Whatever reads them next, from a win to a purchase of an earlier run, finds the player's own packages.
            records->piggyBank.Restore();
            records->moneyTree.Restore();
            ActionTriggerManager::Instance().Configure();
            records->events.ConfigureAndSortAvailableEvents();
        },
        [&] { records->events.ConfigureActiveEvents(); },
        [&] {
            IAPScriptsManager::Instance().SetAvailableScripts(std::move(records->offerScripts));
            IAPScriptsManager::Instance().ConfigureAndSortScripts();
        },
    };
    for (const Callback& step : steps)
    {
        // Each step is caught by itself: an exception in the first skips the rest of that step,
        // but the active events and the offer scripts still get their turn.
        try
        {
            step();
        }
        catch (const std::exception& error)
        {
            Logger::e("Task error: {}", error.what());
        }
        // A game under way must not see records that lack its running events, or it would save them so.
        if (!m_hasInitialized)
            co_await NextFrame();
    }
    // Set even if a step failed, so code that waits for it is not held up. In a second pass it is
    // already true, and the steps run within one frame.
    m_hasInitialized = true;
}

int RemoteConfigManager::GetProductPrice(std::string_view productId) const
{
    const Product_InApp* product = FindBy(RM_listProduct(), &Product_InApp::id, productId);
    return product ? product->money : 0;
}

void RemoteConfigManager::SaveLocalConfigureFiles(const std::string& folder)
{
    for (const ConfigDocument& document : ConfigDocument::All())
    {
        const std::string text = PlayerPrefUtils::GetString(document.savedKey);
        const std::string path = fmt::format("{}/{}.json", folder, document.shippedName);
        // An empty text ends the test before the stream opens, so an existing file is not
        // truncated. The flush is part of the test so that a failed write shows here. The folder
        // must already exist.
        if (!text.empty() && !(std::ofstream(path, std::ios::binary) << text << std::flush))
            Logger::e("Cannot write {}", path);
    }
}

const AdsConfigures& RemoteConfigManager::AdsConfigures() const
{
    return m_Records.back()->ads;
}

const std::vector<Product_InApp>& RemoteConfigManager::RM_listProduct() const
{
    return m_Records.back()->products;
}

const RewardedVideoConfigures& RemoteConfigManager::RewardedVideoConfigures() const
{
    return m_Records.back()->rewardedVideos;
}

const UnlockBoosterConfigures& RemoteConfigManager::UnlockBoosterConfigures() const
{
    return m_Records.back()->unlockBoosters;
}

const MoreMovesConfigures& RemoteConfigManager::RM_MMConfigures() const
{
    return m_Records.back()->moreMoves;
}

const OutOfMoveRMConfigures& RemoteConfigManager::RM_OOMConfigures() const
{
    return m_Records.back()->outOfMove;
}

const BuyBoosterConfigures& RemoteConfigManager::RM_BuyBoosterConfigures() const
{
    return m_Records.back()->buyBoosters;
}

const BuyComboConfigures& RemoteConfigManager::RM_BuyComboConfigures() const
{
    return m_Records.back()->buyCombos;
}

const DailyGiftData& RemoteConfigManager::RM_DailyGiftDataConfigures() const
{
    return m_Records.back()->dailyGifts;
}

const UserSegConfigures& RemoteConfigManager::UserSegmentation() const
{
    return m_Records.back()->segmentation;
}

const PolicyConfigures& RemoteConfigManager::Policy() const
{
    return m_Records.back()->policy;
}

const IAPShopConfigures& RemoteConfigManager::ShopConfigures() const
{
    return m_Records.back()->shop;
}

const UpdateVersionConfigures& RemoteConfigManager::UpdateVersion() const
{
    return m_Records.back()->update;
}

const IAPPackConfigures& RemoteConfigManager::IAPPacks() const
{
    return m_Records.back()->offerPacks;
}

// Hands out changeable records from a const method, since constness does not pass through the
// shared pointer. Ask again instead of keeping the reference: after a late answer the getter
// returns a new set, and changes made to the old one no longer show.
EventRemoteConfigures& RemoteConfigManager::EventConfigures() const
{
    return m_Records.back()->events;
}

PiggyBankConfigures& RemoteConfigManager::PiggyBank() const
{
    return m_Records.back()->piggyBank;
}

MoneyTreeConfigures& RemoteConfigManager::MoneyTree() const
{
    return m_Records.back()->moneyTree;
}

} // namespace Lumo
