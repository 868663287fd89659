// Makes the level files from their sources. See docs/levels.md.

#include "engine/resources/Resources.h"
#include "levels/Tuner.h"
#include "levels/Validator.h"
#include "levels/Workshop.h"

#include <fmt/core.h>

#include <atomic>
#include <fstream>
#include <mutex>
#include <thread>

using namespace Lumo;
using namespace Lumo::Levels;

namespace
{

constexpr const char* USAGE = "usage: lumo-levels build | tune [JOBS]";
const std::string SOURCES = LUMO_SOURCE_DIR "/tools/levels";
const std::string DATA = LUMO_SOURCE_DIR "/data";

void Write(const std::string& path, const std::string& text)
{
    if (Resources::ReadFile(path) != text && !(std::ofstream(path) << text << std::flush))
        throw std::runtime_error("Cannot write " + path);
}

/// Tunes the levels that have changed. The table is saved after each, so an interrupted run loses nothing.
bool TuneChanged(Workshop& workshop, int jobs)
{
    const Workshop before = workshop;
    const std::vector<Slot> slots = AllSlots();
    std::atomic<std::size_t> next = 0;
    std::atomic<bool> allWentWell = true;
    std::mutex tableMutex;

    const auto work = [&] {
        for (std::size_t i = next++; i < slots.size(); i = next++)
        {
            try
            {
                if (before.IsTuned(slots[i]))
                    continue;
                const Tuning tuning = Tune(before, slots[i]);
                const std::scoped_lock lock(tableMutex);
                workshop.SetTuning(slots[i], tuning);
                Write(SOURCES + "/tuning.txt", workshop.TuningTable());
            }
            catch (const std::exception& error)
            {
                fmt::print(stderr, "{}\n", error.what());
                allWentWell = false;
            }
        }
    };
    std::vector<std::jthread> workers;
    for (int job = 0; job < jobs; ++job)
        workers.emplace_back(work);
    workers.clear();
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
        untuned += !workshop.IsTuned(slot);
        for (const std::string& fault : Validate(files.at("Levels/" + slot.name + ".json"), slot))
        {
            fmt::print(stderr, "{}: {}\n", slot.name, fault);
            isSound = false;
        }
    }
    fmt::print("{} files; {} levels need tuning\n", files.size(), untuned);
    return isSound;
}

} // namespace

int main(int count, char** arguments)
try
{
    const std::vector<std::string> words(arguments + 1, arguments + count);
    if (words.empty() || (words[0] != "build" && words[0] != "tune"))
        throw std::invalid_argument(USAGE);

    Resources::Mount("Data/", DATA);
    Workshop workshop(SOURCES);
    const int jobs = words.size() > 1 ? std::stoi(words[1]) : int(std::thread::hardware_concurrency());
    const bool isTuned = words[0] != "tune" || TuneChanged(workshop, jobs);
    return Build(workshop) && isTuned ? EXIT_SUCCESS : EXIT_FAILURE;
}
catch (const std::exception& error)
{
    fmt::print(stderr, "{}\n", error.what());
    return EXIT_FAILURE;
}
