// Starts on crafted damaged stores, each of which a salvage must get through within its bounds: the time of one start,
// and the most memory that the process has held.

#include "engine/resources/Resources.h"
#include "services/settings/SettingsDatabase.h"
#include "services/settings/SettingsStore.h"
#include "shell/TempFolder.h"
#include "support/CraftedStore.h"

#include <benchmark/benchmark.h>
#include <fmt/core.h>
#include <sqlite3.h>
#include <sys/resource.h>

#include <filesystem>
#include <functional>

namespace Lumo
{
namespace
{

constexpr std::size_t PAGE = 65536;

/// A player's store of 600 level results, in pages of 64 KB.
std::string SoundStore(const TempFolder& folder)
{
    const std::string path = folder.Path() + "/sound.db";
    sqlite3* other = nullptr;
    sqlite3_open(path.c_str(), &other);
    std::string sql = "PRAGMA page_size = 65536; CREATE TABLE settings (key TEXT PRIMARY KEY, value); BEGIN;"
                      "INSERT INTO settings VALUES ('gold', 5000);";
    for (int level = 1; level <= 600; ++level)
        sql +=
            fmt::format("INSERT INTO settings VALUES ('SAVE_LEVEL_{}', '{}|{}');", level, level % 3 + 1, level * 137);
    sqlite3_exec(other, (sql + "COMMIT").c_str(), nullptr, nullptr, nullptr);
    sqlite3_close(other);
    return *Resources::ReadFile(path);
}

/// One start on the crafted store for each iteration, each on the bytes as they were made.
void StartOn(benchmark::State& state, const std::function<void(CraftedStore&)>& craft)
{
    const TempFolder folder;
    CraftedStore store(SoundStore(folder), PAGE);
    craft(store);
    const std::string path = folder.Path() + "/settings.db";
    std::size_t rows = 0;
    for (auto _ : state)
    {
        state.PauseTiming();
        for (const auto& entry : std::filesystem::directory_iterator(folder.Path()))
            std::filesystem::remove(entry.path());
        folder.Write("settings.db", store.Bytes());
        state.ResumeTiming();
        rows = SettingsStore(std::make_unique<SettingsDatabase>(path)).All().size();
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["rows"] = double(rows);
    state.counters["peak MB"] = double(usage.ru_maxrss) / 1024;
}

/// A free list of 1,024 trunks of 64 KB, which name 16.8 million pages of a file of 64 MB.
void StartOnAFreeListOfMillionsOfPages(benchmark::State& state)
{
    StartOn(state, [](CraftedStore& store) { store.WithFreeListOf(1024); });
}

BENCHMARK(StartOnAFreeListOfMillionsOfPages)->Unit(benchmark::kMillisecond)->Iterations(1);

/// 8 MB of pages of 64 KB, each with 16,000 pointers past its count and 8,000 empty free blocks.
void StartOnPagesOfPointersPastTheirCount(benchmark::State& state)
{
    StartOn(state, [](CraftedStore& store) { store.WithPointersPastTheirCount(127); });
}

BENCHMARK(StartOnPagesOfPointersPastTheirCount)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
} // namespace Lumo
