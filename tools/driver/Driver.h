#pragma once

#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/core/Ref.h"
#include "engine/resources/Json.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Lumo
{

class GameSession;
class Window;

/// What could not be done, in words for whoever asked.
struct DriverError : std::runtime_error
{
    using std::runtime_error::runtime_error;
};

struct DriverOptions
{
    /// Holds the stored settings and the logs.
    std::string profile;
    /// Has the layout of `data`, and is searched before it.
    std::string data;
    std::uint64_t seed = 1;
    Vec2 size{540, 960};
    /// Where the wall clock starts: 2027-01-04T12:00:00Z.
    double utcSeconds = 1'799'064'000;
    bool offline = false;
};

/// Runs the real game with no display, on simulated time, as fast as it can. It draws only for a screenshot.
/// There can be one in a process. Points are screen pixels from the bottom left, and failures are `DriverError`s.
class Driver : public Tracked
{
public:
    static constexpr float PATIENCE_SECONDS = 120;

    explicit Driver(const DriverOptions& options);
    /// Quits the game as a player would.
    ~Driver();

    /// Runs one of the commands of docs/driver.md. It does not throw: the answer's "ok" tells how it went.
    Json Execute(std::string_view line);

    void Step(int frames = 1);
    void Wait(double seconds);
    /// `what` completes "Gave up waiting for ...".
    void Until(std::string_view what, const std::function<bool()>& holds, float limitSeconds = PATIENCE_SECONDS);

    // Each of these runs the frames in which the game sees it.
    void FingerDown(Vec2 point);
    void FingerMove(Vec2 point);
    void FingerUp();
    void Tap(Vec2 point);
    /// Taps the visible object with that name, or the button with that label.
    void Press(std::string_view name);
    void Back();
    void SetFocus(bool hasFocus);
    /// As a player who drags the window's corner: the game sees the new size in the next frame.
    void Resize(Vec2 pixels);

    void SaveScreenshot(const std::string& path);
    /// The analytics "events" and the "sounds" since the last call.
    Json TakeEvents();
    /// For choices made outside the game, which must not disturb the game's own numbers.
    Random& Dice() { return m_Dice; }

private:
    std::unique_ptr<Window> m_Window;
    std::unique_ptr<GameSession> m_Session;
    Random m_Dice;
    Json m_Events = Json::NewArray();
    Json m_Sounds = Json::NewArray();
};

} // namespace Lumo
