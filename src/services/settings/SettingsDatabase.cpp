#include "services/settings/SettingsDatabase.h"

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <functional>
#include <limits>
#include <set>
#include <stdexcept>
#include <string_view>
#include <utility>

namespace Lumo
{
namespace
{

namespace fs = std::filesystem;

struct DatabaseError : std::runtime_error
{
    DatabaseError(int code, const std::string& message) : std::runtime_error(message), code(code) {}

    /// Our statements are sound, so a plain error means that the file holds something other than our table.
    bool MeansDamage() const { return code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR; }

    int code;
};

void Check(sqlite3* connection, int code)
{
    if (code != SQLITE_OK && code != SQLITE_ROW && code != SQLITE_DONE)
        throw DatabaseError(code, sqlite3_errmsg(connection));
}

void Execute(sqlite3* connection, const char* sql)
{
    Check(connection, sqlite3_exec(connection, sql, nullptr, nullptr, nullptr));
}

/// A prepared statement. Bound texts are not copied, and must outlive the step that uses them.
class Statement
{
public:
    Statement(sqlite3* connection, const char* sql) : m_Connection(connection)
    {
        Check(connection, sqlite3_prepare_v2(connection, sql, -1, &m_Handle, nullptr));
    }
    ~Statement() { sqlite3_finalize(m_Handle); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    void Bind(int index, int value) { Check(m_Connection, sqlite3_bind_int(m_Handle, index, value)); }
    void Bind(int index, sqlite3_int64 value) { Check(m_Connection, sqlite3_bind_int64(m_Handle, index, value)); }
    void Bind(int index, float value) { Check(m_Connection, sqlite3_bind_double(m_Handle, index, value)); }
    void Bind(int index, const std::string& value)
    {
        Check(m_Connection,
              sqlite3_bind_text64(m_Handle, index, value.data(), value.size(), SQLITE_STATIC, SQLITE_UTF8));
    }

    bool NextRow()
    {
        const int code = sqlite3_step(m_Handle);
        Check(m_Connection, code);
        return code == SQLITE_ROW;
    }
    void Reset() { sqlite3_reset(m_Handle); }
    void Run()
    {
        NextRow();
        Reset();
    }

    sqlite3_int64 Integer(int column) const { return sqlite3_column_int64(m_Handle, column); }
    std::string Text(int column) const
    {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(m_Handle, column));
        return text ? std::string(text, sqlite3_column_bytes(m_Handle, column)) : std::string();
    }
    /// A number beyond the range of its type is the nearest that it holds.
    std::optional<SettingValue> Value(int column) const
    {
        switch (sqlite3_column_type(m_Handle, column))
        {
        case SQLITE_INTEGER: {
            using Limits = std::numeric_limits<int>;
            return int(std::clamp<sqlite3_int64>(Integer(column), Limits::min(), Limits::max()));
        }
        case SQLITE_FLOAT: {
            constexpr double LARGEST = std::numeric_limits<float>::max();
            return float(std::clamp(sqlite3_column_double(m_Handle, column), -LARGEST, LARGEST));
        }
        case SQLITE_TEXT:
            return Text(column);
        default:
            return std::nullopt;
        }
    }

private:
    sqlite3* m_Connection;
    sqlite3_stmt* m_Handle = nullptr;
};

/// Syncs the journal and copies the whole of it into the file, which is synced too.
void FoldJournal(sqlite3* connection)
{
    int logged = 0;
    int folded = 0;
    Check(connection, sqlite3_wal_checkpoint_v2(connection, nullptr, SQLITE_CHECKPOINT_PASSIVE, &logged, &folded));
    if (folded != logged)
        throw DatabaseError(SQLITE_BUSY, "the journal is still being read");
}

void CheckIntegrity(sqlite3* connection)
{
    Statement check(connection, "PRAGMA integrity_check(1)");
    if (check.NextRow() && check.Text(0) != "ok")
        throw DatabaseError(SQLITE_CORRUPT, check.Text(0));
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

/// Closing a connection folds its journal into the file, which must not happen to a file that may be damaged.
void SetFoldOnClose(sqlite3* connection, bool fold)
{
    sqlite3_db_config(connection, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, int(!fold), nullptr);
}

std::string ImmutableUri(const std::string& path)
{
    std::string uri = "file:";
    for (const char c : path)
        uri += c == '%' || c == '?' || c == '#' ? fmt::format("%{:02X}", int(c)) : std::string(1, c);
    return uri + "?immutable=1";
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

void Rename(const std::string& from, const std::string& to)
{
    if (std::rename(from.c_str(), to.c_str()) != 0)
        ThrowSystemError(fmt::format("Cannot rename {} to {}", from, to));
}

/// The pages of the file format, read as plain bytes, without trusting more of them than each step needs.
namespace Pages
{

constexpr std::size_t DEFAULT_SIZE = 4096;
constexpr std::size_t FILE_HEADER = 100;
constexpr std::size_t JOURNAL_HEADER = 32;
constexpr std::size_t FRAME_HEADER = 24;
constexpr std::uint8_t TABLE_LEAF = 13;

std::uint32_t BigEndian(std::string_view bytes, std::size_t at, int length)
{
    std::uint32_t value = 0;
    for (int byte = 0; byte < length; ++byte)
        value = value << 8 | (at + byte < bytes.size() ? std::uint8_t(bytes[at + byte]) : 0);
    return value;
}

std::size_t ValidSize(std::size_t size)
{
    constexpr std::size_t SMALLEST = 512;
    constexpr std::size_t LARGEST = 65536;
    return size >= SMALLEST && size <= LARGEST && (size & (size - 1)) == 0 ? size : DEFAULT_SIZE;
}

/// A variable-length integer of the format, or none where it runs past the end.
std::optional<std::uint64_t> Varint(std::string_view bytes, std::size_t& at)
{
    constexpr int LONGEST = 9;
    std::uint64_t value = 0;
    for (int length = 1; at < bytes.size(); ++length)
    {
        const auto byte = std::uint8_t(bytes[at++]);
        if (length == LONGEST)
            return value << 8 | byte;
        value = value << 7 | (byte & 0x7f);
        if ((byte & 0x80) == 0)
            return value;
    }
    return std::nullopt;
}

/// The row numbers of the cells of a table's leaf page.
void CollectRows(std::string_view page, bool isFirst, std::set<sqlite3_int64>& rows)
{
    const std::size_t header = isFirst ? FILE_HEADER : 0;
    constexpr std::size_t CELL_POINTERS = 8;
    if (page.size() < header + CELL_POINTERS || std::uint8_t(page[header]) != TABLE_LEAF)
        return;
    const std::uint32_t cells = BigEndian(page, header + 3, 2);
    for (std::uint32_t cell = 0; cell < cells && header + CELL_POINTERS + 2 * cell + 2 <= page.size(); ++cell)
    {
        std::size_t at = BigEndian(page, header + CELL_POINTERS + 2 * cell, 2);
        if (Varint(page, at))
            if (const auto row = Varint(page, at))
                rows.insert(sqlite3_int64(*row));
    }
}

/// Every row number that a leaf page of the file or of its write-ahead log names, and some that none holds any more.
std::set<sqlite3_int64> RowsNamed(const std::string& path)
{
    std::set<sqlite3_int64> rows;
    const std::string file = Resources::ReadFile(path).value_or("");
    std::size_t size = BigEndian(file, 16, 2);
    size = ValidSize(size == 1 ? 65536 : size);
    for (std::size_t page = 0; page * size < file.size(); ++page)
        CollectRows(std::string_view(file).substr(page * size, size), page == 0, rows);

    const std::string journal = Resources::ReadFile(path + "-wal").value_or("");
    size = ValidSize(BigEndian(journal, 8, 4));
    for (std::size_t frame = JOURNAL_HEADER; frame + FRAME_HEADER < journal.size(); frame += FRAME_HEADER + size)
        CollectRows(std::string_view(journal).substr(frame + FRAME_HEADER, size), BigEndian(journal, frame, 4) == 1,
                    rows);
    return rows;
}

} // namespace Pages

} // namespace

void SettingsDatabase::Closer::operator()(sqlite3* connection) const
{
    sqlite3_close(connection);
}

SettingValues SettingsDatabase::Load()
{
    try
    {
        if (fs::exists(m_Path + ".salvaged"))
        {
            Log::Info("The settings salvaged from a damaged store are put in its place");
            return Repair(m_Path + ".salvaged");
        }
        SettingValues values;
        try
        {
            values = OpenForWriting();
        }
        catch (const DatabaseError& error)
        {
            if (!error.MeansDamage())
                throw;
            Log::Error("The stored settings are damaged: {}", error.what());
            return Repair(m_Path);
        }
        // As an earlier version of the game left it, killed in a repair: the rows set aside, the store empty.
        const std::optional<std::string> aside = values.empty() ? LatestSetAside() : std::nullopt;
        if (aside && !Salvage(*aside).empty())
        {
            Log::Error("The stored settings are empty, so they are salvaged from {}", *aside);
            return Repair(*aside);
        }
        return values;
    }
    catch (const std::runtime_error& error)
    {
        Log::Error("Failed to open the stored settings at {}, so they are only read for now: {}", m_Path, error.what());
        m_Connection.reset();
    }
    try
    {
        m_ReadInstead = ReadWithoutWriting();
        return *m_ReadInstead;
    }
    catch (const DatabaseError& error)
    {
        Log::Error("The stored settings are damaged: {}", error.what());
        return Repair(m_Path);
    }
}

SettingValues SettingsDatabase::Repair(const std::string& source)
{
    m_Connection.reset();
    m_Salvaged = Salvage(source);
    SettingValues salvaged = *m_Salvaged;
    if (Write({}, Durability::Full) && !salvaged.empty())
        Log::Info("{} of the stored settings have been recovered", salvaged.size());
    return salvaged;
}

bool SettingsDatabase::Write(const SettingChanges& changes, Durability durability)
{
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
            if (durability == Durability::Full)
                Execute(connection, "PRAGMA synchronous = FULL");
            Execute(connection, "BEGIN IMMEDIATE");
            WriteAll(connection, changes);
            Execute(connection, "COMMIT");
            // A transaction that changes nothing is not synced, so what was written before is folded in instead.
            if (durability == Durability::Full && changes.empty())
                FoldJournal(connection);
            Execute(connection, "PRAGMA synchronous = NORMAL");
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
        if (m_Connection)
        {
            if (!sqlite3_get_autocommit(m_Connection.get()))
                sqlite3_exec(m_Connection.get(), "ROLLBACK", nullptr, nullptr, nullptr);
            sqlite3_exec(m_Connection.get(), "PRAGMA synchronous = NORMAL", nullptr, nullptr, nullptr);
        }
        return false;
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

SettingsDatabase::Connection SettingsDatabase::Connect(const std::string& name, int flags)
{
    sqlite3* handle = nullptr;
    const int code = sqlite3_open_v2(name.c_str(), &handle, flags, nullptr);
    Connection connection(handle);
    Check(handle, code);
    return connection;
}

SettingValues SettingsDatabase::OpenForWriting()
{
    Connection connection = Connect(m_Path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    SetFoldOnClose(connection.get(), false);
    CheckIntegrity(connection.get());
    // With a write-ahead log, "normal" keeps every transaction whole without making a frame wait for the disk.
    Execute(connection.get(), "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;"
                              "CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY, value)");
    SettingValues values = ReadAll(connection.get());
    SetFoldOnClose(connection.get(), true);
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
        {[&] { return m_Path; }, true}, {readCopy, false}, {[&] { return ImmutableUri(m_Path); }, true}};
    std::string failure;
    for (const auto& [name, tellsDamage] : ways)
    {
        try
        {
            const Connection connection = Connect(name(), SQLITE_OPEN_READONLY | SQLITE_OPEN_URI);
            SetFoldOnClose(connection.get(), false);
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

SettingValues SettingsDatabase::Salvage(const std::string& path)
{
    std::map<std::string, std::pair<sqlite3_int64, SettingValue>, std::less<>> found;
    std::set<sqlite3_int64> read;
    const auto keep = [&](sqlite3_int64 row, std::string key, std::optional<SettingValue> value) {
        read.insert(row);
        if (!value)
            return;
        const auto [entry, isNew] = found.try_emplace(std::move(key), row, *value);
        if (!isNew && entry->second.first < row)
            entry->second = {row, std::move(*value)};
    };
    // With its log where it can be read; else, as on a full or read-only disk, the file alone.
    for (const auto& [name, flags] :
         {std::pair(path, SQLITE_OPEN_READONLY), std::pair(ImmutableUri(path), SQLITE_OPEN_READONLY | SQLITE_OPEN_URI)})
    {
        try
        {
            const Connection connection = Connect(name, flags);
            SetFoldOnClose(connection.get(), false);
            Statement lookUp(connection.get(), "SELECT key, value FROM settings WHERE rowid = ?");
            // The walk through the table stops at the first page that does not read, and a lookup goes past it.
            try
            {
                Statement walk(connection.get(), "SELECT rowid, key, value FROM settings NOT INDEXED");
                while (walk.NextRow())
                    keep(walk.Integer(0), walk.Text(1), walk.Value(2));
            }
            catch (const DatabaseError& error)
            {
                if (!error.MeansDamage() && read.empty())
                    throw;
            }
            int unreadable = 0;
            for (const sqlite3_int64 row : Pages::RowsNamed(path))
            {
                if (read.contains(row))
                    continue;
                try
                {
                    lookUp.Bind(1, row);
                    if (lookUp.NextRow())
                        keep(row, lookUp.Text(0), lookUp.Value(1));
                }
                catch (const DatabaseError&)
                {
                    ++unreadable;
                }
                lookUp.Reset();
            }
            if (unreadable > 0)
                Log::Error("{} rows of {} that its pages name cannot be read", unreadable, path);
            break;
        }
        catch (const DatabaseError& error)
        {
            if (error.MeansDamage())
            {
                Log::Error("Nothing of {} reads as stored settings: {}", path, error.what());
                break;
            }
        }
    }
    SettingValues values;
    for (auto& [key, row] : found)
        values.emplace(key, std::move(row.second));
    return values;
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
            const Connection connection = Connect(building, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
            // A kill while it is built leaves a file that nothing reads, so it needs no journal.
            Execute(connection.get(), "PRAGMA journal_mode = OFF; PRAGMA synchronous = FULL;"
                                      "CREATE TABLE settings (key TEXT PRIMARY KEY, value); BEGIN");
            WriteAll(connection.get(), SettingChanges(state.begin(), state.end()));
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
    PutInPlace();
}

void SettingsDatabase::PutInPlace()
{
    std::string aside;
    for (int number = 1; aside.empty() || fs::exists(aside); ++number)
        aside = fmt::format("{}.corrupt-{}", m_Path, number);
    // The file itself last: until it has gone, a start finds the rest of it where it was.
    bool setAside = false;
    for (const char* suffix : {"-wal", "-shm", ""})
        if (fs::exists(m_Path + suffix))
        {
            Rename(m_Path + suffix, aside + suffix);
            setAside = true;
        }
    Rename(m_Path + ".salvaged", m_Path);
    SyncFolderOf(m_Path);
    if (setAside)
        Log::Error("The store that this replaces has been set aside as {}", aside);
}

std::optional<std::string> SettingsDatabase::LatestSetAside() const
{
    std::optional<std::string> latest;
    for (int number = 1; fs::exists(fmt::format("{}.corrupt-{}", m_Path, number)); ++number)
        latest = fmt::format("{}.corrupt-{}", m_Path, number);
    return latest;
}

} // namespace Lumo
