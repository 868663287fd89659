// Makes the level files from their sources, and measures how they play. See docs/levels.md.

#include "engine/resources/Resources.h"
#include "levels/Report.h"
#include "levels/Tuner.h"
#include "levels/Validator.h"
#include "levels/Workshop.h"
#include "shell/Parallel.h"

#include <fmt/core.h>

#include <atomic>
#include <fstream>
#include <mutex>
#include <thread>

using namespace Lumo;
using namespace Lumo::Levels;

namespace
{

constexpr const char* USAGE =
    "usage: lumo-levels build | tune [JOBS] | measure [--seeds FIRST PERSON BOT] "
    "[--aim-error DEGREES] [--second-best CHANCE] [--jobs N] [--curve FILE] [--only LEVEL...]";
const std::string SOURCES = LUMO_SOURCE_DIR "/tools/levels";
const std::string DATA = LUMO_SOURCE_DIR "/data";

// A file that already holds this text is left alone, so its time stamp changes only when its
// content does.
void Write(const std::string& path, const std::string& text)
{
    // The flush comes before the stream is tested, since a full disk might otherwise show only
    // when the destructor closes the file, where nobody checks.
    if (Resources::ReadFile(path) != text && !(std::ofstream(path) << text << std::flush))
        throw std::runtime_error("Cannot write " + path);
}

/// Tunes the levels that have changed. The table is saved after each, so an interrupted run loses nothing.
bool TuneChanged(Workshop& workshop, int jobs)
{
    // The workers read this copy without a lock while `workshop` changes under `tableMutex`. It
    // also keeps the tuning of one level from depending on which others finished first.
    const Workshop before = workshop;
    const std::vector<Slot> slots = AllSlots();
    std::atomic<bool> allWentWell = true;
    std::mutex tableMutex;

    InParallel(int(slots.size()), jobs, [&](int i) {
        try
        {
            if (IsUpToDate(before, slots[i]))
                return;
            const Tuning tuning = Tune(before, slots[i]);
            // Tune has run before the lock is taken, so levels are tuned side by side. The lock
            // covers the table, the file that is rewritten from it as a whole, and the line of
            // progress.
            const std::scoped_lock lock(tableMutex);
            workshop.SetTuning(slots[i], tuning);
            Write(SOURCES + "/tuning.txt", workshop.TuningTable());
            fmt::print("{}: {} shots, {} of {} games won, aim {}%\n", slots[i].name, tuning.shots, tuning.wins,
                       tuning.games, tuning.aim);
            std::fflush(stdout);
        }
        catch (const std::exception& error)
        {
            // Caught within the piece of work, because an exception that left it would make
            // InParallel drop the levels not yet begun. This way the others go on, and only the
            // result tells of the failure.
            fmt::print(stderr, "{}\n", error.what());
            allWentWell = false;
        }
    });
    return allWentWell;
}

/// False if a level has a fault.
bool Build(const Workshop& workshop)
{
    const auto files = workshop.CompileAll();
    for (const auto& [path, text] : files)
        Write(DATA + "/" + path, text);

    bool isSound = true;
    int untuned = 0;
    for (const Slot& slot : AllSlots())
    {
        // Adds 0 or 1. Levels that need tuning are counted for the summary but do not make the
        // build fail.
        untuned += !IsUpToDate(workshop, slot);
        for (const std::string& fault : Validate(files.at("Levels/" + slot.name + ".json"), slot))
        {
            fmt::print(stderr, "{}: {}\n", slot.name, fault);
            isSound = false;
        }
    }
    fmt::print("{} files; {} levels need tuning\n", files.size(), untuned);
    return isSound;
}

/// Plays the shipped files for the bot and a person, and prints the table.
void Measure(const Workshop& workshop, const std::vector<std::string>& words, int jobs)
{
    Seeds seeds;
    Bot::Person person = PERSON;
    std::string curve;
    std::vector<std::string> only;
    for (std::size_t i = 1; i < words.size(); ++i)
    {
        // Moves `i` onto the value it returns, so the loop goes on behind it. An option without
        // its value at the end of the line throws the usage.
        const auto next = [&] { return i + 1 < words.size() ? words[++i] : throw std::invalid_argument(USAGE); };
        // Braces evaluate their parts from left to right, so the three calls take the words in the
        // order in which they were typed.
        if (words[i] == "--seeds")
            seeds = {std::stoi(next()), std::stoi(next()), std::stoi(next())};
        else if (words[i] == "--aim-error")
            person.aimError = std::stof(next());
        else if (words[i] == "--second-best")
            person.secondBest = std::stof(next());
        else if (words[i] == "--jobs")
            jobs = std::stoi(next());
        else if (words[i] == "--curve")
            curve = next();
        else if (words[i] == "--only")
        {
            // Takes all the words that remain, so this option has to come last: in `measure --only
            // A B`, `i` is 1 and the levels are words 2 and 3.
            only.assign(words.begin() + std::ptrdiff_t(i) + 1, words.end());
            break;
        }
        else
            throw std::invalid_argument(USAGE);
    }

    // Both ends are included, hence the -1: 80 games from seed 1 are seeds 1 to 80.
    fmt::print("seeds {} to {} for the person (aim error {}, second best {}), {} to {} for the bot\n", seeds.first,
               seeds.first + seeds.person - 1, person.aimError, person.secondBest, seeds.first,
               seeds.first + seeds.bot - 1);
    const std::vector<Trial> trials = PlayAll(workshop, seeds, person, jobs, only);
    fmt::print("{}", TableOf(trials));
    if (!curve.empty())
        Write(curve, CurveOf(trials, person));
}

} // namespace

int main(int count, char** arguments)
try
{
    const std::vector<std::string> words(arguments + 1, arguments + count);
    if (words.empty() || (words[0] != "build" && words[0] != "tune" && words[0] != "measure"))
        throw std::invalid_argument(USAGE);

    Resources::Mount("Data/", DATA);
    Workshop workshop(SOURCES);
    // May be 0 where the number of cores is unknown; InParallel then still starts one thread.
    const int cores = int(std::thread::hardware_concurrency());
    if (words[0] == "measure")
    {
        Measure(workshop, words, cores);
        return EXIT_SUCCESS;
    }
    const int jobs = words.size() > 1 ? std::stoi(words[1]) : cores;
    const bool isTuned = words[0] != "tune" || TuneChanged(workshop, jobs);
    // Build stands first so that it runs even after a failed tuning: the levels that were tuned
    // still get their files, and the exit code reports the failure.
    return Build(workshop) && isTuned ? EXIT_SUCCESS : EXIT_FAILURE;
}
catch (const std::exception& error)
{
    fmt::print(stderr, "{}\n", error.what());
    return EXIT_FAILURE;
}
