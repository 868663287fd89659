#include "services/settings/SettingsFolder.h"

#include "engine/core/Log.h"
#include "services/settings/SettingsFiles.h"
#include "services/settings/SettingsTable.h"

#include <filesystem>

namespace Lumo::Settings
{
namespace
{

namespace fs = std::filesystem;

std::string Built(const std::string& store)
{
    return store + ".salvaged";
}

/// The rebuilt file in place of the store, which is set aside as `damaged`.
void PutInPlace(const std::string& store, const SetAside& damaged)
{
    const std::string aside = Beside(store, damaged.name);
    // Unless a try before this one has set it aside already, and put in its place a file that this one replaces. The
    // file itself last: until it has gone, a start finds the rest of it where it was.
    bool setAside = false;
    if (!Exists(aside))
        for (const char* suffix : {"-wal", "-shm", ""})
            if (Exists(store + suffix))
            {
                Rename(store + suffix, aside + suffix);
                setAside = true;
            }
    Rename(Built(store), store);
    SyncFolderOf(store);
    if (setAside)
        Log::Error("The store that this replaces has been set aside as {}", aside);
    // The store in its place holds every row of it.
    if (std::error_code unknown; fs::exists(aside, unknown))
        MarkTaken(aside);
}

} // namespace

std::string FreeName(const std::string& store, std::string_view kind, std::string_view suffix)
{
    const std::string file = fs::path(store).filename().string();
    for (int number = 1;; ++number)
        if (std::string name = fmt::format("{}.{}-{}{}", file, kind, number, suffix); !Exists(Beside(store, name)))
            return name;
}

std::optional<std::string> LatestSetAside(const std::string& store)
{
    std::optional<std::string> latest;
    for (int number = 1; Exists(fmt::format("{}.corrupt-{}", store, number)); ++number)
        latest = fmt::format("{}.corrupt-{}", store, number);
    return latest;
}

void SetAsideWhatNoStoreOwns(const std::string& store)
{
    // SQLite would take a log or a journal without its store for one of the new store that it makes, or delete it.
    for (const char* suffix : {"-wal", "-journal"})
        if (Exists(store + suffix))
        {
            const std::string stray = Beside(store, FreeName(store, "stray", suffix));
            Rename(store + suffix, stray);
            SyncFolderOf(store);
            Log::Error("{} is left without its store, so it is set aside as {}", store + suffix, stray);
        }
}

void Rebuild(const std::string& store, const SettingValues& state, const SetAside& damaged,
             const std::set<std::string>& records)
{
    const std::string building = store + ".salvaging";
    std::error_code ignored;
    fs::remove(building, ignored);
    try
    {
        {
            const Sql::Connection connection = Sql::Connect(building, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
            // A kill while it is built leaves a file that nothing reads, so it needs no journal.
            Sql::Execute(connection.get(), "PRAGMA journal_mode = OFF; PRAGMA synchronous = FULL;"
                                           "CREATE TABLE settings (key TEXT PRIMARY KEY, value); BEGIN");
            WriteAll(connection.get(), SettingChanges(state.begin(), state.end()));
            // It holds every row that could be salvaged from the damaged store, which names it as that store's, and
            // takes in what that store had taken in.
            RecordMadeFrom(connection.get(), damaged);
            for (const std::string& digest : records)
                RecordTakenIn(connection.get(), digest);
            Sql::Execute(connection.get(), "COMMIT");
        }
        Sync(building);
    }
    catch (const Sql::Error&)
    {
        fs::remove(building, ignored);
        throw;
    }
    Rename(building, Built(store));
    SyncFolderOf(store);
    PutInPlace(store, damaged);
}

void PutRebuiltInPlace(const std::string& store)
{
    const std::string built = Built(store);
    if (!Exists(built))
        return;
    const char* why = "it is no store that a salvage rebuilt";
    if (IsNoFile(built))
        why = "it is not a file";
    else if (const std::optional<SetAside> damaged = MadeFrom(built))
    {
        // Once the damaged store has been set aside, it is found under the name that the rebuilt file gives it.
        const std::string aside = Beside(store, damaged->name);
        const bool storeThere = Exists(store);
        if (storeThere && Exists(aside))
            why = "another file has the name that it gives the store";
        else if (Fingerprint(storeThere ? store : aside) != damaged->fingerprint)
            why = "it was made from another store";
        else
        {
            Log::Info("The settings salvaged from a damaged store are put in its place");
            return PutInPlace(store, *damaged);
        }
    }
    // As a restored backup or a synced folder may leave one.
    const std::string stray = Beside(store, FreeName(store, "stray"));
    Rename(built, stray);
    SyncFolderOf(store);
    Log::Error("{} is not put in the place of the stored settings, since {}: it is set aside as {}", built, why, stray);
}

} // namespace Lumo::Settings
