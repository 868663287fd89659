#pragma once

#include "services/settings/SettingsBackend.h"

#include <sqlite3.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

/// The few pieces of SQLite that the stored settings use.
namespace Lumo::Sql
{

struct Error : std::runtime_error
{
    Error(int code, const std::string& message) : std::runtime_error(message), code(code) {}

    /// Our statements are sound, so a plain error means that the file holds something other than our table.
    bool MeansDamage() const { return code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR; }

    int code;
};

void Check(sqlite3* connection, int code);
void Execute(sqlite3* connection, const char* sql);

struct Closer
{
    void operator()(sqlite3* connection) const { sqlite3_close(connection); }
};
using Connection = std::unique_ptr<sqlite3, Closer>;

/// No call on it ever sleeps: where SQLite would wait for another program's lock and try again, it tries again at
/// once, and fails soon.
Connection Connect(const std::string& name, int flags);
/// The file alone, read as it stands, whatever its journal and its locks.
std::string ImmutableUri(const std::string& path);
/// Closing a connection folds its journal into the file, which must not happen to a file that may be damaged.
void SetFoldOnClose(sqlite3* connection, bool fold);

/// A prepared statement. Bound texts are not copied, and must outlive the step that uses them.
class Statement
{
public:
    Statement(sqlite3* connection, const char* sql);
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

    bool NextRow();
    void Reset() { sqlite3_reset(m_Handle); }
    void Run()
    {
        NextRow();
        Reset();
    }

    sqlite3_int64 Integer(int column) const { return sqlite3_column_int64(m_Handle, column); }
    /// Of a text or a BLOB, as it is stored.
    std::uint64_t Bytes(int column) const { return std::uint64_t(sqlite3_column_bytes(m_Handle, column)); }
    std::string Text(int column) const;
    /// As `StoredValue` makes it of the column.
    std::optional<SettingValue> Value(int column) const;

private:
    sqlite3* m_Connection;
    sqlite3_stmt* m_Handle = nullptr;
};

/// A number beyond the range of its type is the nearest that it holds. A BLOB of the digits of a whole number reads
/// as text does; any other BLOB, or none, is no value.
SettingValue StoredInteger(sqlite3_int64 value);
SettingValue StoredReal(double value);
std::optional<SettingValue> StoredBlob(std::string bytes);

} // namespace Lumo::Sql
