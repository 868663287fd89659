#pragma once

#include "config/Lookup.h"

#include <string>
#include <vector>

namespace Lumo
{

struct TargetIconByLevelData
{
    std::string targetName;
    int level = 0;
    /// A picture.
    std::string icon;
};

/// The levels whose target has an icon of its own.
struct TargetIconByLevelConfigures
{
    std::vector<TargetIconByLevelData> targets;

    /// The first row of that level, or none.
    const TargetIconByLevelData* GetTargetIconByLevel(int level) const
    {
        return FindBy(targets, &TargetIconByLevelData::level, level);
    }
};

} // namespace Lumo
