#include "services/settings/SalvageRows.h"

#include "engine/core/Log.h"
#include "services/settings/SalvageCells.h"
#include "services/settings/SettingsSalvage.h"
#include "services/settings/Sql.h"

#include <set>
#include <string_view>
#include <tuple>

namespace Lumo::Salvage
{
namespace
{

/// What SQLite reads of the key index, within what is left of the budget.
void ReadKeyIndex(sqlite3* connection, Budget& budget, KeyIndex& index)
{
    try
    {
        Sql::Statement keys(connection, "SELECT key, rowid FROM settings INDEXED BY sqlite_autoindex_settings_1");
        while (!budget.Spent() && keys.NextRow())
        {
            budget.Spend(keys.Bytes(0));
            index.rowOf.emplace(keys.Text(0), keys.Integer(1));
            index.keyOf.emplace(keys.Integer(1), keys.Text(0));
        }
    }
    catch (const Sql::Error& error)
    {
        // What it read before a damaged page of it, if any, is what it tells.
        Log::Info("The key index reads no further: {}", error.what());
    }
}

/// The rows of the schema, each by its number, its kind and its name: a flipped child pointer of the table's root can
/// make a walk through the table read them as its own, which are a key and a value too.
std::set<std::tuple<std::int64_t, std::string, SettingValue>> SchemaRows(sqlite3* connection)
{
    std::set<std::tuple<std::int64_t, std::string, SettingValue>> rows;
    Sql::Statement schema(connection, "SELECT rowid, type, name FROM sqlite_schema");
    while (schema.NextRow())
        rows.emplace(schema.Integer(0), schema.Text(1), schema.Text(2));
    return rows;
}

/// Through one connection. `whole` turns false where a read fails for another reason than damage.
void ReadThrough(sqlite3* connection, Budget& budget, const std::vector<Row>& named, ReadBySqlite& read)
{
    // No value longer than the budget, and nothing once it is spent.
    sqlite3_limit(connection, SQLITE_LIMIT_LENGTH, int(SettingsSalvage::MOST_BYTES_DECODED));
    constexpr int STEPS = 1000;
    sqlite3_progress_handler(
        connection, STEPS, [](void* spending) { return int(static_cast<Budget*>(spending)->Spent()); }, &budget);
    const auto isDamage = [&](const Sql::Error& error) {
        return error.MeansDamage() || error.code == SQLITE_TOOBIG || (error.code == SQLITE_INTERRUPT && budget.Spent());
    };
    ReadKeyIndex(connection, budget, read.index);
    const std::set<std::tuple<std::int64_t, std::string, SettingValue>> schema = SchemaRows(connection);
    std::set<std::int64_t> rowsRead;
    // The key and the value from that column on, where they are well formed and no row of the schema's.
    const auto keep = [&](std::int64_t row, const Sql::Statement& statement, int column) {
        rowsRead.insert(row);
        std::string key = statement.Text(column);
        std::optional<SettingValue> value = statement.Value(column + 1);
        budget.Spend(key.size() + statement.Bytes(column + 1));
        if (value && IsUtf8(key) && !schema.contains(std::tuple(row, key, *value)))
            Keep(read.rows, {row, std::move(key), std::move(*value)}, read.index);
    };
    // The walk stops at the first page that does not read, and a lookup goes past it.
    try
    {
        Sql::Statement walk(connection, "SELECT rowid, key, value FROM settings NOT INDEXED");
        while (!budget.Spent() && walk.NextRow())
            keep(walk.Integer(0), walk, 1);
    }
    catch (const Sql::Error& error)
    {
        if (!isDamage(error) && rowsRead.empty())
            throw;
        read.whole = read.whole && isDamage(error);
    }
    Sql::Statement lookUp(connection, "SELECT key, value FROM settings WHERE rowid = ?");
    for (const Row& row : named)
    {
        if (budget.Spent())
            break;
        if (rowsRead.contains(row.row))
            continue;
        try
        {
            lookUp.Bind(1, sqlite3_int64(row.row));
            if (lookUp.NextRow())
                keep(row.row, lookUp, 0);
        }
        catch (const Sql::Error& error)
        {
            read.whole = read.whole && isDamage(error);
        }
        lookUp.Reset();
    }
}

/// Where SQLite reads only the first `seen` frames of the log, the rows of the copies that it reads of the pages that
/// later frames change or free: what those frames hold is the latest.
std::set<std::pair<std::int64_t, std::string>> Superseded(Pages& pages, std::size_t seen)
{
    const std::vector<Frame>& frames = pages.Frames();
    if (seen >= frames.size())
        return {};
    std::set<std::uint64_t> changed = pages.Free();
    Copies read;
    for (std::size_t frame = 0; frame < frames.size(); ++frame)
        if (frame < seen)
            read.insert_or_assign(frames[frame].page, frames[frame]);
        else
            changed.insert(frames[frame].page);
    std::vector<Row> rows;
    for (const std::uint64_t page : changed)
        pages.Decode(page, read, rows);
    std::set<std::pair<std::int64_t, std::string>> superseded;
    for (Row& row : rows)
        superseded.emplace(row.row, std::move(row.key));
    return superseded;
}

/// Of a page that frames of the log that SQLite did not read change, those frames hold the latest rows, and a row
/// that they no longer hold was deleted.
void DropSuperseded(const std::string& path, Pages& pages, ReadBySqlite& read, const std::vector<Row>& decoded)
{
    const std::set<std::pair<std::int64_t, std::string>> superseded = Superseded(pages, read.frames);
    std::map<std::pair<std::int64_t, std::string_view>, const SettingValue*> latest;
    if (!superseded.empty())
        for (const Row& row : decoded)
            latest.try_emplace(std::pair(row.row, std::string_view(row.key)), &row.value);
    const std::size_t older = std::erase_if(read.rows, [&](const auto& row) {
        const auto& [key, numbered] = row;
        if (!superseded.contains(std::pair(numbered.first, key)))
            return false;
        const auto copy = latest.find(std::pair(numbered.first, std::string_view(key)));
        return copy == latest.end() || *copy->second != numbered.second;
    });
    if (older > 0)
        Log::Error("{} rows that SQLite reads of {} are older than its log", older, path);
}

/// Drops each row that a flipped pointer, or a number used again, made of bytes that are not its own: the key index
/// does not hold its key, gives its number to another key, and a row of that number was found with that key too.
void DropMisread(Rows& read, std::vector<Row>& decoded, const KeyIndex& index)
{
    std::set<std::pair<std::int64_t, std::string>, std::less<>> found;
    for (const auto& [key, row] : read)
        found.emplace(row.first, key);
    for (const Row& row : decoded)
        found.emplace(row.row, row.key);
    const auto misread = [&](std::int64_t row, const std::string& key) {
        const auto owner = index.keyOf.find(row);
        return !index.rowOf.contains(key) && owner != index.keyOf.end() &&
               found.contains(std::pair(row, owner->second));
    };
    const std::size_t dropped =
        std::erase_if(read, [&](const auto& row) { return misread(row.second.first, row.first); }) +
        std::erase_if(decoded, [&](const Row& row) { return misread(row.row, row.key); });
    if (dropped != 0)
        Log::Error("{} rows whose numbers the key index gives other keys are dropped", dropped);
}

} // namespace

void Keep(Rows& found, Row row, const KeyIndex& index)
{
    const auto [entry, isNew] = found.try_emplace(std::move(row.key), row.row, row.value);
    if (isNew)
        return;
    const auto named = index.rowOf.find(entry->first);
    const bool told = named != index.rowOf.end() && (named->second == row.row || named->second == entry->second.first);
    if (told ? named->second == row.row : entry->second.first < row.row)
        entry->second = {row.row, std::move(row.value)};
}

ReadBySqlite ReadWithSqlite(const std::string& path, Pages& pages, Budget& budget, const std::vector<Row>& named,
                            std::size_t framesReadBySqlite)
{
    ReadBySqlite read;
    bool opened = false;
    for (const auto& [name, flags, frames] :
         {std::tuple(path, SQLITE_OPEN_READONLY, framesReadBySqlite),
          std::tuple(Sql::ImmutableUri(path), SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, std::size_t(0))})
    {
        try
        {
            const Sql::Connection connection = Sql::Connect(name, flags);
            Sql::SetFoldOnClose(connection.get(), false);
            if (pages.AsItsHeaderSays())
                ReadThrough(connection.get(), budget, named, read);
            opened = true;
            read.frames = frames;
            break;
        }
        catch (const Sql::Error& error)
        {
            // With no table to look rows up in, the pages alone tell them.
            if (error.MeansDamage())
            {
                opened = true;
                Log::Error("SQLite reads nothing more of {}: {}", path, error.what());
                break;
            }
        }
    }
    read.whole = read.whole && opened;
    return read;
}

SettingValues Choose(const std::string& path, Pages& pages, ReadBySqlite& read, std::vector<Row>& decoded)
{
    DropSuperseded(path, pages, read, decoded);
    DropMisread(read.rows, decoded, read.index);

    // What SQLite reads, then what the pages alone hold.
    SettingValues values;
    for (auto& [key, row] : read.rows)
        values.emplace(key, std::move(row.second));
    Rows fromPages;
    for (const Row& row : decoded)
        if (!read.rows.contains(row.key))
            Keep(fromPages, row, read.index);
    if (!fromPages.empty())
        Log::Error("{} rows that SQLite cannot read of {} are decoded from its pages", fromPages.size(), path);
    for (auto& [key, row] : fromPages)
        values.emplace(key, std::move(row.second));
    return values;
}

} // namespace Lumo::Salvage
