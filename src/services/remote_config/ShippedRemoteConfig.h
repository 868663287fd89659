#pragma once

#include "services/remote_config/RemoteConfigService.h"

namespace Lumo
{

/// Stands in when no address is set: serves the shipped texts, always in the next frame.
class ShippedRemoteConfig final : public RemoteConfigService
{
public:
    void CheckDependencies(std::function<void(bool)> onChecked) override;
    void Fetch(std::vector<RemoteKey> keys, std::function<void(const FetchResult&)> onFetched) override;
};

} // namespace Lumo
