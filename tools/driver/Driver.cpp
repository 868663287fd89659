/*
 * Runs the game one frame at a time on behalf of a caller. The constructor sets the seed, clock,
 * screen size and resources before it creates the session and starts the game. Input methods hand
 * their input to the engine and then call Step, through which the frames are run; Wait and Until
 * repeat Step until a time or a condition is reached. Analytics events and sounds pile up through
 * subscriptions until TakeEvents collects them.
 */
#include "driver/Driver.h"

#include "app/Game.h"
#include "driver/Commands.h"
#include "engine/audio/Audio.h"
#include "engine/core/Clock.h"
#include "engine/core/Tasks.h"
#include "engine/core/Time.h"
#include "engine/platform/Application.h"
#include "engine/platform/Display.h"
#include "engine/platform/Input.h"
#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/resources/Resources.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiSurvey.h"
#include "services/Reachability.h"
#include "services/Services.h"
#include "services/analytics/FileAnalytics.h"
#include "services/remote_config/RemoteConfigService.h"

#include <fmt/core.h>

#include <utility>

namespace Lumo
{
namespace
{

// Finds objects that are not part of a Canvas, and only within the main camera's view. Anything
// else yields nothing, which Press turns into an error.
std::optional<Vec2> LocateInWorld(std::string_view name)
{
    const Object* object = Scenes::FindByName(name);
    if (!object || object->GetInParents<Canvas>() || !Camera::MainView().Contains(object->Position()))
        return std::nullopt;
    return Camera::WorldToScreen(object->Position());
}

} // namespace

// The complement of the seed gives the driver's own dice a different seed from the game's: 1
// becomes 0xFFFFFFFFFFFFFFFE.
Driver::Driver(const DriverOptions& options) : m_Dice(~options.seed)
{
    Random::SeedAll(options.seed);
    Clock::Simulate(options.utcSeconds);
    Display::SetSize(options.size);
    Application::MountResources();
    if (!options.data.empty())
        Resources::Mount("Data/", options.data);

    m_Session = std::make_unique<GameSession>(options.profile);
    Services::Network().SetOnline(!options.offline);
    // Subscribed before StartGame, so that what the game reports and plays while starting is
    // collected too.
    Services::Analytics().onEvent.Subscribe(*this,
                                            [this](const AnalyticsEvent& event) { m_Events.Add(ToJson(event)); });
    Audio::OnPlayed().Subscribe(*this, [this](const std::string& name) { m_Sounds.Add(name); });
    StartGame();
}

// Defined here because the header only declares Window and GameSession, and a unique_ptr needs the
// complete type to delete it.
Driver::~Driver() = default;

Json Driver::Execute(std::string_view line)
{
    Json answer = Json::NewObject().Set("ok", true);
    try
    {
        RunCommand(*this, line, answer);
    }
    catch (const std::exception& error)
    {
        // Whatever the command had added before it threw stays in the answer beside the error.
        answer.Set("ok", false).Set("error", error.what());
    }
    return answer;
}

void Driver::Step(int frames)
{
    for (int frame = 0; frame < frames && !Application::IsQuitting(); ++frame)
    {
        const float seconds = 1.f / float(Time::TargetFrameRate());
        // Pending fetches and background tasks are waited for before the frame, so that its
        // outcome depends less on how fast the machine is.
        Services::RemoteConfig().WaitWhileFetching(seconds);
        Tasks::WaitUntilIdle();
        FrameLoop::Step(seconds);
    }
}

void Driver::Wait(double seconds)
{
    // Slack for summed frame times. At 60 frames a second, 0.1 seconds are six frames; if their
    // sum fell just short of 0.1, a seventh would run without it. Wait(0) runs none.
    constexpr double ROUNDING = 1e-3;
    const double end = Time::RealNow() + seconds - ROUNDING;
    while (Time::RealNow() < end && !Application::IsQuitting())
        Step();
}

void Driver::Until(std::string_view what, const std::function<bool()>& holds, float limitSeconds)
{
    const double end = Time::RealNow() + limitSeconds;
    // The condition is tested before the first frame, so one that already holds costs no time.
    for (; !holds(); Step())
    {
        // Step runs no more frames once the game is quitting, so the condition might never come
        // true. Wait, by contrast, simply returns then.
        if (Application::IsQuitting())
            throw DriverError("The game has quit");
        if (Time::RealNow() >= end)
            throw DriverError(fmt::format("Gave up waiting for {} after {} seconds", what, limitSeconds));
    }
}

void Driver::FingerDown(Vec2 point)
{
    Input::FingerDown(point);
    Step();
}

void Driver::FingerMove(Vec2 point)
{
    Input::FingerMove(point);
    Step();
}

void Driver::FingerUp()
{
    Input::FingerUp();
    Step(2);
}

void Driver::Tap(Vec2 point)
{
    // Four frames in all: one with the finger going down, one more while it is held, and the two
    // of FingerUp.
    FingerDown(point);
    Step();
    FingerUp();
}

void Driver::Press(std::string_view name)
{
    // The interface is searched first, so a match there hides an object of the same name in the
    // world.
    auto point = UiSurvey::Locate(name);
    if (!point)
        point = LocateInWorld(name);
    if (!point)
        throw DriverError(fmt::format("Nothing visible is called \"{}\"", name));
    Tap(*point);
}

void Driver::Back()
{
    Input::Press(Key::Back);
    Step(2);
}

void Driver::SetFocus(bool hasFocus)
{
    FrameLoop::SetFocus(hasFocus);
    Step();
}

void Driver::Resize(Vec2 pixels)
{
    Display::SetSize(pixels);
    // Dropped because it was made for the old size; the next screenshot creates one that fits.
    m_Window.reset();
    Step();
}

void Driver::SaveScreenshot(const std::string& path)
{
    if (!m_Window)
        m_Window = std::make_unique<Window>(Display::Size());
    m_Window->SaveScreenshot(path);
}

Json Driver::TakeEvents()
{
    // Each list is swapped for an empty one, so nothing is reported twice.
    return Json::NewObject()
        .Set("events", std::exchange(m_Events, Json::NewArray()))
        .Set("sounds", std::exchange(m_Sounds, Json::NewArray()));
}

} // namespace Lumo
