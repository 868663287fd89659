/*
 * Works on the settings file through plain SQLite, past the game's own store. OtherProgram keeps
 * one connection for its lifetime and runs statements, looks rows up by number and tells which
 * keys lie on which page; its failures mostly come out as exceptions with SQLite's message, while
 * Row gives an empty result. SaveInTheLogAndBeKilled stands apart: it writes from a child process
 * with a connection of its own, so that the log stays behind when the child ends.
 */
#include "support/OtherProgram.h"

#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <stdexcept>
#include <type_traits>
#include <variant>
#include <vector>

namespace Lumo
{

OtherProgram::OtherProgram(const std::string& path, bool readOnly)
{
    // A file that does not exist is created, unless the connection is read-only, where the open
    // fails and throws.
    const int flags = readOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
    if (sqlite3_open_v2(path.c_str(), &m_Connection, flags, nullptr) != SQLITE_OK)
        throw std::runtime_error(sqlite3_errmsg(m_Connection));
}

OtherProgram::~OtherProgram()
{
    sqlite3_close(m_Connection);
}

void OtherProgram::Run(const std::string& sql)
{
    if (sqlite3_exec(m_Connection, sql.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK)
        throw std::runtime_error(sqlite3_errmsg(m_Connection));
}

// Gives nothing if the statement cannot be prepared, as when there is no table, if no row has the
// number, if the key is not text, or if the value is null or a blob. The value's type follows how
// the row is stored, not how a column is declared.
std::optional<std::pair<std::string, SettingValue>> OtherProgram::Row(std::int64_t number)
{
    sqlite3_stmt* lookUp = nullptr;
    if (sqlite3_prepare_v2(m_Connection, "SELECT key, value FROM settings WHERE rowid = ?", -1, &lookUp, nullptr) !=
        SQLITE_OK)
        return std::nullopt;
    sqlite3_bind_int64(lookUp, 1, number);
    std::optional<std::pair<std::string, SettingValue>> row;
    if (sqlite3_step(lookUp) == SQLITE_ROW && sqlite3_column_type(lookUp, 0) == SQLITE_TEXT)
    {
        // Taken with its length, so that a zero byte inside the text does not cut it short.
        std::string key(reinterpret_cast<const char*>(sqlite3_column_text(lookUp, 0)), sqlite3_column_bytes(lookUp, 0));
        switch (sqlite3_column_type(lookUp, 1))
        {
        case SQLITE_INTEGER:
            row.emplace(std::move(key), sqlite3_column_int(lookUp, 1));
            break;
        case SQLITE_FLOAT:
            // SQLite stores a double; it is narrowed to the float that a setting holds.
            row.emplace(std::move(key), float(sqlite3_column_double(lookUp, 1)));
            break;
        case SQLITE_TEXT:
            row.emplace(std::move(key), std::string(reinterpret_cast<const char*>(sqlite3_column_text(lookUp, 1)),
                                                    sqlite3_column_bytes(lookUp, 1)));
            break;
        default:
            break;
        }
    }
    sqlite3_finalize(lookUp);
    return row;
}

// SQLite writes the earlier number back through the pointer, which here changes just the local
// copy.
void OtherProgram::Reserve(int bytes)
{
    if (sqlite3_file_control(m_Connection, "main", SQLITE_FCNTL_RESERVE_BYTES, &bytes) != SQLITE_OK)
        throw std::runtime_error(sqlite3_errmsg(m_Connection));
}

std::int64_t OtherProgram::Count(const std::string& sql)
{
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(m_Connection, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK)
        throw std::runtime_error(sqlite3_errmsg(m_Connection));
    // Gives 0 when the statement yields no row, so an empty result and a count of zero look alike.
    const std::int64_t count = sqlite3_step(statement) == SQLITE_ROW ? sqlite3_column_int64(statement, 0) : 0;
    sqlite3_finalize(statement);
    return count;
}

// Numbers without a readable row are skipped. Should two numbers give the same key, the higher one
// wins, as it is read later.
SettingValues OtherProgram::RowsUpTo(std::int64_t last)
{
    SettingValues rows;
    for (std::int64_t number = 1; number <= last; ++number)
        if (auto row = Row(number))
            rows[row->first] = std::move(row->second);
    return rows;
}

// Pairs two lists by position, as dbstat tells how many cells a leaf has but not which rows. With
// leaves 5 (2 cells) and 9 (1 cell) and the keys a, b, c by number, page 5 gets a and b, and page
// 9 gets c.
std::map<std::int64_t, std::set<std::string>> OtherProgram::KeysByPage()
{
    // The leaves in the order of the tree hold the rows in the order of their numbers.
    const auto column = [this](const char* sql) {
        // The second column is read as text whatever its type, so one helper serves both the keys
        // and the cell counts, which are turned back into numbers below.
        std::vector<std::pair<std::int64_t, std::string>> rows;
        sqlite3_stmt* statement = nullptr;
        // A SQLite built without the dbstat table fails here.
        if (sqlite3_prepare_v2(m_Connection, sql, -1, &statement, nullptr) != SQLITE_OK)
            throw std::runtime_error(sqlite3_errmsg(m_Connection));
        while (sqlite3_step(statement) == SQLITE_ROW)
            rows.emplace_back(sqlite3_column_int64(statement, 0),
                              reinterpret_cast<const char*>(sqlite3_column_text(statement, 1)));
        sqlite3_finalize(statement);
        return rows;
    };
    const auto leaves =
        column("SELECT pageno, ncell FROM dbstat WHERE name = 'settings' AND pagetype = 'leaf' ORDER BY path");
    const auto keys = column("SELECT rowid, key FROM settings ORDER BY rowid");
    std::map<std::int64_t, std::set<std::string>> byPage;
    // Runs on across the pages and is never set back, so each key goes to one page; the check
    // against the size ends the walk if the pages claim more cells than there are keys.
    std::size_t next = 0;
    for (const auto& [page, cells] : leaves)
        for (int cell = 0; cell < std::stoi(cells) && next < keys.size(); ++cell)
            byPage[page].insert(keys[next++].second);
    return byPage;
}

void SaveInTheLogAndBeKilled(const std::string& path, const std::vector<SettingChanges>& transactions, bool foldedFirst)
{
    const pid_t child = fork();
    if (child < 0)
        throw std::runtime_error("Cannot fork");
    // The child reports through its exit code alone: an exception here would unwind into its copy
    // of the test runner.
    if (child == 0)
    {
        sqlite3* connection = nullptr;
        // From here on a failed step leaves `saved` false, and the steps chained to it are
        // skipped. Exclusive locking is set before the log is turned on, so that SQLite needs no
        // shared memory file beside it.
        bool saved = sqlite3_open(path.c_str(), &connection) == SQLITE_OK &&
                     sqlite3_exec(connection,
                                  "PRAGMA locking_mode = EXCLUSIVE; PRAGMA journal_mode = WAL; PRAGMA synchronous = "
                                  "NORMAL; CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY, value)",
                                  nullptr, nullptr, nullptr) == SQLITE_OK;
        // A fold that leaves the log in place: the next write begins it again over the older frames.
        saved = saved && (!foldedFirst || sqlite3_exec(connection, "PRAGMA wal_checkpoint(PASSIVE)", nullptr, nullptr,
                                                       nullptr) == SQLITE_OK);
        // Prepared after the table exists, since SQLite checks the table's name when it prepares a
        // statement.
        sqlite3_stmt* put = nullptr;
        sqlite3_stmt* remove = nullptr;
        saved = saved &&
                sqlite3_prepare_v2(connection, "INSERT OR REPLACE INTO settings VALUES (?, ?)", -1, &put, nullptr) ==
                    SQLITE_OK &&
                sqlite3_prepare_v2(connection, "DELETE FROM settings WHERE key = ?", -1, &remove, nullptr) == SQLITE_OK;
        for (const SettingChanges& changes : transactions)
        {
            saved = saved && sqlite3_exec(connection, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK;
            for (const auto& [key, value] : changes)
            {
                sqlite3_stmt* statement = value ? put : remove;
                // If a prepare failed, the statement is null: SQLite refuses the bind, the step is
                // skipped, and the exit code tells of the failure.
                sqlite3_bind_text(statement, 1, key.c_str(), -1, SQLITE_TRANSIENT);
                if (value)
                    std::visit(
                        [&]<class T>(const T& held) {
                            // The bound type decides the stored one, and so what Row gives back:
                            // an int comes back as an int, a float as a float, the rest as text.
                            if constexpr (std::is_same_v<T, int>)
                                sqlite3_bind_int(statement, 2, held);
                            else if constexpr (std::is_same_v<T, float>)
                                sqlite3_bind_double(statement, 2, held);
                            else
                                sqlite3_bind_text(statement, 2, held.data(), int(held.size()), SQLITE_TRANSIENT);
                        },
                        *value);
                saved = saved && sqlite3_step(statement) == SQLITE_DONE;
                // A statement that has been stepped takes no new values until it is reset.
                sqlite3_reset(statement);
            }
            saved = saved && sqlite3_exec(connection, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
        }
        // Leaves without closing the connection, since closing the last one would fold the log
        // into the file and delete it. It also skips the exit handlers and buffered output copied
        // from the parent.
        _exit(saved ? 0 : 1);
    }
    // Not the status of a normal exit, so a failed wait also ends in the exception below.
    int status = -1;
    waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw std::runtime_error("Cannot write the log of " + path);
}

} // namespace Lumo
