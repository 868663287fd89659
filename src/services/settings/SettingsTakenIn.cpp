#include "services/settings/SettingsTakenIn.h"

#include "engine/core/Digest.h"
#include "engine/core/Log.h"
#include "services/settings/SettingsFiles.h"
#include "services/settings/SettingsSalvage.h"
#include "services/settings/SettingsTable.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <string_view>
#include <vector>

namespace Lumo::Settings
{
namespace
{

namespace fs = std::filesystem;

using Sql::Statement;

/// In a rebuilt file, the damaged store that it was made from, by its name once it is set aside and what it was as a
/// file. Earlier versions of the game recorded here, in a store, each set-aside file whose every row it held.
constexpr auto TAKEN_IN = "taken_in";

/// The set-aside files whose every row a store holds, by the digest of what they hold. From then on such a file has
/// nothing to give: rows deleted since, as forgotten purchases or coins paid out, must not come back from it. Written
/// in the transaction that writes its rows, so that no kill or failure can part the two, and carried over into every
/// store rebuilt from this one.
constexpr auto TAKEN_IN_BY_DIGEST = "taken_in_by_digest";

/// Made beside a set-aside file once the store holds every row of it, after the write that holds them: from then on
/// the folder says so itself, whatever becomes of the store. Earlier versions of the game made the same mark.
std::string TakenMark(const std::string& aside)
{
    return aside + ".taken";
}

/// Adds to `digest` what one file holds, up to what a salvage reads of it: its size, and each of its blocks that holds
/// more than zeros, with where it lies. A copy that turns zeros into holes, or holes into zeros, holds the same. False
/// where it cannot be read whole.
bool AddToDigest(int file, std::uint64_t size, std::uint64_t& digest)
{
    const auto add = [&](std::uint64_t number) {
        digest = Digest(std::string_view(reinterpret_cast<const char*>(&number), sizeof number), digest);
    };
    add(size);
    constexpr std::size_t BLOCK = 65536;
    std::string block(BLOCK, '\0');
    const std::uint64_t end = std::min(size, SettingsSalvage::MOST_BYTES_READ);
    for (std::uint64_t at = 0; at < end;)
    {
        // Past a hole, where the system can tell one.
        off_t data = lseek(file, off_t(at), SEEK_DATA);
        if (data < 0 && errno != ENXIO)
            data = off_t(at);
        if (data < 0 || std::uint64_t(data) >= end)
            return true;
        at = std::max(at, std::uint64_t(data) / BLOCK * BLOCK);
        const ssize_t read =
            pread(file, block.data(), std::size_t(std::min<std::uint64_t>(BLOCK, end - at)), off_t(at));
        if (read < 0 && errno == EINTR)
            continue;
        if (read <= 0)
            return false;
        if (const std::string_view bytes(block.data(), std::size_t(read));
            bytes.find_first_not_of('\0') != std::string_view::npos)
        {
            add(at);
            digest = Digest(bytes, digest);
        }
        at += std::uint64_t(read);
    }
    return true;
}

} // namespace

std::optional<std::string> DigestOf(const std::string& path)
{
    std::uint64_t digest = Digest({});
    for (const std::string_view suffix : {"", "-wal"})
    {
        const std::string name = path + std::string(suffix);
        const int file = open(name.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
        if (file < 0 && errno == ENOENT && !suffix.empty())
            continue;
        struct stat status{};
        bool added = file >= 0 && fstat(file, &status) == 0 && S_ISREG(status.st_mode);
        // An empty log holds nothing, and a read of the file may leave one.
        if (added && (suffix.empty() || status.st_size > 0))
        {
            digest = Digest(suffix, digest);
            added = AddToDigest(file, std::uint64_t(status.st_size), digest);
        }
        if (file >= 0)
            close(file);
        if (!added)
            return std::nullopt;
    }
    return fmt::format("{:016x}", digest);
}

std::optional<SetAside> Describe(const std::string& aside)
{
    const std::optional<std::string> fingerprint = Fingerprint(aside);
    const std::optional<std::string> digest = DigestOf(aside);
    if (!fingerprint || !digest)
    {
        Log::Error("{} cannot be read, so it is left alone", aside);
        return std::nullopt;
    }
    return SetAside{fs::path(aside).filename().string(), *fingerprint, *digest};
}

bool IsRecorded(sqlite3* store, const SetAside& file)
{
    if (!HasTable(store, TAKEN_IN_BY_DIGEST))
        return false;
    Statement find(store, "SELECT 1 FROM taken_in_by_digest WHERE digest = ?");
    find.Bind(1, file.digest);
    return find.NextRow();
}

bool IsMarked(sqlite3* store, const std::string& aside, const SetAside& file)
{
    if (Exists(TakenMark(aside)))
        return true;
    // Earlier versions of the game recorded a file by its name, its size and the time of its last write.
    if (!HasTable(store, TAKEN_IN))
        return false;
    Statement find(store, "SELECT fingerprint FROM taken_in WHERE file = ?");
    find.Bind(1, file.name);
    return find.NextRow() && find.Text(0) == file.fingerprint;
}

void RecordTakenIn(sqlite3* store, const std::string& digest)
{
    Sql::Execute(store, "CREATE TABLE IF NOT EXISTS taken_in_by_digest (digest TEXT PRIMARY KEY) WITHOUT ROWID");
    Statement put(store, "INSERT OR IGNORE INTO taken_in_by_digest (digest) VALUES (?)");
    put.Bind(1, digest);
    put.Run();
}

void MarkTaken(const std::string& aside)
{
    const std::string mark = TakenMark(aside);
    const int file = open(mark.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0644);
    if (file < 0 || close(file) != 0)
        return Log::Error("Cannot mark {} as taken in, so only the store records it: {}", aside, std::strerror(errno));
    try
    {
        SyncFolderOf(mark);
    }
    catch (const Sql::Error& error)
    {
        Log::Error("The mark that {} is taken in may not be on the disk: {}", aside, error.what());
    }
}

std::set<std::string> RecordsOf(const std::string& damaged)
{
    // What can still be read of them: where none can, the marks beside the files say it.
    std::set<std::string> digests;
    for (const std::string& name : {damaged, Sql::ImmutableUri(damaged)})
        try
        {
            const Sql::Connection connection = Sql::Connect(name, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI);
            Sql::SetFoldOnClose(connection.get(), false);
            // A record is a few bytes, and a damaged store may name many, of any length, from pages of any shape.
            constexpr int LONGEST = 256;
            constexpr std::size_t MOST = 1000;
            constexpr int STEPS = 1000;
            constexpr int MOST_STEPS = 10'000;
            sqlite3_limit(connection.get(), SQLITE_LIMIT_LENGTH, LONGEST);
            int steps = 0;
            sqlite3_progress_handler(
                connection.get(), STEPS, [](void* taken) { return int(++*static_cast<int*>(taken) > MOST_STEPS); },
                &steps);
            if (HasTable(connection.get(), TAKEN_IN_BY_DIGEST))
                for (Statement read(connection.get(), "SELECT digest FROM taken_in_by_digest");
                     digests.size() < MOST && read.NextRow();)
                    digests.insert(read.Text(0));
            // What an earlier version recorded, by its digest, where the file that it names is still as it was.
            if (HasTable(connection.get(), TAKEN_IN))
                for (Statement read(connection.get(), "SELECT file, fingerprint FROM taken_in");
                     digests.size() < MOST && read.NextRow();)
                    if (const std::string aside = Beside(damaged, fs::path(read.Text(0)).filename().string());
                        Fingerprint(aside) == read.Text(1))
                        if (const std::optional<std::string> digest = DigestOf(aside))
                            digests.insert(*digest);
        }
        catch (const Sql::Error& error)
        {
            Log::Info("Of what {} records as taken in, no more can be read: {}", name, error.what());
        }
    return digests;
}

void RecordMadeFrom(sqlite3* built, const SetAside& damaged)
{
    Sql::Execute(built, "CREATE TABLE IF NOT EXISTS taken_in (file TEXT PRIMARY KEY, fingerprint TEXT) WITHOUT ROWID");
    Statement put(built, "INSERT OR REPLACE INTO taken_in (file, fingerprint) VALUES (?, ?)");
    put.Bind(1, damaged.name);
    put.Bind(2, damaged.fingerprint);
    put.Run();
}

std::optional<SetAside> MadeFrom(const std::string& built)
{
    try
    {
        const Sql::Connection connection =
            Sql::Connect(Sql::ImmutableUri(built), SQLITE_OPEN_READONLY | SQLITE_OPEN_URI);
        Sql::SetFoldOnClose(connection.get(), false);
        CheckIntegrity(connection.get());
        ReadAll(connection.get());
        if (!HasTable(connection.get(), TAKEN_IN))
            return std::nullopt;
        Statement read(connection.get(), "SELECT file, fingerprint FROM taken_in");
        std::vector<SetAside> names;
        while (read.NextRow())
            names.push_back({read.Text(0), read.Text(1)});
        if (names.size() == 1)
            return names.front();
    }
    catch (const Sql::Error& error)
    {
        Log::Error("{} cannot be read: {}", built, error.what());
    }
    return std::nullopt;
}

} // namespace Lumo::Settings
