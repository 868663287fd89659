/*
 * Turns reports that may come several to a frame into one steady state per frame. The reporting
 * calls only add to what waits; BeginFrame then takes one finger report and one key, leaving the
 * rest for later frames, but takes all the typed text at once. The getters read only what
 * BeginFrame last set.
 */
#include "engine/platform/Input.h"

#include <deque>
#include <utility>
#include <vector>

namespace Lumo::Input
{
namespace
{

struct Report
{
    TouchPhase phase;
    Vec2 position;
};

// What has been reported, and not yet shown to the game.
std::deque<Report> s_Reports;
std::deque<Key> s_Keys;
std::string s_Typed;
bool s_FingerIsDown = false;
Vec2 s_Finger;

// This frame.
std::optional<Touch> s_Touch;
std::optional<Key> s_FrameKey;
std::string s_FrameText;

template <class T>
std::optional<T> TakeFirst(std::deque<T>& queue)
{
    if (queue.empty())
        return std::nullopt;
    T first = queue.front();
    queue.pop_front();
    return first;
}

} // namespace

const std::optional<Touch>& CurrentTouch()
{
    return s_Touch;
}
bool WasPressed(Key key)
{
    return s_FrameKey == key;
}
const std::string& TypedText()
{
    return s_FrameText;
}

void FingerDown(Vec2 position)
{
    // Ends a touch that is still down, so that its Ended is queued before the new Began; with no
    // finger down it does nothing.
    FingerUp();
    s_FingerIsDown = true;
    s_Finger = position;
    s_Reports.push_back({TouchPhase::Began, position});
}

void FingerMove(Vec2 position)
{
    if (!s_FingerIsDown || position == s_Finger)
        return;
    s_Finger = position;
    // Moves waiting in a row become one, so a fast pointer cannot pile up frames of delay.
    if (!s_Reports.empty() && s_Reports.back().phase == TouchPhase::Moved)
        s_Reports.back().position = position;
    else
        s_Reports.push_back({TouchPhase::Moved, position});
}

void FingerUp()
{
    if (std::exchange(s_FingerIsDown, false))
        s_Reports.push_back({TouchPhase::Ended, s_Finger});
}

void Press(Key key)
{
    s_Keys.push_back(key);
}
void Type(std::string_view text)
{
    s_Typed += text;
}

void BeginFrame()
{
    s_FrameKey = TakeFirst(s_Keys);
    s_FrameText = std::exchange(s_Typed, {});

    const bool held = s_Touch && s_Touch->phase != TouchPhase::Ended;
    // The delta is taken from the position last shown, so merged moves add up: shown at x 10, then
    // moved to 13 and 20, gives 10.
    if (const auto report = TakeFirst(s_Reports))
        s_Touch = Touch{report->phase, report->position, held ? report->position - s_Touch->position : Vec2{0, 0}};
    else if (held)
        s_Touch = Touch{TouchPhase::Stationary, s_Touch->position, {0, 0}};
    else
        s_Touch.reset();
}

void Reset()
{
    s_Reports.clear();
    s_Keys.clear();
    s_Typed.clear();
    s_FingerIsDown = false;
    s_Finger = {};
    s_Touch.reset();
    s_FrameKey.reset();
    s_FrameText.clear();
}

} // namespace Lumo::Input
