#include "services/settings/SettingsSalvage.h"

#include "services/settings/SalvageBudget.h"
#include "services/settings/SalvageFile.h"
#include "services/settings/SalvageLog.h"
#include "services/settings/SalvagePages.h"
#include "services/settings/SalvageRows.h"

namespace Lumo
{

using namespace Salvage;

std::optional<bool> SettingsSalvage::LogIsDamaged(const std::string& path)
{
    PagedFile file(path + "-wal");
    const WriteAheadLog log = ReadLog(file);
    if (!file.Whole())
        return std::nullopt;
    return log.IsDamaged();
}

SettingsSalvage::Found SettingsSalvage::Decode(const std::string& path)
{
    PagedFile file(path);
    PagedFile logFile(path + "-wal");
    Budget budget(path);
    Pages pages(path, file, logFile, ReadLog(logFile), budget);
    Rows found;
    for (Row& row : pages.Rows())
        Keep(found, std::move(row));
    Found result{.whole = file.Whole() && logFile.Whole() && !pages.ShortOfMemory()};
    for (auto& [key, row] : found)
        result.values.emplace(key, std::move(row.second));
    return result;
}

SettingsSalvage::Found SettingsSalvage::Salvage(const std::string& path)
{
    PagedFile file(path);
    PagedFile logFile(path + "-wal");
    Budget budget(path);
    const WriteAheadLog log = ReadLog(logFile);
    Pages pages(path, file, logFile, log, budget);
    std::vector<Row> decoded = pages.Rows();
    Found result{.whole = file.Whole() && logFile.Whole() && !pages.ShortOfMemory()};
    ReadBySqlite read = ReadWithSqlite(path, pages, budget, decoded, log.readBySqlite);
    result.whole = result.whole && read.whole;
    result.values = Choose(path, pages, read, decoded);
    return result;
}

} // namespace Lumo
