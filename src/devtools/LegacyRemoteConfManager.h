#pragma once

#include "core/Singleton.h"

namespace Lumo
{

struct FetchResult;

/// The older configuration client: fetches three values and stores each under its own name.
/// The game must never start it, because "daily_reward" is also where the daily-gift document is kept.
class LegacyRemoteConfManager : public PersistentSingleton<LegacyRemoteConfManager>
{
public:
    static bool IsInternetConnection();

    void OnCreate() override;

private:
    static void FetchComplete(const FetchResult& result);
};

} // namespace Lumo
