#include "services/settings/SettingsDatabase.h"

#include "engine/core/Digest.h"
#include "engine/core/Log.h"
#include "services/settings/SettingsSalvage.h"
#include "services/settings/Sql.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <functional>
#include <limits>
#include <set>
#include <span>
#include <stdexcept>
#include <string_view>
#include <utility>

namespace Lumo
{
namespace
{

namespace fs = std::filesystem;

using Sql::Check;
using Sql::Execute;
using Sql::Statement;
using DatabaseError = Sql::Error;

/// Syncs the journal, copies the whole of it into the file, which is synced too, and empties it.
void FoldJournal(sqlite3* connection)
{
    int logged = 0;
    int folded = 0;
    Check(connection, sqlite3_wal_checkpoint_v2(connection, nullptr, SQLITE_CHECKPOINT_TRUNCATE, &logged, &folded));
    if (folded != logged)
        throw DatabaseError(SQLITE_BUSY, "the journal is still being read");
}

/// Before SQLite opens the file: it would read the log only up to a damaged frame, and write over what follows.
void CheckLog(const std::string& path)
{
    const std::optional<bool> damaged = SettingsSalvage::LogIsDamaged(path);
    if (!damaged)
        throw DatabaseError(SQLITE_IOERR, "its log cannot be read");
    if (*damaged)
        throw DatabaseError(SQLITE_CORRUPT, "its log goes on past a damaged frame");
}

void CheckIntegrity(sqlite3* connection)
{
    Statement check(connection, "PRAGMA integrity_check(1)");
    if (check.NextRow() && check.Text(0) != "ok")
        throw DatabaseError(SQLITE_CORRUPT, check.Text(0));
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

/// Into `values`, so that what was read before a failure is kept. The rows alone are read, not the key index.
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

[[noreturn]] void ThrowSystemError(const std::string& what)
{
    throw DatabaseError(SQLITE_IOERR, fmt::format("{}: {}", what, std::strerror(errno)));
}

/// Waits until what the system holds of a file or folder is on the disk.
void Sync(const std::string& path, int flags = O_RDONLY)
{
    const int file = open(path.c_str(), flags | O_CLOEXEC);
    if (file < 0)
        ThrowSystemError("Cannot open " + path);
    const bool synced = fsync(file) == 0;
    close(file);
    if (!synced)
        ThrowSystemError("Cannot sync " + path);
}

void SyncFolderOf(const std::string& path)
{
    const fs::path folder = fs::path(path).parent_path();
    Sync(folder.empty() ? "." : folder.string(), O_RDONLY | O_DIRECTORY);
}

/// Throws when the system cannot tell.
bool Exists(const std::string& path)
{
    std::error_code error;
    const bool exists = fs::exists(path, error);
    if (error)
        throw DatabaseError(SQLITE_IOERR, fmt::format("Cannot look for {}: {}", path, error.message()));
    return exists;
}

void Rename(const std::string& from, const std::string& to)
{
    if (std::rename(from.c_str(), to.c_str()) != 0)
        ThrowSystemError(fmt::format("Cannot rename {} to {}", from, to));
}

/// What tells a file from another of its name: its size, and when it was last written, which a rename keeps. None
/// where the system cannot tell.
std::optional<std::string> Fingerprint(const std::string& path)
{
    struct stat status{};
    if (stat(path.c_str(), &status) != 0)
        return std::nullopt;
    return fmt::format("{} {}.{:09}", status.st_size, status.st_mtim.tv_sec, status.st_mtim.tv_nsec);
}

/// Whether something that is no regular file, as a named pipe that a start would wait at for good, has the name. None
/// such is opened. False where nothing has it.
bool IsNoFile(const std::string& path)
{
    struct stat status{};
    return stat(path.c_str(), &status) == 0 && !S_ISREG(status.st_mode);
}

void RefuseIfNoFile(const std::string& path)
{
    if (IsNoFile(path))
        throw DatabaseError(SQLITE_CANTOPEN, fmt::format("{} is not a file, so it is not opened", path));
}

/// Adds to `digest` what one file holds, up to what a salvage reads of it: its size, and each of its blocks that holds
/// more than zeros, with where it lies. A copy that turns zeros into holes, or holes into zeros, holds the same. False
/// where it cannot be read whole.
bool AddToDigest(int file, std::uint64_t size, std::uint64_t& digest)
{
    const auto add = [&](std::uint64_t number) {
        digest = Digest(std::string_view(reinterpret_cast<const char*>(&number), sizeof number), digest);
    };
    add(size);
    constexpr std::size_t BLOCK = 65536;
    std::string block(BLOCK, '\0');
    const std::uint64_t end = std::min(size, SettingsSalvage::MOST_BYTES_READ);
    for (std::uint64_t at = 0; at < end;)
    {
        // Past a hole, where the system can tell one.
        off_t data = lseek(file, off_t(at), SEEK_DATA);
        if (data < 0 && errno != ENXIO)
            data = off_t(at);
        if (data < 0 || std::uint64_t(data) >= end)
            return true;
        at = std::max(at, std::uint64_t(data) / BLOCK * BLOCK);
        const ssize_t read =
            pread(file, block.data(), std::size_t(std::min<std::uint64_t>(BLOCK, end - at)), off_t(at));
        if (read < 0 && errno == EINTR)
            continue;
        if (read <= 0)
            return false;
        if (const std::string_view bytes(block.data(), std::size_t(read));
            bytes.find_first_not_of('\0') != std::string_view::npos)
        {
            add(at);
            digest = Digest(bytes, digest);
        }
        at += std::uint64_t(read);
    }
    return true;
}

/// What a set-aside file holds, with its log, which a copy, a new time or a new name leaves as it is. None where the
/// files cannot be read.
std::optional<std::string> DigestOf(const std::string& path)
{
    std::uint64_t digest = Digest({});
    for (const std::string_view suffix : {"", "-wal"})
    {
        const std::string name = path + std::string(suffix);
        const int file = open(name.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
        if (file < 0 && errno == ENOENT && !suffix.empty())
            continue;
        struct stat status{};
        bool added = file >= 0 && fstat(file, &status) == 0 && S_ISREG(status.st_mode);
        // An empty log holds nothing, and a read of the file may leave one.
        if (added && (suffix.empty() || status.st_size > 0))
        {
            digest = Digest(suffix, digest);
            added = AddToDigest(file, std::uint64_t(status.st_size), digest);
        }
        if (file >= 0)
            close(file);
        if (!added)
            return std::nullopt;
    }
    return fmt::format("{:016x}", digest);
}

bool HasTable(sqlite3* connection, const std::string& name)
{
    Statement find(connection, "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ?");
    find.Bind(1, name);
    return find.NextRow();
}

/// In a rebuilt file, the damaged store that it was made from, by its name once it is set aside and what it was as a
/// file. Earlier versions of the game recorded here, in a store, each set-aside file whose every row it held.
constexpr auto TAKEN_IN = "taken_in";

void RecordMadeFrom(sqlite3* connection, const std::string& name, const std::string& fingerprint)
{
    Execute(connection, "CREATE TABLE IF NOT EXISTS taken_in (file TEXT PRIMARY KEY, fingerprint TEXT) WITHOUT ROWID");
    Statement put(connection, "INSERT OR REPLACE INTO taken_in (file, fingerprint) VALUES (?, ?)");
    put.Bind(1, name);
    put.Bind(2, fingerprint);
    put.Run();
}

/// The set-aside files whose every row a store holds, by the digest of what they hold. From then on such a file has
/// nothing to give: rows deleted since, as forgotten purchases or coins paid out, must not come back from it. Written
/// in the transaction that writes its rows, so that no kill or failure can part the two, and carried over into every
/// store rebuilt from this one.
constexpr auto TAKEN_IN_BY_DIGEST = "taken_in_by_digest";

void RecordTakenIn(sqlite3* connection, const std::string& digest)
{
    Execute(connection, "CREATE TABLE IF NOT EXISTS taken_in_by_digest (digest TEXT PRIMARY KEY) WITHOUT ROWID");
    Statement put(connection, "INSERT OR IGNORE INTO taken_in_by_digest (digest) VALUES (?)");
    put.Bind(1, digest);
    put.Run();
}

/// Made beside a set-aside file once the store holds every row of it, after the write that holds them: from then on
/// the folder says so itself, whatever becomes of the store. Earlier versions of the game made the same mark.
std::string TakenMark(const std::string& aside)
{
    return aside + ".taken";
}

/// A mark that cannot be made leaves the record alone to say it.
void MarkTaken(const std::string& aside)
{
    const std::string mark = TakenMark(aside);
    const int file = open(mark.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0644);
    if (file < 0 || close(file) != 0)
        return Log::Error("Cannot mark {} as taken in, so only the store records it: {}", aside, std::strerror(errno));
    try
    {
        SyncFolderOf(mark);
    }
    catch (const DatabaseError& error)
    {
        Log::Error("The mark that {} is taken in may not be on the disk: {}", aside, error.what());
    }
}

} // namespace

std::string SettingsDatabase::Beside(const std::string& name) const
{
    return (fs::path(m_Path).parent_path() / name).string();
}

std::string SettingsDatabase::FreeName(std::string_view kind, std::string_view suffix) const
{
    const std::string file = fs::path(m_Path).filename().string();
    for (int number = 1;; ++number)
        if (std::string name = fmt::format("{}.{}-{}{}", file, kind, number, suffix); !Exists(Beside(name)))
            return name;
}

SettingValues SettingsDatabase::Load()
{
    SettingValues values;
    try
    {
        if (Exists(m_Path + ".salvaged"))
            PutRebuiltInPlace();
        if (!Exists(m_Path))
            SetAsideWhatNoStoreOwns();
        values = OpenForWriting();
    }
    catch (const DatabaseError& error)
    {
        if (error.MeansDamage())
            return Damaged(error);
        Log::Error("Failed to open the stored settings at {}, so they are only read for now: {}", m_Path, error.what());
        m_Connection.reset();
        try
        {
            m_ReadInstead = ReadWithoutWriting();
            return *m_ReadInstead;
        }
        catch (const DatabaseError& damage)
        {
            return Damaged(damage);
        }
    }
    return WithWhatWasSetAside(std::move(values));
}

SettingValues SettingsDatabase::Damaged(const std::runtime_error& error)
{
    Log::Error("The stored settings are damaged: {}", error.what());
    return Repair(m_Path);
}

SettingValues SettingsDatabase::WithWhatWasSetAside(SettingValues values)
{
    // As a salvage of an earlier version of the game left it, which a read error or a kill cut short.
    std::optional<std::string> aside;
    try
    {
        aside = LatestSetAside();
    }
    catch (const DatabaseError& error)
    {
        Log::Error("Cannot look for the files that damaged stores were set aside as: {}", error.what());
    }
    std::optional<SetAside> file;
    try
    {
        if (!aside)
            return values;
        if (IsNoFile(*aside) || IsNoFile(*aside + "-wal"))
        {
            Log::Error("{} is not a file, so it is not read", *aside);
            return values;
        }
        if (!(file = Describe(*aside)))
            return values;
        const bool recorded = IsRecorded(*file);
        const bool marked = IsMarked(*file);
        // A kill or a failure came between the write that took it in and its mark.
        if (recorded && !marked)
            MarkTaken(*aside);
        // As an earlier version of the game took it in: its digest is recorded with the next write.
        if (marked && !recorded)
            m_TakingFrom = file;
        if (recorded || marked)
            return values;
    }
    catch (const DatabaseError& error)
    {
        Log::Error("Cannot tell whether {} is taken in already, so it is left alone: {}", *aside, error.what());
        return values;
    }
    SettingsSalvage::Found found = SettingsSalvage::Salvage(*aside);
    if (found.values.size() <= values.size())
    {
        // Taken in with the next write, before anything that it holds can be deleted.
        if (found.whole &&
            std::ranges::all_of(found.values, [&](const auto& row) { return values.contains(row.first); }))
            m_TakingFrom = file;
        return values;
    }
    std::size_t added = 0;
    for (auto& [key, value] : found.values)
        if (!values.contains(key))
        {
            m_Owed[key] = value;
            values.emplace(key, std::move(value));
            ++added;
        }
    Log::Error("The stored settings hold less than {}, so {} of its rows are added to them", *aside, added);
    if (found.whole)
        m_TakingFrom = file;
    return values;
}

std::optional<SettingsDatabase::SetAside> SettingsDatabase::Describe(const std::string& aside) const
{
    const std::optional<std::string> fingerprint = Fingerprint(aside);
    const std::optional<std::string> digest = DigestOf(aside);
    if (!fingerprint || !digest)
    {
        Log::Error("{} cannot be read, so it is left alone", aside);
        return std::nullopt;
    }
    return SetAside{fs::path(aside).filename().string(), *fingerprint, *digest};
}

bool SettingsDatabase::IsRecorded(const SetAside& file) const
{
    sqlite3* connection = m_Connection.get();
    if (!HasTable(connection, TAKEN_IN_BY_DIGEST))
        return false;
    Statement find(connection, "SELECT 1 FROM taken_in_by_digest WHERE digest = ?");
    find.Bind(1, file.digest);
    return find.NextRow();
}

bool SettingsDatabase::IsMarked(const SetAside& file) const
{
    if (Exists(TakenMark(Beside(file.name))))
        return true;
    // Earlier versions of the game recorded a file by its name, its size and the time of its last write.
    sqlite3* connection = m_Connection.get();
    if (!HasTable(connection, TAKEN_IN))
        return false;
    Statement find(connection, "SELECT fingerprint FROM taken_in WHERE file = ?");
    find.Bind(1, file.name);
    return find.NextRow() && find.Text(0) == file.fingerprint;
}

std::set<std::string> SettingsDatabase::RecordsOf(const std::string& damaged) const
{
    // What can still be read of them: where none can, the marks beside the files say it.
    std::set<std::string> digests;
    for (const std::string& name : {damaged, Sql::ImmutableUri(damaged)})
        try
        {
            const Sql::Connection connection = Sql::Connect(name, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI);
            Sql::SetFoldOnClose(connection.get(), false);
            // A record is a few bytes, and a damaged store may name many, of any length, from pages of any shape.
            constexpr int LONGEST = 256;
            constexpr std::size_t MOST = 1000;
            constexpr int STEPS = 1000;
            constexpr int MOST_STEPS = 10'000;
            sqlite3_limit(connection.get(), SQLITE_LIMIT_LENGTH, LONGEST);
            int steps = 0;
            sqlite3_progress_handler(
                connection.get(), STEPS, [](void* taken) { return int(++*static_cast<int*>(taken) > MOST_STEPS); },
                &steps);
            if (HasTable(connection.get(), TAKEN_IN_BY_DIGEST))
                for (Statement read(connection.get(), "SELECT digest FROM taken_in_by_digest");
                     digests.size() < MOST && read.NextRow();)
                    digests.insert(read.Text(0));
            // What an earlier version recorded, by its digest, where the file that it names is still as it was.
            if (HasTable(connection.get(), TAKEN_IN))
                for (Statement read(connection.get(), "SELECT file, fingerprint FROM taken_in");
                     digests.size() < MOST && read.NextRow();)
                    if (const std::string aside = Beside(fs::path(read.Text(0)).filename().string());
                        Fingerprint(aside) == read.Text(1))
                        if (const std::optional<std::string> digest = DigestOf(aside))
                            digests.insert(*digest);
        }
        catch (const DatabaseError& error)
        {
            Log::Info("Of what {} records as taken in, no more can be read: {}", name, error.what());
        }
    return digests;
}

SettingValues SettingsDatabase::Repair(const std::string& source)
{
    m_Connection.reset();
    // As it is now, before anything reads it: a start that finds the rebuilt file knows it by this.
    const std::optional<std::string> fingerprint = Fingerprint(source);
    const std::optional<std::string> digest = DigestOf(source);
    std::set<std::string> records = RecordsOf(source);
    SettingsSalvage::Found found = SettingsSalvage::Salvage(source);
    if (!found.whole)
    {
        // What could not be read is still there, and is read again at the next start: until then nothing may be put
        // in the place of the file.
        Log::Error("Not all of {} could be read, so this run will not be saved", source);
        m_Unsalvaged = true;
        return std::move(found.values);
    }
    m_Salvaged = std::move(found.values);
    m_Damaged = SetAside{FreeName("corrupt"), fingerprint.value_or(""), digest.value_or("")};
    if (digest)
        records.insert(*digest);
    m_Records = std::move(records);
    SettingValues salvaged = *m_Salvaged;
    if (Write({}, Durability::Full) && !salvaged.empty())
        Log::Info("{} of the stored settings have been recovered", salvaged.size());
    return salvaged;
}

bool SettingsDatabase::Write(const SettingChanges& changes, Durability durability)
{
    if (m_Unsalvaged)
        return false;
    try
    {
        if (m_Salvaged)
        {
            SettingValues state = *m_Salvaged;
            for (const auto& [key, value] : changes)
                value ? void(state[key] = *value) : void(state.erase(key));
            Rebuild(state);
            m_Salvaged.reset();
            // The rows are safe now, whether or not the file opens at once: if not, the next write opens it.
            m_ReadInstead = std::move(state);
            try
            {
                OpenLate();
            }
            catch (const std::runtime_error& error)
            {
                Log::Info("The rebuilt stored settings open with the next write: {}", error.what());
            }
        }
        else
        {
            if (!m_Connection)
                OpenLate();
            sqlite3* connection = m_Connection.get();
            Execute(connection, "BEGIN IMMEDIATE");
            SettingChanges all = m_Owed;
            for (const auto& [key, value] : changes)
                all[key] = value;
            WriteAll(connection, all);
            if (m_TakingFrom)
                RecordTakenIn(connection, m_TakingFrom->digest);
            Execute(connection, "COMMIT");
            m_Owed.clear();
            // The rows of a set-aside file are on the disk before its mark says that it is taken in.
            Fold(m_TakingFrom ? Durability::Full : durability);
            if (m_TakingFrom)
                MarkTaken(Beside(std::exchange(m_TakingFrom, std::nullopt)->name));
        }
        if (std::exchange(m_Failing, false))
            Log::Info("The stored settings are saved again");
        return true;
    }
    catch (const std::runtime_error& error)
    {
        // A full disk fails every try until there is room, and once is enough to say so.
        if (!std::exchange(m_Failing, true))
            Log::Error("Failed to save the stored settings: {}", error.what());
        if (m_Connection && !sqlite3_get_autocommit(m_Connection.get()))
            sqlite3_exec(m_Connection.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        return false;
    }
}

void SettingsDatabase::Fold(Durability durability)
{
    // A kill or a loss of power then leaves in the log at most the write that it cut short, which has answered nobody:
    // a log of many writes is one that a single flipped bit can cost those that answered long ago.
    try
    {
        FoldJournal(m_Connection.get());
        if (std::exchange(m_Unfolded, false))
            Log::Info("The log of the stored settings is folded into them again");
    }
    catch (const DatabaseError& error)
    {
        // The write is whole in the log, where no crash of the game undoes it, and the next write folds it in. Not so a
        // loss of power, which a store must not hear of a purchase before.
        if (durability == Durability::Full)
            throw;
        if (!std::exchange(m_Unfolded, true))
            Log::Error("The stored settings stay in their log for now, which cannot be folded into them: {}",
                       error.what());
    }
}

void SettingsDatabase::OpenLate()
{
    if (!m_ReadInstead)
        throw DatabaseError(SQLITE_CANTOPEN, "they could not be opened");
    try
    {
        if (OpenForWriting() == *m_ReadInstead)
            return m_ReadInstead.reset();
    }
    catch (const std::runtime_error& error)
    {
        m_Connection.reset();
        throw DatabaseError(SQLITE_CANTOPEN, error.what());
    }
    // The changes were made to other values than these, and would mix the two.
    m_Connection.reset();
    m_ReadInstead.reset();
    Log::Error("The stored settings at {} are not what was read from them, so this run will not be saved", m_Path);
    throw DatabaseError(SQLITE_CANTOPEN, "they could not be opened");
}

SettingValues SettingsDatabase::OpenForWriting()
{
    for (const char* suffix : {"", "-wal", "-journal"})
        RefuseIfNoFile(m_Path + suffix);
    CheckLog(m_Path);
    Sql::Connection connection = Sql::Connect(m_Path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    Sql::SetFoldOnClose(connection.get(), false);
    // Before the first read: the file is then locked for this run alone, and the index of its log kept in memory, so
    // that no other program can read or write it meanwhile, nor hold a lock that a save would wait for.
    Execute(connection.get(), "PRAGMA locking_mode = EXCLUSIVE");
    CheckIntegrity(connection.get());
    // One flipped bit there would keep every later run from saving.
    if (sqlite3_db_readonly(connection.get(), "main") == 1 && NamesALaterFormat(m_Path))
        throw DatabaseError(SQLITE_CORRUPT, "its header names a later format, which can only be read");
    // With a write-ahead log, "normal" keeps every transaction whole without making a frame wait for the disk.
    Execute(connection.get(), "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;"
                              "CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY, value)");
    SettingValues values = ReadAll(connection.get());
    Sql::SetFoldOnClose(connection.get(), true);
    m_Connection = std::move(connection);
    return values;
}

SettingValues SettingsDatabase::ReadWithoutWriting() const
{
    // A copy holds what the journal does while another program's lock keeps it from being read. On a full or
    // read-only disk, where neither of those can be read, the file alone is what there is.
    const std::string copy = m_Path + ".reading";
    const auto removeCopy = [&] {
        std::error_code ignored;
        for (const char* suffix : {"", "-wal", "-shm"})
            fs::remove(copy + suffix, ignored);
    };
    const auto readCopy = [&]() -> const std::string& {
        // What a kill left of an earlier copy would be taken for part of this one.
        removeCopy();
        for (const char* suffix : {"", "-wal"})
            if (fs::exists(m_Path + suffix))
                fs::copy_file(m_Path + suffix, copy + suffix);
        return copy;
    };
    struct Way
    {
        std::function<std::string()> name;
        /// A copy that reads as damaged may only have been taken halfway through a write.
        bool tellsDamage;
    };
    const Way ways[] = {
        {[&] { return m_Path; }, true}, {readCopy, false}, {[&] { return Sql::ImmutableUri(m_Path); }, true}};
    if (IsNoFile(m_Path))
    {
        Log::Error("{} is not a file, so it is not read", m_Path);
        return {};
    }
    // Of a store whose log or journal is no file, the file alone, which is read without them.
    const bool alone = IsNoFile(m_Path + "-wal") || IsNoFile(m_Path + "-journal");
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
        catch (const DatabaseError& error)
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

void SettingsDatabase::Rebuild(const SettingValues& state)
{
    const std::string building = m_Path + ".salvaging";
    const std::string built = m_Path + ".salvaged";
    std::error_code ignored;
    fs::remove(building, ignored);
    try
    {
        {
            const Sql::Connection connection = Sql::Connect(building, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
            // A kill while it is built leaves a file that nothing reads, so it needs no journal.
            Execute(connection.get(), "PRAGMA journal_mode = OFF; PRAGMA synchronous = FULL;"
                                      "CREATE TABLE settings (key TEXT PRIMARY KEY, value); BEGIN");
            WriteAll(connection.get(), SettingChanges(state.begin(), state.end()));
            // It holds every row that could be salvaged from the damaged store, which names it as that store's, and
            // takes in what that store had taken in.
            RecordMadeFrom(connection.get(), m_Damaged->name, m_Damaged->fingerprint);
            for (const std::string& digest : m_Records)
                RecordTakenIn(connection.get(), digest);
            Execute(connection.get(), "COMMIT");
        }
        Sync(building);
    }
    catch (const DatabaseError&)
    {
        fs::remove(building, ignored);
        throw;
    }
    Rename(building, built);
    SyncFolderOf(m_Path);
    PutInPlace(*m_Damaged);
}

std::optional<SettingsDatabase::SetAside> SettingsDatabase::MadeFrom(const std::string& built)
{
    try
    {
        const Sql::Connection connection =
            Sql::Connect(Sql::ImmutableUri(built), SQLITE_OPEN_READONLY | SQLITE_OPEN_URI);
        Sql::SetFoldOnClose(connection.get(), false);
        CheckIntegrity(connection.get());
        ReadAll(connection.get());
        if (!HasTable(connection.get(), TAKEN_IN))
            return std::nullopt;
        Statement read(connection.get(), "SELECT file, fingerprint FROM taken_in");
        std::vector<SetAside> names;
        while (read.NextRow())
            names.push_back({read.Text(0), read.Text(1)});
        if (names.size() == 1)
            return names.front();
    }
    catch (const DatabaseError& error)
    {
        Log::Error("{} cannot be read: {}", built, error.what());
    }
    return std::nullopt;
}

void SettingsDatabase::PutRebuiltInPlace()
{
    const std::string built = m_Path + ".salvaged";
    const char* why = "it is no store that a salvage rebuilt";
    if (IsNoFile(built))
        why = "it is not a file";
    else if (const std::optional<SetAside> damaged = MadeFrom(built))
    {
        // Once the damaged store has been set aside, it is found under the name that the rebuilt file gives it.
        const std::string aside = Beside(damaged->name);
        const bool storeThere = Exists(m_Path);
        if (storeThere && Exists(aside))
            why = "another file has the name that it gives the store";
        else if (Fingerprint(storeThere ? m_Path : aside) != damaged->fingerprint)
            why = "it was made from another store";
        else
        {
            Log::Info("The settings salvaged from a damaged store are put in its place");
            return PutInPlace(*damaged);
        }
    }
    // As a restored backup or a synced folder may leave one.
    const std::string stray = Beside(FreeName("stray"));
    Rename(built, stray);
    SyncFolderOf(m_Path);
    Log::Error("{} is not put in the place of the stored settings, since {}: it is set aside as {}", built, why, stray);
}

void SettingsDatabase::PutInPlace(const SetAside& damaged)
{
    const std::string aside = Beside(damaged.name);
    // Unless a try before this one has set it aside already, and put in its place a file that this one replaces. The
    // file itself last: until it has gone, a start finds the rest of it where it was.
    bool setAside = false;
    if (!Exists(aside))
        for (const char* suffix : {"-wal", "-shm", ""})
            if (Exists(m_Path + suffix))
            {
                Rename(m_Path + suffix, aside + suffix);
                setAside = true;
            }
    Rename(m_Path + ".salvaged", m_Path);
    SyncFolderOf(m_Path);
    if (setAside)
        Log::Error("The store that this replaces has been set aside as {}", aside);
    // The store in its place holds every row of it.
    if (std::error_code unknown; fs::exists(aside, unknown))
        MarkTaken(aside);
}

std::optional<std::string> SettingsDatabase::LatestSetAside() const
{
    std::optional<std::string> latest;
    for (int number = 1; Exists(fmt::format("{}.corrupt-{}", m_Path, number)); ++number)
        latest = fmt::format("{}.corrupt-{}", m_Path, number);
    return latest;
}

void SettingsDatabase::SetAsideWhatNoStoreOwns()
{
    // SQLite would take a log or a journal without its store for one of the new store that it makes, or delete it.
    for (const char* suffix : {"-wal", "-journal"})
        if (Exists(m_Path + suffix))
        {
            const std::string stray = Beside(FreeName("stray", suffix));
            Rename(m_Path + suffix, stray);
            SyncFolderOf(m_Path);
            Log::Error("{} is left without its store, so it is set aside as {}", m_Path + suffix, stray);
        }
}

} // namespace Lumo
