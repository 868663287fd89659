#pragma once

#include <optional>
#include <string>

/// The files of the stored settings as the system sees them, below what any of them holds. A failure throws
/// `Sql::Error` with `SQLITE_IOERR`, as one of SQLite's own reads would.
namespace Lumo::Settings
{

/// Waits until what the system holds of a file is on the disk.
void Sync(const std::string& path);
/// Waits until the folder of a file, with the names in it, is on the disk.
void SyncFolderOf(const std::string& path);
/// Throws when the system cannot tell.
bool Exists(const std::string& path);
void Rename(const std::string& from, const std::string& to);
/// The file named `name` in the folder of the store at `store`.
std::string Beside(const std::string& store, const std::string& name);

/// What tells a file from another of its name: its size, and when it was last written, which a rename keeps. None
/// where the system cannot tell.
std::optional<std::string> Fingerprint(const std::string& path);
/// Whether something that is no regular file, as a named pipe that a start would wait at for good, has the name. None
/// such is opened. False where nothing has it.
bool IsNoFile(const std::string& path);
/// Throws, as where a file cannot be opened, if it is no regular file.
void RefuseIfNoFile(const std::string& path);

} // namespace Lumo::Settings
