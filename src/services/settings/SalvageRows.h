#pragma once

#include "services/settings/SalvageBudget.h"
#include "services/settings/SalvagePages.h"
#include "services/settings/SettingsBackend.h"

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace Lumo::Salvage
{

/// Rows by their key, each with its number.
using Rows = std::map<std::string, std::pair<std::int64_t, SettingValue>, std::less<>>;

/// The key index as SQLite reads it: the number of the row that holds each key, and the key of each row.
struct KeyIndex
{
    std::map<std::string, std::int64_t, std::less<>> rowOf;
    std::map<std::int64_t, std::string> keyOf;
};

/// Of two rows with one key, the one that the key index names, else the later: a flipped bit may have turned one key
/// into another.
void Keep(Rows& found, Row row, const KeyIndex& index = {});

/// What SQLite gives of a damaged file.
struct ReadBySqlite
{
    Rows rows;
    KeyIndex index;
    /// How many of the log's frames it read.
    std::size_t frames = 0;
    /// Every read that failed failed for damage.
    bool whole = true;
};

/// The rows that a walk through the table reads, and each row that the pages name and a lookup by its number reads,
/// within what is left of the budget: with its log where it can be read; else, as on a full or read-only disk, of the
/// file alone, whose log the pages have given.
ReadBySqlite ReadWithSqlite(const std::string& path, Pages& pages, Budget& budget, const std::vector<Row>& named,
                            std::size_t framesReadBySqlite);

/// Of what SQLite read, drops each row that is not the player's latest: one older than the log, where SQLite read less
/// of it than the pages did, and one that a flipped pointer made. Then adds what the pages alone hold.
SettingValues Choose(const std::string& path, Pages& pages, ReadBySqlite& read, std::vector<Row>& decoded);

} // namespace Lumo::Salvage
