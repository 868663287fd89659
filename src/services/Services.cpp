/*
 * Keeps all services in one set, which the accessors hand out references into. A set starts with
 * services that were given no profile folder, so the accessors work before Start and after a
 * failed one. Start replaces the set, takes the profile's lock, and only then puts in the services
 * that keep files in the folder. Stop flushes the settings and puts a fresh set in place.
 * References from the accessors therefore last only until the next Start or Stop.
 */
#include "services/Services.h"

#include "engine/core/Log.h"
#include "engine/core/Tasks.h"
#include "engine/platform/ProfileLock.h"
#include "engine/resources/Json.h"
#include "engine/scene/FrameLoop.h"
#include "services/Reachability.h"
#include "services/SocialService.h"
#include "services/ads/SimulatedAdNetwork.h"
#include "services/analytics/FileAnalytics.h"
#include "services/analytics/FileCrashLog.h"
#include "services/remote_config/HttpRemoteConfig.h"
#include "services/remote_config/ShippedRemoteConfig.h"
#include "services/settings/SettingsDatabase.h"
#include "services/settings/SettingsStore.h"
#include "services/store/SimulatedStore.h"

#include <filesystem>
#include <optional>

namespace Lumo::Services
{
namespace
{

// Members are destroyed in reverse order, so the lock, declared above the services, is let go only
// after those that write in the folder are gone. Keep it above them.
struct ServiceSet : Tracked
{
    Json setup;
    std::optional<ProfileLock> profile;
    /// Why there is no profile, if not for another game; and that in a player's words.
    std::string profileFailure;
    std::string profileProblem;
    std::unique_ptr<SettingsStore> settings = std::make_unique<SettingsStore>();
    std::unique_ptr<RemoteConfigService> remoteConfig = std::make_unique<ShippedRemoteConfig>();
    std::unique_ptr<AnalyticsService> analytics = std::make_unique<FileAnalytics>();
    std::unique_ptr<CrashLog> crashes = std::make_unique<FileCrashLog>();
    std::unique_ptr<Store> store = std::make_unique<SimulatedStore>();
    std::unique_ptr<AdNetwork> aster = SimulatedAdNetwork::Aster();
    std::unique_ptr<AdNetwork> birch = SimulatedAdNetwork::Birch();
    std::unique_ptr<SelfLoadingAdNetwork> cedar = SimulatedAdNetwork::Cedar();
    LocalSocial social;
    Reachability network;
};

/// What a player can do something about, and no path, which would not fit a notice and says little to one.
std::string InPlayersWords(std::error_code error)
{
    using enum std::errc;
    constexpr std::pair<std::errc, std::string_view> WORDS[] = {
        {not_a_directory, "A file stands where the folder for your progress belongs."},
        {file_exists, "A file stands where the folder for your progress belongs."},
        {permission_denied, "This account may not write in the folder for your progress."},
        {operation_not_permitted, "This account may not write in the folder for your progress."},
        {read_only_file_system, "The folder for your progress is on a disk that can only be read."},
        {no_space_on_device, "The disk that keeps your progress is full."},
        {no_such_file_or_directory, "The folder for your progress cannot be found."},
    };
    // Only the number is compared, not the error's category, so the table fits errors that carry
    // errno values. A number that is not listed gets the general sentence.
    const auto found =
        std::ranges::find(WORDS, std::errc(error.value()), &std::pair<std::errc, std::string_view>::first);
    return std::string(found != std::end(WORDS) ? found->second : "The folder for your progress cannot be used.");
}

std::unique_ptr<ServiceSet>& Current()
{
    // Made at the first call, so it does not depend on the order in which other files' statics are
    // set up. The pointer itself is returned by reference, which lets Stop swap the whole set.
    static auto services = std::make_unique<ServiceSet>();
    return services;
}

} // namespace

bool Start(const std::string& profileFolder)
{
    // Settings of an earlier profile are flushed and its lock dropped before another is taken. The
    // reference below must be fetched afterwards, since Stop destroys the old set.
    Stop();
    ServiceSet& services = *Current();
    if (profileFolder.empty())
    {
        services.profileFailure = "There is no home folder to keep the progress in";
        services.profileProblem = "This account has no home folder to keep your progress in.";
        return false;
    }
    // With an error code the call does not throw. A failure here is only logged, because taking
    // the lock decides whether the game can start. A folder that already exists is no error.
    std::error_code error;
    std::filesystem::create_directories(profileFolder, error);
    if (error)
        Log::Error("Cannot make the profile folder {}: {}", profileFolder, error.message());

    // Must come before anything opens a file in the folder, so that a second game changes nothing
    // there.
    services.profile = ProfileLock::Take(profileFolder);
    if (!services.profile)
    {
        // An empty failure means that another game holds the profile. Both texts then stay empty,
        // which is how a caller tells that case from a folder that cannot be used.
        services.profileFailure = ProfileLock::Failure();
        services.profileProblem = services.profileFailure.empty() ? "" : InPlayersWords(ProfileLock::FailureError());
        if (services.profileFailure.empty())
            Log::Error("Lumo is already running with the profile in {}. Play on in that window: this one ends, and "
                       "has changed nothing",
                       profileFolder);
        else
            Log::Error("Lumo cannot make sure that it alone plays the profile in {}, so it does not start: {}",
                       profileFolder, services.profileFailure);
        return false;
    }
    // Read only once the lock is held, so Setup gives an empty Json until then.
    services.setup = Json::Load("Data/services");
    services.settings =
        std::make_unique<SettingsStore>(std::make_unique<SettingsDatabase>(profileFolder + "/settings.db"));
    services.analytics = std::make_unique<FileAnalytics>(profileFolder + "/analytics.log");
    services.crashes = std::make_unique<FileCrashLog>(profileFolder + "/crash.log");
    services.store = std::make_unique<SimulatedStore>(profileFolder + "/store.json");
    // Without an address, the config that the set was made with stays.
    if (std::string address = services.setup["remote_config"]["address"].Text(); !address.empty())
        services.remoteConfig = std::make_unique<HttpRemoteConfig>(std::move(address));

    // Both handlers ask for Settings() when they run instead of keeping the store, so they reach
    // whichever one is current.
    FrameLoop::OnFrameEnded().Subscribe(services, [] { Settings().WriteIfSaved(); });
    // A phone may end a game in the background without any further word.
    FrameLoop::OnFocusChanged().Subscribe(services, [](bool hasFocus) {
        if (!hasFocus)
            Settings().Flush();
    });
    return true;
}

bool HaveProfile()
{
    // True only between a Start that got the lock and the next Stop or Start.
    return Current()->profile.has_value();
}

const std::string& ProfileFailure()
{
    return Current()->profileFailure;
}

const std::string& ProfileProblem()
{
    return Current()->profileProblem;
}

void Stop()
{
    Tasks::WaitUntilIdle(); // The workers write to the crash log.
    // Must come before the swap, because the store goes with the old set.
    Settings().Flush();
    // The new set is complete before the old one is destroyed, so Current() never holds null, not
    // even while the old services shut down.
    Current() = std::make_unique<ServiceSet>();
}

SettingsStore& Settings()
{
    return *Current()->settings;
}

RemoteConfigService& RemoteConfig()
{
    return *Current()->remoteConfig;
}

AnalyticsService& Analytics()
{
    return *Current()->analytics;
}

CrashLog& Crashes()
{
    return *Current()->crashes;
}

SocialService& Social()
{
    return Current()->social;
}

Reachability& Network()
{
    return Current()->network;
}

Store& Purchases()
{
    return *Current()->store;
}

AdNetwork& AsterAds()
{
    return *Current()->aster;
}

AdNetwork& BirchAds()
{
    return *Current()->birch;
}

SelfLoadingAdNetwork& CedarAds()
{
    return *Current()->cedar;
}

const Json& Setup()
{
    return Current()->setup;
}

void Use(std::unique_ptr<RemoteConfigService> service)
{
    // Call it after Start, which makes a new set and would drop the service given here. It must
    // not be null, as RemoteConfig() dereferences it unchecked, and references to the former
    // service end here.
    Current()->remoteConfig = std::move(service);
}

} // namespace Lumo::Services
