// These run under a virtual X server, with a real pointer and keyboard.

#include "engine/platform/Window.h"

#include "engine/core/Time.h"
#include "engine/platform/Application.h"
#include "engine/platform/Display.h"
#include "engine/platform/Input.h"
#include "engine/render/Sprite.h"
#include "engine/render/WorldText.h"
#include "engine/scene/Scenes.h"
#include "shell/Programs.h"
#include "shell/TempFolder.h"
#include "support/EngineTest.h"
#include "support/Snapshot.h"

#include <cstring>

namespace Lumo
{
namespace
{

// Bounds both the search for the window and the visitor's whole stay, so a step that never happens
// ends in a failed test and not in a hang.
constexpr double PATIENCE_SECONDS = 60;

std::string OnWindow(std::string_view actions)
{
    // The search waits until a visible window has exactly this name; the actions chained after it
    // can call that window %1. If none appears, timeout ends the command with a status other than
    // 0.
    return fmt::format("timeout {} xdotool search --sync --onlyvisible --name '^Lumo$' {}", PATIENCE_SECONDS, actions);
}

/// What the X server shows in the window. A dump of it ends with the pixels, four bytes each.
std::vector<std::uint32_t> ShownPixels()
{
    const std::string dump = RunShell("xwd -silent -nobdrs -name Lumo").output;
    std::vector<std::uint32_t> pixels(std::size_t(Display::Size().x * Display::Size().y));
    // The header before the pixels varies in length, so they are taken from the end. A dump that
    // is too short leaves all pixels zero.
    if (const std::size_t bytes = pixels.size() * sizeof pixels[0]; dump.size() > bytes)
        std::memcpy(pixels.data(), dump.data() + dump.size() - bytes, bytes);
    // Keeps the three colour bytes and drops the fourth, which is no part of the comparison.
    for (std::uint32_t& pixel : pixels)
        pixel &= 0xFFFFFF;
    return pixels;
}

// Acts as the user from inside the running program: a routine sends real input, waits until the
// engine has noticed it, and keeps what it saw in the public fields for the test to read after Run
// returns.
class Visitor : public Component
{
public:
    void OnStart() override { StartRoutine(Visit()); }
    void OnUpdate() override
    {
        if (Time::RealNow() > PATIENCE_SECONDS)
            Application::Quit();
    }

    Vec2 firstSize;
    Vec2 touched;
    std::string typed;
    std::vector<std::uint32_t> shown;

private:
    Routine Visit()
    {
        firstSize = Display::Size();
        RunShell(OnWindow("windowsize %1 400 600 windowfocus %1"));
        // The click must wait for the new size, because the position of a touch is worked out from
        // the window's height.
        co_await Until([] { return Display::Size() == Vec2{400, 600}; });

        RunShell(OnWindow("mousemove --window %1 100 150 click 1"));
        co_await Until([] { return Input::CurrentTouch() && Input::CurrentTouch()->phase == TouchPhase::Ended; });
        touched = Input::CurrentTouch()->position;

        RunShell("xdotool key a");
        co_await Until([] { return !Input::TypedText().empty(); });
        typed = Input::TypedText();
        RunShell("xdotool key Escape");
        co_await Until([] { return Input::WasPressed(Key::Back); });

        co_await Seconds(0.3f);
        shown = ShownPixels();
        Application::Quit();
    }
};

using WindowTest = EngineTest;

TEST_F(WindowTest, TakesClicksAndKeysAfterAResizeAndShowsWhatAScreenshotDoes)
{
    Object& object = Scenes::NewObject("Visitor");
    object.SetLocalScale(8);
    object.Add<Sprite>("balls/color/red");
    object.Add<WorldText>("Lumo", TextStyle{.size = 0.5f, .outline = 0.1f});
    const auto& visitor = object.Add<Visitor>();
    Window("Lumo").Run();

    EXPECT_NEAR(visitor.firstSize.x / visitor.firstSize.y, 9.f / 16, 0.01f);
    // The pointer counts y from the top and the engine from the bottom: 600 - 150 = 450.
    EXPECT_EQ(visitor.touched, Vec2(100, 450));
    EXPECT_EQ(visitor.typed, "a");

    const TempFolder folder;
    Window(Display::Size()).SaveScreenshot(folder.Path() + "/shot.png");
    const Snapshot shot = Snapshot::FromPng(folder.Path() + "/shot.png");
    // Shows that something was drawn, so the equality below is not one of two blank pictures.
    EXPECT_NE(shot.At(200, 230), shot.At(0, 0));
    EXPECT_TRUE(visitor.shown == shot.pixels);
}

TEST_F(WindowTest, TheGameOpensAndClosesCleanly)
{
    const TempFolder home;
    // The game runs in the background while xdotool looks for its window and clicks; seen keeps
    // how that went. Then kill asks the game to end, and wait gives its own exit status. The
    // result is 0 only if the game left with 0 after the signal and the window had been found. The
    // temporary data folder keeps the run away from the user's saved data.
    const auto [status, output] = RunShell(fmt::format(
        "XDG_DATA_HOME='{}' {} 2>&1 & game=$!; {}; seen=$?; kill $game; wait $game && exit $seen", home.Path(),
        BuiltProgram("lumo"), OnWindow("windowsize %1 600 800 mousemove --window %1 300 400 click 1 sleep 2")));
    EXPECT_EQ(status, 0) << output;
}

} // namespace
} // namespace Lumo
