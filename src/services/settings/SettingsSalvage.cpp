/*
 * Salvages a store by handing the file, its log, the parsed log and a budget to the page reader.
 * Decode keeps the rows of the pages alone, Salvage also asks SQLite and chooses between the two
 * sets, and LogIsDamaged looks at nothing but the log. In each, running out of memory is caught
 * and reported as an incomplete read, not as damage.
 */
#include "services/settings/SettingsSalvage.h"

#include "engine/core/Log.h"
#include "services/settings/SalvageBudget.h"
#include "services/settings/SalvageFile.h"
#include "services/settings/SalvageLog.h"
#include "services/settings/SalvagePages.h"
#include "services/settings/SalvageRows.h"

#include <new>

namespace Lumo
{

using namespace Salvage;

namespace
{

/// What is left unread for want of memory is still there, for a later try.
void SayShortOfMemory(const std::string& path)
{
    Log::Error("Not enough memory to salvage {}: what it holds is read again at the next start", path);
}

} // namespace

std::optional<bool> SettingsSalvage::LogIsDamaged(const std::string& path)
{
    try
    {
        PagedFile file(path + "-wal");
        const WriteAheadLog log = ReadLog(file);
        // A log read only in part proves neither damage nor soundness, so CheckLog gets none and
        // throws an I/O error instead of calling the store corrupt.
        if (!file.Whole())
            return std::nullopt;
        return log.IsDamaged();
    }
    catch (const std::bad_alloc&)
    {
        SayShortOfMemory(path + "-wal");
        return std::nullopt;
    }
}

SettingsSalvage::Found SettingsSalvage::Decode(const std::string& path)
{
    try
    {
        PagedFile file(path);
        PagedFile logFile(path + "-wal");
        Budget budget(path);
        Pages pages(path, file, logFile, ReadLog(logFile), budget);
        Rows found;
        for (Row& row : pages.Rows())
            Keep(found, std::move(row));
        // Asked after the rows are read, so that a failure met while reading them counts.
        Found result{.whole = file.Whole() && logFile.Whole() && !pages.ShortOfMemory()};
        for (auto& [key, row] : found)
            result.values.emplace(key, std::move(row.second));
        return result;
    }
    catch (const std::bad_alloc&)
    {
        SayShortOfMemory(path);
        return {.whole = false};
    }
}

SettingsSalvage::Found SettingsSalvage::Salvage(const std::string& path)
{
    try
    {
        PagedFile file(path);
        PagedFile logFile(path + "-wal");
        Budget budget(path);
        const WriteAheadLog log = ReadLog(logFile);
        Pages pages(path, file, logFile, log, budget);
        std::vector<Row> decoded = pages.Rows();
        ReadBySqlite read = ReadWithSqlite(path, pages, budget, decoded, log.readBySqlite);
        Found result{.values = Choose(path, pages, read, decoded)};
        // Every read that failed, to the last of those that tell which rows are superseded, leaves that much for a
        // later try.
        result.whole = file.Whole() && logFile.Whole() && !pages.ShortOfMemory() && read.whole;
        return result;
    }
    catch (const std::bad_alloc&)
    {
        SayShortOfMemory(path);
        // No values here do not mean an empty store: with whole false, the caller knows that rows
        // may remain to be read.
        return {.whole = false};
    }
}

} // namespace Lumo
