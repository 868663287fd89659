#pragma once

#include "services/remote_config/RemoteConfigService.h"

#include <atomic>
#include <future>

namespace Lumo
{

/// Fetches one JSON object over HTTP or HTTPS. Each member is a value: a text, or JSON that stands for its own text.
///
/// A fetch has a thread of its own, so that a slow server never holds up the workers.
class HttpRemoteConfig final : public RemoteConfigService
{
public:
    explicit HttpRemoteConfig(std::string address);
    ~HttpRemoteConfig() override;

    void CheckDependencies(std::function<void(bool)> onChecked) override;
    /// Gives up the fetch that is under way, if there is one.
    void Fetch(std::vector<RemoteKey> keys, std::function<void(const FetchResult&)> onFetched) override;
    void WaitWhileFetching(float seconds) override;

private:
    void Cancel();

    std::string m_Address;
    bool m_Available;
    std::atomic<bool> m_Cancelled = false;
    std::future<void> m_Fetch;
};

} // namespace Lumo
