/*
 * Gives each test an engine put back to its starting state and steps it by hand. The constructor
 * clears what is shared between tests and begins to keep log lines; the time helpers all come down
 * to RunFrames, so time passes in whole steps of FRAME.
 */
#include "support/EngineTest.h"

#include "engine/audio/Audio.h"
#include "engine/core/Tasks.h"
#include "engine/core/Time.h"
#include "engine/platform/Application.h"
#include "engine/platform/Input.h"
#include "engine/render/Atlas.h"
#include "engine/resources/Shelf.h"
#include "engine/scene/FrameLoop.h"

#include <algorithm>
#include <cmath>

namespace Lumo
{

EngineTest::EngineTest()
{
    // What the tests before this one left behind in the engine, where a new process would find it new.
    Application::CancelQuit();
    Atlas::ForgetAll();
    Shelf::ForgetAll();
    Time::SetScale(1);
    Time::SetTargetFrameRate(FRAME_RATE);
    Audio::SetSoundsMuted(false);
    Audio::SetMusicMuted(false);
    FrameLoop::SetFocus(true);
    Input::Reset();

    Application::MountResources();
    Log::SetObserver([this](Log::Level, std::string_view line) {
        const std::lock_guard lock(m_LogMutex);
        m_Log.emplace_back(line);
    });
}

EngineTest::~EngineTest()
{
    // The observer outlasts the shutdown, so what that logs is still kept, but it goes before the
    // members it writes to.
    FrameLoop::Shutdown();
    Log::SetObserver({});
}

void EngineTest::RunFrames(int count)
{
    for (int i = 0; i < count; ++i)
    {
        // Background work ends before each frame, so that a count of frames does not depend on how
        // fast the machine is.
        Tasks::WaitUntilIdle();
        FrameLoop::Step(FRAME);
    }
}

void EngineTest::RunSeconds(float seconds)
{
    // Rounded, as a float quotient may fall just short of a whole number: 0.2 seconds are 12
    // frames, not 11.
    RunFrames(int(std::lround(seconds / FRAME)));
}

bool EngineTest::RunUntil(const std::function<bool()>& condition, float limitSeconds)
{
    // Asked before each frame, so a condition that already holds costs none. It is asked once more
    // at the end, and so must bear repeating.
    for (long frames = std::lround(limitSeconds / FRAME); frames > 0 && !condition(); --frames)
        RunFrames();
    return condition();
}

int EngineTest::LogCount(std::string_view text) const
{
    const std::lock_guard lock(m_LogMutex);
    return int(
        std::ranges::count_if(m_Log, [&](const std::string& line) { return line.find(text) != std::string::npos; }));
}

} // namespace Lumo
