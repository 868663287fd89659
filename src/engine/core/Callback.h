#pragma once

#include "engine/core/Ref.h"

#include <functional>
#include <utility>

namespace Lumo
{

using Callback = std::function<void()>;

/// Calls a callback that may be missing. It runs on a copy, so it may replace the variable that held it.
template <class... Params, class... Args>
void Invoke(std::function<void(Params...)> callback, Args&&... args)
{
    if (callback)
        callback(std::forward<Args>(args)...);
}

/// Wraps a callback so that it does nothing once `owner` is gone: for answers that may come after a scene change.
template <class F>
auto Guarded(const Tracked& owner, F callback)
{
    return [life = owner.Life(), callback = std::move(callback)](auto&&... args) {
        if (life.IsAlive())
            callback(std::forward<decltype(args)>(args)...);
    };
}

} // namespace Lumo
