#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace Lumo
{

/// A value that the game wants.
struct RemoteKey
{
    std::string name;
    /// The resource that holds the text which shipped with the game.
    std::string shippedResource;
};

struct FetchResult
{
    enum class Status
    {
        Success,
        Failure,
        Throttled
    };

    Status status = Status::Failure;
    /// After a success: the texts by key. A key that the service does not have is missing.
    std::map<std::string, std::string> values;
    /// After a failure: what went wrong.
    std::string error;
    /// When throttled: the UTC second from which fetching is welcome again.
    double throttledUntil = 0;
};

/// Hands out texts by key. Answers come on the main thread in a later frame, or never.
class RemoteConfigService
{
public:
    virtual ~RemoteConfigService() = default;

    /// Finds out whether the service can work on this device.
    virtual void CheckDependencies(std::function<void(bool available)> onChecked) = 0;
    /// Always asks afresh: there is no cache.
    virtual void Fetch(std::vector<RemoteKey> keys, std::function<void(const FetchResult&)> onFetched) = 0;
    /// Blocks while a fetch is under way, for that long at most. Frames on simulated time call it, so as not to outrun
    /// a real server.
    virtual void WaitWhileFetching(float /*seconds*/) {}
};

} // namespace Lumo
