#pragma once

#include "services/settings/SettingsBackend.h"

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

struct sqlite3;

namespace Lumo
{

/// The settings file as another program sees it: one that writes rows in forms that the game never uses, looks rows
/// up by their number, and holds locks.
class OtherProgram
{
public:
    explicit OtherProgram(const std::string& path, bool readOnly = false);
    ~OtherProgram();
    OtherProgram(const OtherProgram&) = delete;
    OtherProgram& operator=(const OtherProgram&) = delete;

    /// Throws if it fails.
    void Run(const std::string& sql);
    /// The bytes left unused at the end of each page, from the next time that the file is built.
    void Reserve(int bytes);
    /// The row of that number, if a lookup reads it.
    std::optional<std::pair<std::string, SettingValue>> Row(std::int64_t number);
    /// Every row that a lookup of each number up to `last` reads.
    SettingValues RowsUpTo(std::int64_t last);
    /// The number that a statement gives first.
    std::int64_t Count(const std::string& sql);
    /// The keys that each leaf page of the table holds, by the page's number.
    std::map<std::int64_t, std::set<std::string>> KeysByPage();

private:
    sqlite3* m_Connection = nullptr;
};

/// Writes each of the transactions into the store's log, and is killed before any of them is folded into the file: a
/// log as an earlier version of the game left it, which folded its log into the file only now and then. Each key
/// without a value is deleted. With `foldedFirst`, what the log already holds is folded into the file before them, so
/// that the log is begun again from its start, with other salts, over the frames of the older one.
void SaveInTheLogAndBeKilled(const std::string& path, const std::vector<SettingChanges>& transactions,
                             bool foldedFirst = false);

} // namespace Lumo
