#pragma once

#include <memory>
#include <string>

namespace Lumo
{

class AdNetwork;
class AnalyticsService;
class CrashLog;
class Json;
class Reachability;
class RemoteConfigService;
class SelfLoadingAdNetwork;
class SettingsStore;
class SocialService;
class Store;

/// The way to each service. Before `Start` and after `Stop` they all work, but keep nothing on disk.
namespace Services
{

/// Opens the stored settings and the logs in that folder, which is made if need be. "Data/" must be mounted. While
/// another game has the folder, none of them is opened there, so that nothing of it is written over, and this answers
/// false.
bool Start(const std::string& profileFolder);
/// Whether a `Start` has the folder, until `Stop`.
bool HaveProfile();
/// Without a profile: why, unless another game has it.
const std::string& ProfileFailure();
/// The same, as a player reads it: what is wrong, in words, with no path.
const std::string& ProfileProblem();
/// Writes what is pending and closes everything.
void Stop();

SettingsStore& Settings();
RemoteConfigService& RemoteConfig();
AnalyticsService& Analytics();
/// Safe from any thread.
CrashLog& Crashes();
SocialService& Social();
Reachability& Network();
Store& Purchases();
AdNetwork& AsterAds();
AdNetwork& BirchAds();
SelfLoadingAdNetwork& CedarAds();

/// The addresses and identifiers of "Data/services": `Setup()["links"]["support"].Text()`.
const Json& Setup();

/// Puts another service in the place of the local one, until `Stop`.
void Use(std::unique_ptr<RemoteConfigService> service);

} // namespace Services
} // namespace Lumo
