#include "services/settings/SettingsDatabase.h"

#include "engine/core/Log.h"

#include <sqlite3.h>

#include <filesystem>
#include <stdexcept>
#include <utility>

namespace Lumo
{
namespace
{

constexpr int BUSY_TIMEOUT_MS = 250;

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
    void Run()
    {
        NextRow();
        sqlite3_reset(m_Handle);
    }

    std::string Text(int column) const
    {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(m_Handle, column));
        return text ? std::string(text, sqlite3_column_bytes(m_Handle, column)) : std::string();
    }
    std::optional<SettingValue> Value(int column) const
    {
        switch (sqlite3_column_type(m_Handle, column))
        {
        case SQLITE_INTEGER:
            return sqlite3_column_int(m_Handle, column);
        case SQLITE_FLOAT:
            return float(sqlite3_column_double(m_Handle, column));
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

} // namespace

void SettingsDatabase::Closer::operator()(sqlite3* connection) const
{
    sqlite3_close(connection);
}

SettingValues SettingsDatabase::Load()
{
    try
    {
        try
        {
            return OpenForWriting();
        }
        catch (const DatabaseError& error)
        {
            if (!error.MeansDamage())
                throw;
            Log::Error("The stored settings are damaged: {}", error.what());
        }
        SettingValues recovered = ReadWhatReads();
        SetAside();
        OpenForWriting();
        if (recovered.empty())
            return recovered;
        for (const auto& [key, value] : recovered)
            m_Owed[key] = value;
        if (Write({}, Durability::Normal))
            Log::Info("{} of the stored settings have been recovered", recovered.size());
        return recovered;
    }
    catch (const std::runtime_error& error)
    {
        Log::Error("Failed to open the stored settings at {}, so they are only read for now: {}", m_Path, error.what());
        m_ReadInstead = ReadWithoutWriting();
        return *m_ReadInstead;
    }
}

bool SettingsDatabase::Write(const SettingChanges& changes, Durability durability)
{
    try
    {
        if (!m_Connection)
            OpenLate();
        SettingChanges all = m_Owed;
        for (const auto& [key, value] : changes)
            all[key] = value;
        // A full write syncs the log at its commit, and with it every transaction before. One that has nothing to
        // commit folds the log into the file, which syncs both.
        const bool full = durability == Durability::Full;
        if (full && all.empty())
            Execute(m_Connection.get(), "PRAGMA wal_checkpoint(FULL)");
        else
        {
            if (full)
                Execute(m_Connection.get(), "PRAGMA synchronous = FULL");
            Execute(m_Connection.get(), "BEGIN IMMEDIATE");
            WriteAll(m_Connection.get(), all);
            Execute(m_Connection.get(), "COMMIT");
            if (full)
                Execute(m_Connection.get(), "PRAGMA synchronous = NORMAL");
        }
        m_Owed.clear();
        if (std::exchange(m_Failing, false))
            Log::Info("The stored settings are saved again");
        return true;
    }
    catch (const DatabaseError& error)
    {
        // A full disk fails every try until there is room, and once is enough to say so.
        if (!std::exchange(m_Failing, true))
            Log::Error("Failed to save the stored settings: {}", error.what());
        if (m_Connection && !sqlite3_get_autocommit(m_Connection.get()))
            sqlite3_exec(m_Connection.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        if (m_Connection)
            sqlite3_exec(m_Connection.get(), "PRAGMA synchronous = NORMAL", nullptr, nullptr, nullptr);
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
    sqlite3_busy_timeout(handle, BUSY_TIMEOUT_MS);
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
    try
    {
        return ReadAll(Connect(ImmutableUri(m_Path), SQLITE_OPEN_READONLY | SQLITE_OPEN_URI).get());
    }
    catch (const DatabaseError& error)
    {
        Log::Error("Failed to read the stored settings: {}", error.what());
        return {};
    }
}

SettingValues SettingsDatabase::ReadWhatReads() const
{
    SettingValues values;
    try
    {
        const Connection connection = Connect(m_Path, SQLITE_OPEN_READONLY);
        SetFoldOnClose(connection.get(), false);
        ReadAll(connection.get(), values);
    }
    catch (const DatabaseError& error)
    {
        if (!values.empty())
            Log::Error("Only {} of the stored settings still read: {}", values.size(), error.what());
    }
    return values;
}

void SettingsDatabase::SetAside() const
{
    namespace fs = std::filesystem;
    std::string aside;
    for (int number = 1; aside.empty() || fs::exists(aside); ++number)
        aside = fmt::format("{}.corrupt-{}", m_Path, number);
    for (const char* suffix : {"-wal", "-shm", ""})
        if (fs::exists(m_Path + suffix))
            fs::rename(m_Path + suffix, aside + suffix);
    Log::Error("They have been set aside as {}", aside);
}

} // namespace Lumo
