#include "services/settings/SettingsTable.h"

#include "engine/core/Log.h"
#include "services/settings/SettingsFiles.h"
#include "services/settings/SettingsSalvage.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <utility>

namespace Lumo::Settings
{
namespace
{

namespace fs = std::filesystem;

using Sql::Statement;

/// Before SQLite opens the file: it would read the log only up to a damaged frame, and write over what follows.
void CheckLog(const std::string& path)
{
    const std::optional<bool> damaged = SettingsSalvage::LogIsDamaged(path);
    if (!damaged)
        throw Sql::Error(SQLITE_IOERR, "its log cannot be read");
    if (*damaged)
        throw Sql::Error(SQLITE_CORRUPT, "its log goes on past a damaged frame");
}

/// Whether the header of the file says that it is of a later format than this game writes, which SQLite only reads.
bool NamesALaterFormat(const std::string& path)
{
    constexpr off_t WRITE_VERSION = 18;
    constexpr std::uint8_t LATEST = 2;
    const int file = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    std::uint8_t version = 0;
    const bool read = file >= 0 && pread(file, &version, 1, WRITE_VERSION) == 1;
    if (file >= 0)
        close(file);
    return read && version > LATEST;
}

} // namespace

void CheckIntegrity(sqlite3* connection)
{
    Statement check(connection, "PRAGMA integrity_check(1)");
    if (check.NextRow() && check.Text(0) != "ok")
        throw Sql::Error(SQLITE_CORRUPT, check.Text(0));
}

bool HasTable(sqlite3* connection, const std::string& name)
{
    Statement find(connection, "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ?");
    find.Bind(1, name);
    return find.NextRow();
}

void ReadAll(sqlite3* connection, SettingValues& values)
{
    Statement select(connection, "SELECT key, value FROM settings NOT INDEXED");
    while (select.NextRow())
        if (auto value = select.Value(1))
            values[select.Text(0)] = std::move(*value);
}

SettingValues ReadAll(sqlite3* connection)
{
    SettingValues values;
    ReadAll(connection, values);
    return values;
}

void WriteAll(sqlite3* connection, const SettingChanges& changes)
{
    Statement put(connection, "INSERT OR REPLACE INTO settings (key, value) VALUES (?, ?)");
    Statement remove(connection, "DELETE FROM settings WHERE key = ?");
    for (const auto& [key, value] : changes)
    {
        Statement& statement = value ? put : remove;
        statement.Bind(1, key);
        if (value)
            std::visit([&](const auto& held) { statement.Bind(2, held); }, *value);
        statement.Run();
    }
}

void FoldJournal(sqlite3* connection)
{
    int logged = 0;
    int folded = 0;
    Sql::Check(connection,
               sqlite3_wal_checkpoint_v2(connection, nullptr, SQLITE_CHECKPOINT_TRUNCATE, &logged, &folded));
    if (folded != logged)
        throw Sql::Error(SQLITE_BUSY, "the journal is still being read");
}

Opened OpenForWriting(const std::string& path)
{
    for (const char* suffix : {"", "-wal", "-journal"})
        RefuseIfNoFile(path + suffix);
    CheckLog(path);
    Sql::Connection connection = Sql::Connect(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    Sql::SetFoldOnClose(connection.get(), false);
    // Before the first read: the file is then locked for this run alone, and the index of its log kept in memory, so
    // that no other program can read or write it meanwhile, nor hold a lock that a save would wait for.
    Sql::Execute(connection.get(), "PRAGMA locking_mode = EXCLUSIVE");
    CheckIntegrity(connection.get());
    // One flipped bit there would keep every later run from saving.
    if (sqlite3_db_readonly(connection.get(), "main") == 1 && NamesALaterFormat(path))
        throw Sql::Error(SQLITE_CORRUPT, "its header names a later format, which can only be read");
    // With a write-ahead log, "normal" keeps every transaction whole without making a frame wait for the disk.
    Sql::Execute(connection.get(), "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;"
                                   "CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY, value)");
    SettingValues values = ReadAll(connection.get());
    Sql::SetFoldOnClose(connection.get(), true);
    return {std::move(connection), std::move(values)};
}

SettingValues ReadWithoutWriting(const std::string& path)
{
    // A copy holds what the journal does while another program's lock keeps it from being read. On a full or
    // read-only disk, where neither of those can be read, the file alone is what there is.
    const std::string copy = path + ".reading";
    const auto removeCopy = [&] {
        std::error_code ignored;
        for (const char* suffix : {"", "-wal", "-shm"})
            fs::remove(copy + suffix, ignored);
    };
    const auto readCopy = [&]() -> const std::string& {
        // What a kill left of an earlier copy would be taken for part of this one.
        removeCopy();
        for (const char* suffix : {"", "-wal"})
            if (fs::exists(path + suffix))
                fs::copy_file(path + suffix, copy + suffix);
        return copy;
    };
    struct Way
    {
        std::function<std::string()> name;
        /// A copy that reads as damaged may only have been taken halfway through a write.
        bool tellsDamage;
    };
    const Way ways[] = {
        {[&] { return path; }, true}, {readCopy, false}, {[&] { return Sql::ImmutableUri(path); }, true}};
    if (IsNoFile(path))
    {
        Log::Error("{} is not a file, so it is not read", path);
        return {};
    }
    // Of a store whose log or journal is no file, the file alone, which is read without them.
    const bool alone = IsNoFile(path + "-wal") || IsNoFile(path + "-journal");
    std::string failure;
    for (const auto& [name, tellsDamage] : std::span(ways).subspan(alone ? 2 : 0))
    {
        try
        {
            const Sql::Connection connection = Sql::Connect(name(), SQLITE_OPEN_READONLY | SQLITE_OPEN_URI);
            Sql::SetFoldOnClose(connection.get(), false);
            CheckIntegrity(connection.get());
            SettingValues values = ReadAll(connection.get());
            removeCopy();
            return values;
        }
        catch (const Sql::Error& error)
        {
            removeCopy();
            if (error.MeansDamage() && tellsDamage)
                throw;
            failure = error.what();
        }
        catch (const fs::filesystem_error& error)
        {
            removeCopy();
            failure = error.what();
        }
    }
    Log::Error("Failed to read the stored settings: {}", failure);
    return {};
}

} // namespace Lumo::Settings
