#pragma once

#include "config/RemoteConfigManager.h"
#include "support/ServicesTest.h"

namespace Lumo
{

/// A `ServicesTest` for what needs the configuration records. Write documents into `data` first, then load.
class ConfiguredTest : public ServicesTest
{
public:
    static RemoteConfigManager& Config() { return RemoteConfigManager::Instance(); }

    /// Runs frames until every record is built.
    static void LoadConfiguration()
    {
        Config().Initialize();
        ASSERT_TRUE(RunUntil([] { return Config().HasInitialized(); }));
    }
};

} // namespace Lumo
