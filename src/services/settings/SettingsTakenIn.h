#pragma once

#include <sqlite3.h>

#include <optional>
#include <set>
#include <string>

/// The record of what a store has taken in from the files that damaged stores were set aside as. A file whose every
/// row a store holds has nothing more to give: rows deleted since, as forgotten purchases or coins paid out, must not
/// come back from it. So the store records it by a digest of what it holds, in the write that holds its rows, and a
/// mark beside the file says so too once that write is on the disk; either is enough, so that a copy of the folder, a
/// new time or name on the file, or the loss of one of the two leaves the other.
namespace Lumo::Settings
{

/// A file that a damaged store is set aside as: its name beside the store, what the store was as a file, and the
/// digest of what it holds.
struct SetAside
{
    std::string name;
    std::string fingerprint;
    std::string digest;
};

/// What a set-aside file holds, with its log, which a copy, a new time or a new name leaves as it is. None where the
/// files cannot be read.
std::optional<std::string> DigestOf(const std::string& path);
/// None where it cannot be read.
std::optional<SetAside> Describe(const std::string& aside);

/// Whether the store records the digest of a set-aside file: it holds every row of it.
bool IsRecorded(sqlite3* store, const SetAside& file);
/// Whether a mark beside the set-aside file at `aside` says so, or a record of an earlier version of the game in the
/// store that names it.
bool IsMarked(sqlite3* store, const std::string& aside, const SetAside& file);
/// Into the transaction that writes the rows of the set-aside file of that digest, so that no kill or failure can part
/// the two.
void RecordTakenIn(sqlite3* store, const std::string& digest);
/// Once the write that took it in is on the disk. A mark that cannot be made leaves the record alone to say it.
void MarkTaken(const std::string& aside);
/// The digests of the set-aside files that a damaged store records as taken in, as far as they can be read.
std::set<std::string> RecordsOf(const std::string& damaged);

/// Into a file rebuilt from a damaged store: the store that it was made from, by its name once it is set aside and
/// what it was as a file.
void RecordMadeFrom(sqlite3* built, const SetAside& damaged);
/// The damaged store that a rebuilt file names as the one that it was made from, if it is sound and names one.
std::optional<SetAside> MadeFrom(const std::string& built);

} // namespace Lumo::Settings
