// Saving while another program holds the settings file, as a backup may: the frames that try must not wait for it. And
// a start on a crafted damaged store, which must not take long.

#include "engine/resources/Resources.h"
#include "services/settings/SettingsDatabase.h"
#include "services/settings/SettingsStore.h"
#include "shell/TempFolder.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <filesystem>

namespace Lumo
{
namespace
{

constexpr int FRAMES = 300;

/// Five seconds of frames, each with a change to save, while the file is held.
void PlayWhileTheStoreIsHeld(benchmark::State& state)
{
    const TempFolder folder;
    const std::string path = folder.Path() + "/settings.db";
    SettingsStore store(std::make_unique<SettingsDatabase>(path));
    store.Set("gold", 0);
    store.Flush();
    sqlite3* other = nullptr;
    sqlite3_open(path.c_str(), &other);
    sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    int gold = 0;
    for (auto _ : state)
        for (int frame = 0; frame < FRAMES; ++frame)
        {
            store.Set("gold", ++gold);
            store.Save();
            store.WriteIfSaved();
        }
    sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    state.counters["behind"] = store.IsBehind();
}

BENCHMARK(PlayWhileTheStoreIsHeld)->Unit(benchmark::kMillisecond);

/// The first start on a store whose one page of rows names, from each of its pointers, one cell of a BLOB of 20 MB on
/// a long chain of overflow pages, as a crafted file may: it is salvaged and rebuilt.
void StartOnAPageThatNamesOneHugeCellEverywhere(benchmark::State& state)
{
    constexpr std::size_t PAGE = 4096;
    constexpr std::size_t TABLE_ROOT = PAGE;
    constexpr std::size_t LEAF_HEADER = 8;
    const TempFolder folder;
    const std::string path = folder.Path() + "/settings.db";
    sqlite3* other = nullptr;
    sqlite3_open(path.c_str(), &other);
    sqlite3_exec(other,
                 "CREATE TABLE settings (key TEXT PRIMARY KEY, value);"
                 "INSERT INTO settings VALUES ('huge', randomblob(20000000))",
                 nullptr, nullptr, nullptr);
    sqlite3_close(other);
    std::string bytes = *Resources::ReadFile(path);
    // As many pointers to its one cell as a page may hold.
    constexpr std::size_t POINTERS = (PAGE - LEAF_HEADER) / 6;
    bytes[TABLE_ROOT + 3] = char(POINTERS >> 8);
    bytes[TABLE_ROOT + 4] = char(POINTERS & 0xff);
    for (std::size_t pointer = 1; pointer < POINTERS; ++pointer)
        bytes.replace(TABLE_ROOT + LEAF_HEADER + 2 * pointer, 2, bytes, TABLE_ROOT + LEAF_HEADER, 2);
    for (auto _ : state)
    {
        state.PauseTiming();
        for (const auto& entry : std::filesystem::directory_iterator(folder.Path()))
            std::filesystem::remove(entry.path());
        folder.Write("settings.db", bytes);
        state.ResumeTiming();
        benchmark::DoNotOptimize(SettingsStore(std::make_unique<SettingsDatabase>(path)).All());
    }
}

BENCHMARK(StartOnAPageThatNamesOneHugeCellEverywhere)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
} // namespace Lumo
