#pragma once

#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace Lumo
{

/// Runs frames at 60 a second with no drawing, keeps what is logged, and destroys every object afterwards.
class EngineTest : public testing::Test
{
public:
    static constexpr int FRAME_RATE = 60;
    static constexpr float FRAME = 1.f / FRAME_RATE;

    EngineTest();
    ~EngineTest() override;

    static void RunFrames(int count = 1);
    static void RunSeconds(float seconds);
    /// False if the condition has not come to hold within the limit.
    [[nodiscard]] static bool RunUntil(const std::function<bool()>& condition, float limitSeconds = 30);

    /// The number of log lines so far that contain the text.
    int LogCount(std::string_view text) const;

private:
    mutable std::mutex m_LogMutex;
    std::vector<std::string> m_Log;
};

} // namespace Lumo
