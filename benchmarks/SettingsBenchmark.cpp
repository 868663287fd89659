// Saving while another program holds the settings file, as a backup may: the frames that try must not wait for it.

#include "services/settings/SettingsDatabase.h"
#include "services/settings/SettingsStore.h"
#include "shell/TempFolder.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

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

} // namespace
} // namespace Lumo
