#pragma once

#include "engine/routine/Routine.h"

#include <memory>

namespace Lumo
{

/// A callback that a routine can wait for. It may be called before the wait, or after the routine has been stopped.
///
///     const Latch closed;
///     popup.Show(closed);
///     co_await closed;
class Latch
{
public:
    void operator()() const { *m_Called = true; }
    Wait operator co_await() const
    {
        return Until([called = m_Called] { return *called; });
    }

private:
    std::shared_ptr<bool> m_Called = std::make_shared<bool>(false);
};

} // namespace Lumo
