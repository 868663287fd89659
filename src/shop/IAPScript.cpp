/*
 * Formats an offer script as one line for the log, showing only the first of its triggers.
 */
#include "shop/IAPScript.h"

#include <fmt/core.h>

namespace Lumo
{

std::string IAPScript::Describe() const
{
    // `front` on an empty list is undefined, so a script without triggers shows a default one.
    const ActionTrigger trigger = actionTriggers.empty() ? ActionTrigger{} : actionTriggers.front();
    return fmt::format("{} | Priority: {} | TAName: {} | TAValue: {} | RefId: {}", name, priority, trigger.key,
                       trigger.value, refId);
}

} // namespace Lumo
