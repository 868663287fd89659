/*
 * Answers from the texts that ship as resources: they are read within the call, and only the
 * callback is handed to the main thread.
 */
#include "services/remote_config/ShippedRemoteConfig.h"

#include "engine/core/Tasks.h"
#include "engine/resources/Json.h"
#include "engine/resources/Resources.h"

namespace Lumo
{

void ShippedRemoteConfig::CheckDependencies(std::function<void(bool)> onChecked)
{
    Tasks::OnMainThread([onChecked = std::move(onChecked)] { onChecked(true); });
}

void ShippedRemoteConfig::Fetch(std::vector<RemoteKey> keys, std::function<void(const FetchResult&)> onFetched)
{
    FetchResult result{.status = FetchResult::Status::Success};
    // A text that cannot be read leaves its key out, and the status stays Success.
    for (const RemoteKey& key : keys)
        if (auto text = Resources::ReadText(key.shippedResource, ".json", JsonLimits{}.bytes))
            result.values[key.name] = std::move(*text);
    Tasks::OnMainThread([onFetched = std::move(onFetched), result = std::move(result)] { onFetched(result); });
}

} // namespace Lumo
