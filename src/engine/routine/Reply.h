#pragma once

#include "engine/routine/Routine.h"

#include <memory>
#include <optional>

namespace Lumo
{

/// A `Latch` that carries a value: for a routine that asks something which answers by callback.
///
///     Reply<bool> accepted;
///     popup.Configure(accepted.Receiver());
///     co_await accepted;
///     if (*accepted) ...
///
/// The callback stays safe to call after the routine has been stopped.
template <class T>
class Reply
{
public:
    auto Receiver() const
    {
        return [value = m_Value](T answer) { *value = std::move(answer); };
    }

    Wait operator co_await() const
    {
        return Until([value = m_Value] { return value->has_value(); });
    }

    const T& operator*() const { return m_Value->value(); }
    const T* operator->() const { return &**this; }

private:
    std::shared_ptr<std::optional<T>> m_Value = std::make_shared<std::optional<T>>();
};

} // namespace Lumo
