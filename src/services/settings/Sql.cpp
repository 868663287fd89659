/*
 * Runs SQLite statements, throws their failures as `Error`, and turns columns into setting values.
 * Connections go through a copy of the default VFS whose sleep returns at once. `Statement` passes
 * the codes of its prepare, binds and steps through `Check`, and `Value` picks a conversion by the
 * type of the column.
 */
#include "services/settings/Sql.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>
#include <limits>
#include <mutex>

namespace Lumo::Sql
{
namespace
{

/// Another program's lock is only tried again, and a frame must not wait for it.
int NeverSleep(sqlite3_vfs*, int)
{
    return 0;
}

const char* NeverSleepingVfs()
{
    // SQLite keeps the pointer to a registered VFS, so the struct must outlive every connection.
    static sqlite3_vfs vfs;
    static std::once_flag registered;
    std::call_once(registered, [] {
        vfs = *sqlite3_vfs_find(nullptr);
        vfs.zName = "lumo-never-sleeps";
        vfs.xSleep = NeverSleep;
        // The 0 leaves the default VFS as it was for connections opened elsewhere.
        sqlite3_vfs_register(&vfs, 0);
    });
    return vfs.zName;
}

} // namespace

void Check(sqlite3* connection, int code)
{
    if (code != SQLITE_OK && code != SQLITE_ROW && code != SQLITE_DONE)
        throw Error(code, sqlite3_errmsg(connection));
}

void Execute(sqlite3* connection, const char* sql)
{
    Check(connection, sqlite3_exec(connection, sql, nullptr, nullptr, nullptr));
}

Connection Connect(const std::string& name, int flags)
{
    sqlite3* handle = nullptr;
    const int code = sqlite3_open_v2(name.c_str(), &handle, flags, NeverSleepingVfs());
    // SQLite may hand back a handle even when opening fails, so it is owned before the check can
    // throw, and is closed then too.
    Connection connection(handle);
    Check(handle, code);
    return connection;
}

std::string ImmutableUri(const std::string& path)
{
    std::string uri = "file:";
    // These characters would end the path or start an escape in a URI: "a?b" becomes "a%3Fb".
    for (const char c : path)
        uri += c == '%' || c == '?' || c == '#' ? fmt::format("%{:02X}", int(c)) : std::string(1, c);
    return uri + "?immutable=1";
}

void SetFoldOnClose(sqlite3* connection, bool fold)
{
    // The option switches the checkpoint on close off, hence the negation.
    sqlite3_db_config(connection, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, int(!fold), nullptr);
}

Statement::Statement(sqlite3* connection, const char* sql) : m_Connection(connection)
{
    Check(connection, sqlite3_prepare_v2(connection, sql, -1, &m_Handle, nullptr));
}

bool Statement::NextRow()
{
    const int code = sqlite3_step(m_Handle);
    Check(m_Connection, code);
    return code == SQLITE_ROW;
}

std::string Statement::Text(int column) const
{
    // The text is asked for first, as that may convert the column; the length taken after it is
    // then that of the converted text.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(m_Handle, column));
    return text ? std::string(text, sqlite3_column_bytes(m_Handle, column)) : std::string();
}

std::optional<SettingValue> Statement::Value(int column) const
{
    switch (sqlite3_column_type(m_Handle, column))
    {
    case SQLITE_INTEGER:
        return StoredInteger(Integer(column));
    case SQLITE_FLOAT:
        return StoredReal(sqlite3_column_double(m_Handle, column));
    case SQLITE_TEXT:
        return Text(column);
    case SQLITE_BLOB: {
        const auto* bytes = static_cast<const char*>(sqlite3_column_blob(m_Handle, column));
        return StoredBlob(bytes ? std::string(bytes, sqlite3_column_bytes(m_Handle, column)) : std::string());
    }
    default:
        return std::nullopt;
    }
}

SettingValue StoredInteger(sqlite3_int64 value)
{
    using Limits = std::numeric_limits<int>;
    // 3,000,000,000 becomes 2,147,483,647 rather than wrapping to a negative number.
    return int(std::clamp<sqlite3_int64>(value, Limits::min(), Limits::max()));
}

SettingValue StoredReal(double value)
{
    constexpr double LARGEST = std::numeric_limits<float>::max();
    return float(std::clamp(value, -LARGEST, LARGEST));
}

std::optional<SettingValue> StoredBlob(std::string bytes)
{
    // One leading sign is skipped for the test but kept in the result: "-12" is returned whole,
    // while "-" and "1.5" give none.
    const std::string_view digits =
        std::string_view(bytes).substr(!bytes.empty() && (bytes[0] == '-' || bytes[0] == '+'));
    if (digits.empty() || !std::ranges::all_of(digits, [](unsigned char c) { return std::isdigit(c); }))
        return std::nullopt;
    return bytes;
}

} // namespace Lumo::Sql
