#pragma once

#include "services/settings/SettingsBackend.h"
#include "services/settings/Sql.h"

#include <string>

/// The table of the stored settings in its SQLite file: opened for this run alone, or only read; read and written
/// whole; its write-ahead log folded into the file. A failure throws `Sql::Error`.
namespace Lumo::Settings
{

/// Throws if the file is damaged.
void CheckIntegrity(sqlite3* connection);
bool HasTable(sqlite3* connection, const std::string& name);

/// Into `values`, so that what was read before a failure is kept. The rows alone are read, not the key index.
void ReadAll(sqlite3* connection, SettingValues& values);
SettingValues ReadAll(sqlite3* connection);
void WriteAll(sqlite3* connection, const SettingChanges& changes);
/// Syncs the journal, copies the whole of it into the file, which is synced too, and empties it.
void FoldJournal(sqlite3* connection);

struct Opened
{
    Sql::Connection connection;
    SettingValues values;
};
/// The store at `path`, made if there is none, locked for this run alone, with what it holds. Throws, as damage, where
/// its log goes on past a damaged frame or its header names a later format.
Opened OpenForWriting(const std::string& path);
/// What the store at `path` holds, read as another program's lock or a full or read-only disk lets it be read; none
/// where it cannot be. Throws if the file is damaged.
SettingValues ReadWithoutWriting(const std::string& path);

} // namespace Lumo::Settings
