// What one save costs the frame that makes it, an ordinary one and a purchase's. Saving while another program holds the
// settings file, as a backup may: the frames that try must not wait for it. And a start on a crafted damaged store,
// which must not take long.

#include "engine/resources/Resources.h"
#include "services/settings/SettingsDatabase.h"
#include "services/settings/SettingsStore.h"
#include "shell/TempFolder.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <filesystem>
#include <string>

namespace Lumo
{
namespace
{

constexpr int FRAMES = 300;

/// A store as a player's is once the map has been seen: a score of small values, and the saved documents.
SettingsStore PlayersStore(const std::string& path)
{
    constexpr int DOCUMENTS = 18;
    constexpr std::size_t DOCUMENT = 2000;
    SettingsStore store(std::make_unique<SettingsDatabase>(path));
    for (int document = 0; document < DOCUMENTS; ++document)
        store.Set("document_" + std::to_string(document), std::string(DOCUMENT, char('a' + document)));
    for (const char* key : {"gold", "current_lvl", "SAVE_HIGHEST_LEVEL", "sound_switch", "music_switch"})
        store.Set(key, 1);
    store.Flush();
    return store;
}

/// One change, as a level saves its progress, written in the frame that asks for it. By the wall clock, since the time
/// that it takes is mostly the disk's.
void SaveAChange(benchmark::State& state)
{
    const TempFolder folder;
    SettingsStore store = PlayersStore(folder.Path() + "/settings.db");
    int gold = 0;
    for (auto _ : state)
    {
        store.Set("gold", ++gold);
        benchmark::DoNotOptimize(store.Flush());
    }
}

BENCHMARK(SaveAChange)->Unit(benchmark::kMillisecond)->UseRealTime();

/// A purchase's record, which is made sure of before the store hears that it is in hand.
void SaveAPurchase(benchmark::State& state)
{
    const TempFolder folder;
    SettingsStore store = PlayersStore(folder.Path() + "/settings.db");
    int purchase = 0;
    for (auto _ : state)
    {
        store.Set("paid_purchase_" + std::to_string(++purchase), R"({"product":"coins","paid":1,"granted":false})");
        store.Set("total_purchases_cost", purchase);
        benchmark::DoNotOptimize(store.Flush(Durability::Full));
    }
}

BENCHMARK(SaveAPurchase)->Unit(benchmark::kMillisecond)->UseRealTime();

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
