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

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string_view>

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

/// A line of the process's status, in MB: "VmRSS" is what it holds now, "VmHWM" the most since the mark was reset.
double Megabytes(std::string_view line)
{
    const std::string status = Resources::ReadFile("/proc/self/status").value_or("");
    const std::size_t at = status.find(line);
    return at == std::string::npos ? 0 : std::stod(status.substr(at + line.size() + 1)) / 1024;
}

/// One start on the crafted store for each iteration, each on the bytes as they were made. Beside its time, the most
/// memory that the start held above what the process held before it.
void StartOn(benchmark::State& state, const std::function<void(CraftedStore&)>& craft)
{
    const TempFolder folder;
    CraftedStore store(SoundStore(folder), PAGE);
    craft(store);
    const std::string path = folder.Path() + "/settings.db";
    std::size_t rows = 0;
    double held = 0;
    for (auto _ : state)
    {
        state.PauseTiming();
        for (const auto& entry : std::filesystem::directory_iterator(folder.Path()))
            std::filesystem::remove(entry.path());
        folder.Write("settings.db", store.Bytes());
        // Resets the mark of the most held.
        std::ofstream("/proc/self/clear_refs") << "5";
        const double before = Megabytes("VmRSS:");
        state.ResumeTiming();
        rows = SettingsStore(std::make_unique<SettingsDatabase>(path)).All().size();
        held = std::max(held, Megabytes("VmHWM:") - before);
    }
    state.counters["rows"] = double(rows);
    state.counters["start MB"] = held;
}

/// A free list of that many trunks of 64 KB: 1,024 name 16.8 million pages of a file of 64 MB, and 4,096 name 67
/// million of one of 256 MB.
void StartOnAFreeListOfMillionsOfPages(benchmark::State& state)
{
    StartOn(state, [&](CraftedStore& store) { store.WithFreeListOf(std::size_t(state.range(0))); });
}

BENCHMARK(StartOnAFreeListOfMillionsOfPages)->Unit(benchmark::kMillisecond)->Iterations(1)->Arg(1024)->Arg(4096);

/// 8 MB of pages of 64 KB, each with 16,000 pointers past its count and 8,000 empty free blocks.
void StartOnPagesOfPointersPastTheirCount(benchmark::State& state)
{
    StartOn(state, [](CraftedStore& store) { store.WithPointersPastTheirCount(127); });
}

BENCHMARK(StartOnPagesOfPointersPastTheirCount)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
} // namespace Lumo
