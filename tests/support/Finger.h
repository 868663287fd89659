#pragma once

#include "engine/platform/Input.h"
#include "engine/ui/UiSurvey.h"
#include "support/EngineTest.h"

/// Touches for an `EngineTest`, through the usual hit test. Each runs the frames in which the game sees it.
namespace Lumo::Finger
{

inline void Tap(Vec2 screenPoint)
{
    Input::FingerDown(screenPoint);
    Input::FingerUp();
    EngineTest::RunFrames(2);
}

/// Taps the element with that name, or the button with that label.
inline void Press(std::string_view name)
{
    const std::optional<Vec2> point = UiSurvey::Locate(name);
    ASSERT_TRUE(point) << name << " is not on screen";
    Tap(*point);
}

inline void Drag(Vec2 from, Vec2 to, int frames = 10)
{
    Input::FingerDown(from);
    for (int i = 1; i <= frames; ++i)
    {
        EngineTest::RunFrames();
        Input::FingerMove(Lerp(from, to, float(i) / float(frames)));
    }
    Input::FingerUp();
    EngineTest::RunFrames(2);
}

inline void PressKey(Key key)
{
    Input::Press(key);
    EngineTest::RunFrames();
}

} // namespace Lumo::Finger
