#pragma once

#include "engine/core/Log.h"

#include <exception>

namespace Lumo
{

/// Runs a piece of game code for the engine. If it throws, that piece is lost and logged, and the rest goes on.
template <class F>
void Contain(F&& step)
{
    try
    {
        step();
    }
    catch (const std::exception& error)
    {
        Log::Error("Unhandled exception: {}", error.what());
    }
}

} // namespace Lumo
