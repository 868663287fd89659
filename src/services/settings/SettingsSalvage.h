#pragma once

#include "services/settings/SettingsBackend.h"

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

namespace Lumo
{

/// What a damaged settings file still holds.
///
/// Every row that SQLite reads, walking the table or looking a row up by its number, is taken as it reads it, unless
/// the write-ahead log holds a later copy of its page that SQLite does not read: past a damaged frame, or where only
/// the file alone can be read. A row that it cannot give, since a page above it or the file's first page is damaged,
/// is decoded from the leaf page that holds it, in the file or in its log, with its overflow pages. Only a well formed
/// row is kept: a key of valid text and a value of a stored type. Of two copies of a key, the one that the key index
/// names, else the later; a row that the index gives no key, under a number that it gives another key found too, is
/// none of the player's, and nor is a row of the schema that a walk through the table reads as its own.
class SettingsSalvage
{
public:
    /// A store holds a few megabytes. A damaged one may claim any size, or be sparse, so no more than this is read of
    /// either file.
    static constexpr std::uint64_t MOST_BYTES_READ = std::uint64_t(256) << 20;
    /// Nor does one salvage read and decode more than this in all, nor take longer: the cut into pages, the list of
    /// free pages, the rows of the pages, the key index and what SQLite reads, and the copies that a damaged log
    /// supersedes all draw on it. A crafted file can name one large value from every cell of a page, millions of free
    /// pages, or thousands of cells past a page's count. Past either, it keeps what it has.
    static constexpr std::uint64_t MOST_BYTES_DECODED = std::uint64_t(64) << 20;
    static constexpr std::chrono::seconds LONGEST{10};

    struct Found
    {
        SettingValues values;
        /// Every page that should be read was read. A read error is no damage: what it kept from being read is there
        /// still, for a later try.
        bool whole = true;
    };

    static Found Salvage(const std::string& path);
    /// SQLite reads a write-ahead log only up to its first frame that fails its checksum, and says nothing: a log whose
    /// frames go on past that, committed and holding their own, is damaged. None where the log cannot be read.
    static std::optional<bool> LogIsDamaged(const std::string& path);
    /// The rows that the pages hold, without asking SQLite.
    static Found Decode(const std::string& path);
};

} // namespace Lumo
