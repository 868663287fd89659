#pragma once

#include "core/Singleton.h"

namespace Lumo
{

/// The place for a publisher's install attribution. The game itself reports nothing.
class AttributionManager : public PersistentSingleton<AttributionManager>
{
};

} // namespace Lumo
