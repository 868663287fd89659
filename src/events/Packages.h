#pragma once

#include "events/ActionTriggerManager.h"

#include <memory>
#include <vector>

/// Choosing among the packages of the money tree or the piggy bank, each of which has its `actionTriggers`.
namespace Lumo::Packages
{

template <class Package>
std::shared_ptr<Package> FirstThatHolds(const std::vector<std::shared_ptr<Package>>& packages)
{
    for (const auto& package : packages)
        if (ActionTriggerManager::Instance().CheckIfScriptMeetConditions(package->actionTriggers))
            return package;
    return nullptr;
}

template <class Package>
std::shared_ptr<Package> WithTriggers(const std::vector<std::shared_ptr<Package>>& packages,
                                      const ActionTriggers& triggers)
{
    for (const auto& package : packages)
        if (package->actionTriggers == triggers)
            return package;
    return nullptr;
}

} // namespace Lumo::Packages
