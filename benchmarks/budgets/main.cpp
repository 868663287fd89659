// Measures the whole game against its budgets, with no display. See docs/performance.md.

#include "BareLoop.h"
#include "Meters.h"
#include "Outside.h"
#include "Plays.h"
#include "app/Game.h"
#include "core/SceneNames.h"
#include "driver/Shortcuts.h"
#include "driver/bot/Bot.h"
#include "engine/platform/Application.h"
#include "engine/platform/Window.h"
#include "engine/render/DrawList.h"
#include "engine/render/ScenePainter.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Scenes.h"

#include <SDL.h>
#include <fmt/format.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <array>

namespace Lumo::Budgets
{
namespace
{

// The percentiles are taken over the frames of all these rounds together, not round by round.
constexpr int OWN_WORK_ROUNDS = 5;
constexpr int LAUNCHES = 5;
// The labels in `ReportMemory` spell this number out, and the step between levels there is the
// level count divided by it, so the game needs at least this many levels.
constexpr int LEVELS_IN_A_ROW = 100;
constexpr char LAUNCH_OPTION[] = "--launch";

/// A window that is really drawn to.
class Screen
{
public:
    // Finds the renderer through window id 1, which SDL gives to the first window of a process. A
    // `Screen` must therefore be the first window opened in its process, one reason why the
    // sections that draw run in child processes.
    void Draw()
    {
        m_Window.ShowFrame();
        FinishDrawing(*SDL_GetRenderer(SDL_GetWindowFromID(1)));
    }

private:
    Window m_Window{Vec2{SCREEN_WIDTH, SCREEN_HEIGHT}};
};

// Measures without a window: each frame is painted into a draw list only, and the time is that of
// the thread. One player serves all the rounds.
void ReportOwnWork(const Play& play)
{
    Veteran player;
    DrawList list;
    std::vector<double> frames;
    std::size_t drawCalls = 0;
    for (int round = 0; round < OWN_WORK_ROUNDS; ++round)
    {
        play.arrive(player.driver);
        // Made after the arrival and gone at the end of the round, so that the frames on the way
        // to the play are never counted.
        const FrameTimer timer(ThreadTime, [&] {
            ScenePainter::Paint(list);
            drawCalls = std::max(drawCalls, list.Batches().size());
        });
        play.perform(player.driver);
        frames.insert(frames.end(), timer.frames.begin(), timer.frames.end());
    }
    Report("own work, median", Percentile(frames, 50), "ms", 0.5);
    Report("own work, 99th percentile", Percentile(frames, 99), "ms", 2);
    Report("own work, worst", Percentile(frames, 100), "ms");
    Report("draw calls, most", double(drawCalls), "", 40);
}

// Two timers watch the same stretch of play, one by processor time and one by the wall clock. Each
// median is divided by that of the bare loop, so `bare` must be filled in already: 6 ms against a
// bare 2 ms gives 3x, which is just the budget.
void ReportWholeFrame(const Play& play, const BareFigures& bare)
{
    Screen screen;
    Veteran player;
    play.arrive(player.driver);
    const FrameTimer process(ProcessTime, [&] { screen.Draw(); });
    const FrameTimer wall(WallTime, {});
    play.perform(player.driver);
    Report("whole frame, median", Percentile(process.frames, 50), "ms");
    Report("  against the bare loop", Percentile(process.frames, 50) / bare.processTime, "x", 3);
    Report("  the same by the wall clock", Percentile(wall.frames, 50) / bare.wallTime, "x");
}

/// As the game's own `main`, but it ends after one frame.
void Launch(const char* profile)
{
    Window window("Lumo");
    const GameSession session(profile);
    StartGame();
    FrameLoop::OnFrameEnded().Subscribe(*new Tracked, Application::Quit);
    window.Run();
    FinishDrawing(*SDL_GetRenderer(SDL_GetWindowFromID(1)));
    // Leaves without running destructors or exit handlers, so that shutting down adds nothing to
    // the launch that the parent is timing. It also means that `Launch` never returns to `main`.
    _exit(EXIT_SUCCESS);
}

// Each launch runs this same executable anew in a child process with a fresh profile folder, so
// nothing loaded by an earlier launch is left in its memory. The wall clock runs from before the
// child starts until it has ended.
void ReportLaunch()
{
    std::vector<double> times;
    const double processorStart = ChildrenTime();
    for (int launch = 0; launch < LAUNCHES; ++launch)
    {
        const TempFolder profile;
        const double start = WallTime();
        RunInChildProcess([&] {
            // On success this call does not return, so the throw after it is reached only when the
            // launch has failed.
            execl("/proc/self/exe", "lumo-budgets", LAUNCH_OPTION, profile.Path().c_str(), nullptr);
            throw std::runtime_error("Cannot launch");
        });
        times.push_back(WallTime() - start);
    }
    Report("launch to first frame, by the wall clock", Percentile(times, 50), "ms", 500);
    // The children's time adds up over the whole run, hence the difference from the start: from
    // 1500 ms to 2750 ms over five launches is 250 ms each.
    Report("  its processor time", (ChildrenTime() - processorStart) / LAUNCHES, "ms");
}

/// A scene's cost is its worst frame, from its loading to a second later: whatever it builds late counts too.
void ReportScenes(const Callback& finishFrame, std::optional<double> budget)
{
    Veteran player;
    Driver& driver = player.driver;
    // One timer runs through all the scenes. `report` lets a second pass, takes the worst frame
    // and empties the list in the same expression, so the next scene starts with no frames of the
    // last one.
    FrameTimer timer(ThreadTime, finishFrame);
    const auto report = [&](std::string_view what) {
        driver.Wait(1);
        Report(what, Percentile(std::exchange(timer.frames, {}), 100), "ms", budget);
    };
    const auto await = [&](const char* scene) { driver.Until(scene, [&] { return Scenes::IsLoaded(scene); }); };

    driver.Step();
    report(SceneNames::SPLASH);
    await(SceneNames::GLOBAL);
    report("Home and Global");
    for (const char* scene : {SceneNames::STORY, SceneNames::MAP})
    {
        Shortcuts::OpenScene(driver, scene);
        report(scene);
    }
    FullestLevel(); // Looking for it is no work of the game's.
    driver.Step();
    // The step ends the frame in which the search ran, and this drops that frame, which could
    // otherwise pass for the worst one of GamePlay.
    timer.frames.clear();
    BIGGEST_BLASTS.arrive(driver);
    report("GamePlay, with the fullest level");
    Shortcuts::OpenScene(driver, SceneNames::GAME_COMPLETE);
    report(SceneNames::GAME_COMPLETE);
}

// Visits the scenes with no window, so the budget of 100 ms covers building and painting into a
// list, but no textures.
void ReportBuilding()
{
    DrawList list;
    ReportScenes([&] { ScenePainter::Paint(list); }, 100);
}

// The same visit with real drawing, and no budget. It needs a process of its own, since a scene
// can be built for the first time only once in each.
void ReportFirstDrawing()
{
    Application::MountResources(); // The first drawing opens the font.
    Screen screen;
    screen.Draw(); // The graphics driver's own start belongs to the launch.
    ReportScenes([&] { screen.Draw(); }, std::nullopt);
}

/// Plays the same levels twice, since the first time round fills the caches of rigs, effects and glyphs.
void ReportMemory(const BareFigures& bare)
{
    // Often enough to load every picture that stays on the screen for a moment.
    constexpr int FRAMES_BETWEEN_DRAWINGS = 120;
    Screen screen;
    Veteran player;
    Driver& driver = player.driver;
    int frame = 0;
    const Tracked painter;
    FrameLoop::OnFrameEnded().Subscribe(painter, [&] {
        if (++frame % FRAMES_BETWEEN_DRAWINGS == 0)
            screen.Draw();
    });

    // The heap on the map, every tenth level of each round.
    constexpr int LEVELS_A_STEP = 10;
    std::vector<double> curve;
    const auto heapAfterLevels = [&] {
        for (int i = 1; i <= LEVELS_IN_A_ROW; ++i)
        {
            // The division drops the remainder: with 250 levels the step is 2, and a round plays
            // levels 2, 4 and so on up to 200. A level that the bot does not win is simply left
            // for the map.
            Shortcuts::OpenLevel(driver, i * (LevelCount() / LEVELS_IN_A_ROW));
            if (Bot::Autoplay(driver).won)
                driver.Until("the win", [] { return Scenes::IsLoaded(SceneNames::GAME_COMPLETE); });
            driver.Wait(2);
            OpenMap(driver);
            driver.TakeEvents();
            // Ten readings a round, so the curve holds twenty once both rounds are over. They are
            // taken on the map each time to be comparable.
            if (i % LEVELS_A_STEP == 0)
                curve.push_back(HeapInUse());
        }
        // With no texture left but those of one plain scene.
        Shortcuts::OpenScene(driver, SceneNames::STORY);
        driver.Wait(2);
        screen.Draw();
        return HeapInUse();
    };
    // The rounds must stay two separate statements in this order, as the second is judged against
    // the first: 80.2 MB and then 80.5 MB is a growth of 0.3 MB, within the budget.
    const double first = heapAfterLevels();
    const double second = heapAfterLevels();
    Report("peak", PeakMemory(), "MB");
    Report("  above the bare loop", PeakMemory() - bare.peakMemory, "MB", 150);
    Report("heap after 100 levels", first, "MB");
    Report("  growth over 100 more", second - first, "MB", 0.5);
    fmt::print("  heap on the map every {} levels, MB: {:.1f}\n", LEVELS_A_STEP, fmt::join(curve, " "));
    std::fflush(stdout);
}

/// Levels won one after another, each of which saves as it starts and at its win. By the wall clock, since a save
/// waits for the disk: a frame that saves is one in which the stored settings' file or its log was written.
void ReportSavingFrames()
{
    constexpr int LEVELS = 20;
    Veteran player;
    Driver& driver = player.driver;
    // Non-blocking, so that reading an empty queue fails at once and ends the loop in `saved`
    // instead of stopping the game.
    const int changes = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (changes < 0 || inotify_add_watch(changes, player.profile.Path().c_str(), IN_MODIFY) < 0)
        throw std::runtime_error("Cannot watch the profile folder");
    // Empties the queue and tells whether a settings file was among the changes. It reads on after
    // a match, because an event left behind would be charged to a later frame.
    const auto saved = [changes] {
        bool any = false;
        alignas(inotify_event) std::array<char, 4096> events{};
        for (ssize_t read = 0; (read = ::read(changes, events.data(), events.size())) > 0;)
            for (ssize_t at = 0; at < read;)
            {
                const auto* event = reinterpret_cast<const inotify_event*>(events.data() + at);
                any = any || (event->len > 0 && std::string_view(event->name).starts_with("settings.db"));
                // Events vary in length: a header of 16 bytes, then `len` bytes of padded name.
                // With a `len` of 16 the next event starts 32 bytes on.
                at += ssize_t(sizeof(inotify_event) + event->len);
            }
        return any;
    };
    std::vector<double> saving;
    std::vector<double> others;
    for (int level = 1; level <= LEVELS; ++level)
    {
        Shortcuts::OpenLevel(driver, level);
        // Called for its effect alone: it discards the writes made while the level was opening,
        // before the timer exists.
        saved();
        std::vector<bool> saves;
        // Adds one flag for each timed frame, which keeps `saves` and `timer.frames` in step for
        // the loop below. `saves` is declared first because the callback refers to it for as long
        // as the timer lives.
        const FrameTimer timer(WallTime, [&] { saves.push_back(saved()); });
        if (Bot::Autoplay(driver).won)
            driver.Until("the win", [] { return Scenes::IsLoaded(SceneNames::GAME_COMPLETE); });
        for (std::size_t frame = 0; frame < timer.frames.size(); ++frame)
            (saves[frame] ? saving : others).push_back(timer.frames[frame]);
    }
    close(changes);
    Report("frames that save", double(saving.size()), "");
    Report("  their median, by the wall clock", Percentile(saving, 50), "ms");
    Report("  their worst", Percentile(saving, 100), "ms");
    Report("the worst of the others", Percentile(others, 100), "ms");
}

/// False, with the usage, if `only` names no section.
bool ReportAll(std::string_view only)
{
    // The sections capture this by reference and read it only when they run, after the bare loop
    // has filled it in.
    BareFigures bare{};
    const auto frames = [&](const Play& play) {
        RunInChildProcess([&] { ReportOwnWork(play); });
        RunInChildProcess([&] { ReportWholeFrame(play, bare); });
    };
    // Sections may share a name and are then chosen together, as the two called "scenes" are. Keep
    // such entries next to each other, since the usage text drops a repeated name only when it
    // directly follows its twin.
    const struct
    {
        std::string_view name;
        std::string_view title;
        Callback report;
    } sections[] = {
        {"level", "The fullest level, with its biggest blasts", [&] { frames(BIGGEST_BLASTS); }},
        {"map", "A flung map", [&] { frames(FLINGS); }},
        {"launch", "Starting", ReportLaunch},
        {"scenes", "Building each scene for the first time", [] { RunInChildProcess(ReportBuilding); }},
        {"scenes", "The same with the loading of its textures", [] { RunInChildProcess(ReportFirstDrawing); }},
        {"memory", "Memory", [&] { RunInChildProcess([&] { ReportMemory(bare); }); }},
        {"saves", "Levels won one after another, which save", [] { RunInChildProcess(ReportSavingFrames); }},
        {"outside", "From outside: bad answers and full documents, on the way to the shop", ReportOutside},
    };
    if (!only.empty() && std::ranges::none_of(sections, [&](const auto& section) { return section.name == only; }))
    {
        std::string names;
        for (const auto& section : sections)
            if (!names.ends_with(section.name))
                names += fmt::format("{}{}", names.empty() ? "" : "|", section.name);
        fmt::print(stderr, "usage: lumo-budgets [{}]\n", names);
        return false;
    }

    fmt::print("A bare SDL loop\n");
    // Measured even when a single section is chosen, because the frame and memory sections compare
    // themselves with it.
    bare = Apart(MeasureBareLoop);
    Report("whole frame, median", bare.processTime, "ms");
    Report("peak memory", bare.peakMemory, "MB");
    for (const auto& [name, title, report] : sections)
        if (only.empty() || only == name)
        {
            fmt::print("{}\n", title);
            report();
        }
    return true;
}

} // namespace
} // namespace Lumo::Budgets

// Ends with 0 when the sections have run, 2 for an unknown section name and 1 for an exception,
// which the handler around the whole body prints.
int main(int count, char** arguments)
try
{
    using namespace Lumo::Budgets;
    // SDL reads these when it starts, so they are set before any window exists. They replace
    // values already in the environment, and child processes inherit them.
    setenv("SDL_VIDEODRIVER", "offscreen", true);
    setenv("SDL_AUDIODRIVER", "dummy", true);
    const std::string_view first = count > 1 ? arguments[1] : "";
    // Without a profile folder the option falls through to `ReportAll`, which knows no such
    // section and prints the usage. No argument at all leaves `first` empty, which runs
    // everything.
    if (first == LAUNCH_OPTION && count > 2)
        Launch(arguments[2]);
    constexpr int USAGE_STATUS = 2;
    return ReportAll(first) ? EXIT_SUCCESS : USAGE_STATUS;
}
catch (const std::exception& error)
{
    fmt::print(stderr, "{}\n", error.what());
    return EXIT_FAILURE;
}
