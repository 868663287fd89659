#include "engine/core/Random.h"
#include "engine/resources/Resources.h"
#include "services/settings/SettingsDatabase.h"
#include "services/settings/SettingsSalvage.h"
#include "services/settings/SettingsStore.h"
#include "shell/Programs.h"
#include "shell/TempFolder.h"
#include "support/EngineTest.h"
#include "support/FullDisk.h"
#include "support/OtherProgram.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <set>

namespace Lumo
{
namespace
{

namespace fs = std::filesystem;

/// A player's store of 629 rows: 5000 coins, 600 level results and what else a long game saves.
class DamagedStore : public EngineTest
{
protected:
    static constexpr std::size_t PAGE = 4096;
    static constexpr std::uint8_t TABLE_LEAF = 13;
    static constexpr std::uint8_t TABLE_INTERIOR = 5;
    static constexpr std::int64_t ROWS = 629;

    static SettingValues Progress()
    {
        SettingValues progress{{"gold", 5000}};
        for (int level = 1; level <= 600; ++level)
            progress["SAVE_LEVEL_" + std::to_string(level)] = fmt::format("{}|{}", level % 3 + 1, level * 137);
        for (int key = 0; key < 28; ++key)
            progress["event_" + std::to_string(key)] =
                key % 2 ? SettingValue(key) : SettingValue(fmt::format("{}", key));
        return progress;
    }
    SettingsStore Open() const { return SettingsStore(std::make_unique<SettingsDatabase>(path)); }
    /// The sound file's bytes.
    std::string Create() const
    {
        {
            SettingsStore store = Open();
            for (const auto& [key, value] : Progress())
                store.Set(key, value);
            EXPECT_TRUE(store.Flush());
        }
        return *Resources::ReadFile(path);
    }
    /// The rows that a lookup by number reads in those bytes, which is what the game must keep at least.
    SettingValues Readable(const std::string& bytes) const
    {
        const std::string copy = scratch.Write("readable.db", bytes);
        SettingValues rows = OtherProgram(copy, true).RowsUpTo(ROWS);
        for (const char* suffix : {"", "-wal", "-shm"})
            fs::remove(copy + suffix);
        return rows;
    }
    /// The first byte of each page of that kind.
    static std::vector<std::size_t> PagesOf(const std::string& bytes, std::uint8_t kind)
    {
        std::vector<std::size_t> pages;
        for (std::size_t page = PAGE; page < bytes.size(); page += PAGE)
            if (std::uint8_t(bytes[page]) == kind)
                pages.push_back(page);
        return pages;
    }
    static std::string Flipped(std::string bytes, std::size_t bit)
    {
        bytes[bit / 8] = char(bytes[bit / 8] ^ (1 << bit % 8));
        return bytes;
    }
    /// How many of the rows that it kept are those that the player had.
    static std::size_t Kept(const SettingValues& found)
    {
        const SettingValues progress = Progress();
        return std::ranges::count_if(found, [&](const auto& row) {
            const auto had = progress.find(row.first);
            return had != progress.end() && had->second == row.second;
        });
    }
    static bool HoldsAll(const SettingValues& found, const SettingValues& readable)
    {
        return std::ranges::all_of(readable, [&](const auto& row) {
            const auto kept = found.find(row.first);
            return kept != found.end() && kept->second == row.second;
        });
    }

    TempFolder folder;
    TempFolder scratch;
    std::string path = folder.Path() + "/settings.db";
};

TEST_F(DamagedStore, EveryRowThatALookupStillReadsComesBack)
{
    const std::string sound = Create();
    const std::vector<std::size_t> leaves = PagesOf(sound, TABLE_LEAF);
    const std::vector<std::size_t> interiors = PagesOf(sound, TABLE_INTERIOR);
    ASSERT_GE(leaves.size(), 3u);
    ASSERT_FALSE(interiors.empty());
    struct Case
    {
        const char* damage;
        std::size_t bit;
    };
    const Case cases[] = {
        {"the kind of the first page of rows", leaves.front() * 8},
        {"the count of cells of a page in the middle", (leaves[leaves.size() / 2] + 3) * 8 + 7},
        {"the first cell of the last page", (leaves.back() + 8) * 8 + 6},
        {"a child of the table's root", (interiors.front() + 12) * 8 + 5},
    };
    for (const auto& [damage, bit] : cases)
    {
        const std::string bytes = Flipped(sound, bit);
        const SettingValues readable = Readable(bytes);
        for (const char* suffix : {"", "-wal", "-shm", ".corrupt-1"})
            fs::remove(path + suffix);
        folder.Write("settings.db", bytes);

        const SettingValues found = Open().All();
        EXPECT_GE(readable.size(), std::size_t(ROWS) / 2) << damage;
        EXPECT_TRUE(HoldsAll(found, readable)) << damage << ": " << found.size() << " of " << readable.size();
        EXPECT_EQ(Kept(found), found.size()) << damage << ": nothing that the player did not have";
        EXPECT_TRUE(Resources::ReadFile(path + ".corrupt-1") == bytes) << damage;
        EXPECT_EQ(Open().All(), found) << damage << ": the new store is sound";
    }
}

// Over a store of 600 level results, 300 flips of one bit, each anywhere: none loses a row but those of the page that
// it hits.
TEST_F(DamagedStore, AFlippedBitLosesAtMostTheRowsOfThePageItHits)
{
    const std::string sound = Create();
    const std::map<std::int64_t, std::set<std::string>> keysByPage = OtherProgram(path, true).KeysByPage();
    const SettingValues progress = Progress();
    Random random(24);
    constexpr int FLIPS = 300;
    int damaged = 0;
    std::size_t onPagesHit = 0;
    std::size_t lost = 0;
    std::size_t lostElsewhere = 0;
    std::size_t foreign = 0;
    for (int flip = 0; flip < FLIPS; ++flip)
    {
        const auto bit = std::size_t(random.Int(0, int(sound.size() * 8) - 1));
        const auto page = std::int64_t(bit / 8 / PAGE + 1);
        const auto hit = keysByPage.find(page);
        const std::set<std::string> onPage = hit == keysByPage.end() ? std::set<std::string>() : hit->second;
        for (int number = 1; fs::exists(path + ".corrupt-" + std::to_string(number)); ++number)
            fs::remove(path + ".corrupt-" + std::to_string(number));
        for (const char* suffix : {"", "-wal", "-shm"})
            fs::remove(path + suffix);
        folder.Write("settings.db", Flipped(sound, bit));

        const SettingValues found = Open().All();
        damaged += fs::exists(path + ".corrupt-1");
        onPagesHit += onPage.size();
        foreign += found.size() - Kept(found);
        for (const auto& [key, value] : progress)
            if (const auto kept = found.find(key); kept == found.end() || kept->second != value)
            {
                ++lost;
                lostElsewhere += !onPage.contains(key);
                EXPECT_TRUE(onPage.contains(key)) << "bit " << bit << " of page " << page << " lost " << key;
            }
    }
    std::printf("%d flips, %d found damaged: %zu rows on the pages hit, %zu lost, %zu of them elsewhere; %zu rows "
                "that the player never had\n",
                FLIPS, damaged, onPagesHit, lost, lostElsewhere, foreign);
}

// Each row that SQLite cannot give, since a page above it is damaged, is read from the page that holds it.
TEST_F(DamagedStore, TheSalvageReadsEachRowFromThePagesThatHoldIt)
{
    const std::string sound = Create();
    const std::vector<std::size_t> interiors = PagesOf(sound, TABLE_INTERIOR);
    ASSERT_FALSE(interiors.empty());
    const std::map<std::int64_t, std::set<std::string>> keysByPage = OtherProgram(path, true).KeysByPage();
    constexpr std::size_t PAGES_KEPT = 5;
    SettingValues onKeptPages;
    for (const auto& [page, keys] : keysByPage)
        for (const std::string& key : keys)
            if (std::size_t(page) <= PAGES_KEPT)
                onKeptPages[key] = Progress().at(key);
    ASSERT_FALSE(onKeptPages.empty());
    struct Case
    {
        const char* damage;
        std::string bytes;
        SettingValues expected;
        /// All of them and no others, or at least them.
        bool exactly;
    };
    const Case cases[] = {
        {"the header of the first page", Flipped(sound, 110 * 8 + 3), Progress(), true},
        {"the schema's text", Flipped(sound, 4038 * 8 + 1), Progress(), true},
        {"the child of an interior page", Flipped(sound, (interiors.front() + 12) * 8 + 5), Progress(), true},
        {"a file cut short in a page", sound.substr(0, PAGE * PAGES_KEPT + PAGE / 2), onKeptPages, false},
    };
    for (const auto& [damage, bytes, expected, exactly] : cases)
    {
        folder.Write("settings.db", bytes);
        const SettingsSalvage::Found found = SettingsSalvage::Salvage(path);
        EXPECT_TRUE(found.whole) << damage;
        EXPECT_EQ(Kept(found.values), found.values.size()) << damage << ": only what the player had";
        if (exactly)
            EXPECT_EQ(found.values, expected) << damage;
        else
            EXPECT_TRUE(HoldsAll(found.values, expected)) << damage << ": " << found.values.size();
        EXPECT_EQ(Open().All(), found.values) << damage << ": a start keeps them";
    }
}

// The forms that a file may take: its latest rows in the log, pages of another size, values longer than a page, and
// values that another program stored as a BLOB.
TEST_F(DamagedStore, ThePagesAreDecodedInEveryFormOfTheFile)
{
    using namespace std::string_literals;
    const std::string longValue(30000, 'q');
    struct Case
    {
        const char* form;
        std::function<void()> make;
        SettingValues expected;
    };
    const auto withDamagedHeader = [this] {
        const std::string bytes = *Resources::ReadFile(path);
        folder.Write("settings.db", Flipped(bytes, 110 * 8 + 3));
    };
    const Case cases[] = {
        {"the latest rows in the log alone",
         [&] {
             Create();
             // Killed before it closes, so that the change is in the log alone.
             if (const pid_t child = fork(); child == 0)
             {
                 SettingsStore store = Open();
                 store.Set("gold", 6000);
                 store.Set("SAVE_LEVEL_1", "3|9999"s);
                 _exit(store.Flush() ? 0 : 1);
             }
             else
                 waitpid(child, nullptr, 0);
             ASSERT_TRUE(fs::exists(path + "-wal"));
             withDamagedHeader();
         },
         [] {
             SettingValues latest = Progress();
             latest["gold"] = 6000;
             latest["SAVE_LEVEL_1"] = "3|9999"s;
             return latest;
         }()},
        {"pages of 64 KB",
         [&] {
             OtherProgram other(path);
             other.Run("PRAGMA page_size = 65536; CREATE TABLE settings (key TEXT PRIMARY KEY, value); BEGIN");
             for (const auto& [key, value] : Progress())
                 other.Run(fmt::format("INSERT INTO settings VALUES ('{}', {})", key,
                                       std::visit([](const auto& held) { return fmt::format("'{}'", held); }, value)));
             other.Run("COMMIT");
         },
         [] {
             SettingValues asText;
             for (const auto& [key, value] : Progress())
                 asText[key] = std::visit([](const auto& held) { return fmt::format("{}", held); }, value);
             return asText;
         }()},
        {"a value on a chain of overflow pages",
         [&] {
             SettingsStore store = Open();
             store.Set("event_config", longValue);
             store.Set("gold", 5000);
             EXPECT_TRUE(store.Flush());
         },
         {{"event_config", longValue}, {"gold", 5000}}},
        {"BLOBs",
         [&] {
             OtherProgram(path).Run("CREATE TABLE settings (key TEXT PRIMARY KEY, value);"
                                    "INSERT INTO settings VALUES ('gold', CAST('5000' AS BLOB)), ('star', x'0102'),"
                                    "('lost', NULL), ('debt', CAST('-12' AS BLOB))");
         },
         {{"gold", "5000"s}, {"debt", "-12"s}}},
    };
    for (const auto& [form, make, expected] : cases)
    {
        for (const auto& entry : fs::directory_iterator(folder.Path()))
            fs::remove(entry.path());
        make();
        if (!fs::exists(path + "-wal"))
        {
            EXPECT_EQ(Open().All(), expected) << form << ", sound";
            withDamagedHeader();
        }
        EXPECT_EQ(SettingsSalvage::Decode(path).values, expected) << form << ", decoded";
        EXPECT_EQ(SettingsSalvage::Salvage(path).values, expected) << form << ", salvaged";
        EXPECT_EQ(Open().All(), expected) << form << ", repaired";
    }
}

// A damaged store that is a huge sparse file is read a page at a time, past its holes, and no further than the limit.
TEST_F(DamagedStore, AHugeSparseStoreIsReadAPageAtATime)
{
    const std::string sound = Create();
    folder.Write("settings.db", Flipped(sound, 110 * 8 + 3));
    constexpr std::uintmax_t HUGE = std::uintmax_t(16) << 30;
    fs::resize_file(path, HUGE);
    for (int start = 0; start < 2; ++start)
        EXPECT_EQ(Open().All(), Progress()) << "start " << start;
    EXPECT_EQ(fs::file_size(path + ".corrupt-1"), HUGE);
}

TEST_F(DamagedStore, OnAFullDiskTheSalvagedRowsAreOwedUntilThereIsRoom)
{
    const std::string sound = Create();
    const std::string bytes = Flipped(sound, PagesOf(sound, TABLE_LEAF).front() * 8);
    const SettingValues readable = Readable(bytes);
    for (const bool killedBeforeRoom : {true, false})
    {
        for (const char* suffix : {"", "-wal", "-shm", ".corrupt-1"})
            fs::remove(path + suffix);
        folder.Write("settings.db", bytes);
        std::optional<FullDisk> full(std::in_place);
        std::optional<SettingsStore> store = Open();
        EXPECT_TRUE(HoldsAll(store->All(), readable));
        EXPECT_TRUE(store->IsBehind());
        EXPECT_FALSE(fs::exists(path + ".corrupt-1")) << "nothing is set aside before its rows are safe";
        store->Set("gold", 5050);
        EXPECT_FALSE(store->Flush());
        if (killedBeforeRoom)
            store.reset();
        full.reset();

        if (killedBeforeRoom)
        {
            // What the run did is lost, as at any kill before a save, and what was salvaged is not.
            EXPECT_TRUE(HoldsAll(Open().All(), readable));
            continue;
        }
        EXPECT_TRUE(store->Flush());
        EXPECT_FALSE(store->IsBehind());
        store.reset();
        SettingValues expected = readable;
        expected["gold"] = 5050;
        EXPECT_TRUE(HoldsAll(Open().All(), expected));
        EXPECT_TRUE(Resources::ReadFile(path + ".corrupt-1") == bytes);
    }
}

TEST_F(DamagedStore, WithNoChangeTheSalvagedRowsAreWrittenOnceThereIsRoom)
{
    const std::string sound = Create();
    const std::string bytes = Flipped(sound, PagesOf(sound, TABLE_LEAF).front() * 8);
    folder.Write("settings.db", bytes);
    SettingValues salvaged;
    {
        std::optional<FullDisk> full(std::in_place);
        SettingsStore store = Open();
        salvaged = store.All();
        full.reset();
        for (int frame = 0; frame < 2 * FRAME_RATE; ++frame)
            store.WriteIfSaved();
        EXPECT_FALSE(store.IsBehind());
    }
    EXPECT_EQ(OtherProgram(path, true).RowsUpTo(ROWS), salvaged);
    EXPECT_TRUE(HoldsAll(salvaged, Readable(bytes)));
    EXPECT_TRUE(fs::exists(path + ".corrupt-1"));
}

/// Makes each of `transactions` on the store at `path`, in a game that is killed before it closes the store, so that
/// its log holds them all.
void SaveAndBeKilled(const std::string& path, const std::vector<SettingChanges>& transactions)
{
    if (const pid_t child = fork(); child == 0)
    {
        SettingsStore store(std::make_unique<SettingsDatabase>(path));
        bool saved = true;
        for (const SettingChanges& changes : transactions)
        {
            for (const auto& [key, value] : changes)
                value ? store.Set(key, *value) : store.Delete(key);
            saved = store.Flush() && saved;
        }
        _exit(saved ? 0 : 1);
    }
    else
    {
        int status = -1;
        waitpid(child, &status, 0);
        EXPECT_EQ(status, 0);
    }
}

/// The store of a game that was killed after a purchase and a few more saves, each a transaction of its own, one of
/// which deletes a key: they are all in the write-ahead log.
class KilledWithALog : public DamagedStore
{
protected:
    static constexpr std::size_t LOG_HEADER = 32;
    static constexpr std::size_t FRAME_HEADER = 24;
    static constexpr std::size_t FRAME = FRAME_HEADER + PAGE;

    struct Frame
    {
        std::size_t at;
        std::uint32_t page;
        bool commits;
    };

    KilledWithALog()
    {
        Create();
        SaveAndBeKilled(path, Transactions());
        file = *Resources::ReadFile(path);
        log = Resources::ReadFile(path + "-wal").value_or("");
        for (std::size_t at = LOG_HEADER; at + FRAME <= log.size(); at += FRAME)
            frames.push_back({at, Word(log, at), Word(log, at + 4) != 0});
    }

    static std::vector<SettingChanges> Transactions()
    {
        using namespace std::string_literals;
        return {{{"gold", 5050}, {"paid_purchase_1", R"({"product":"coins_50","granted":true})"s}},
                {{"SAVE_LEVEL_601", "3|1000"s}},
                {{"gold", 5100}, {"SAVE_LEVEL_12", std::nullopt}},
                {{"SAVE_LEVEL_1", "3|9999"s}},
                {{"gold", 5150}, {"SAVE_HIGHEST_LEVEL", 601}}};
    }
    /// What the player has once the first `count` of them are saved.
    static SettingValues After(std::size_t count)
    {
        SettingValues values = Progress();
        const std::vector<SettingChanges> transactions = Transactions();
        for (std::size_t transaction = 0; transaction < count; ++transaction)
            for (const auto& [key, value] : transactions[transaction])
                value ? void(values[key] = *value) : void(values.erase(key));
        return values;
    }
    static SettingValues Latest() { return After(Transactions().size()); }
    /// The keys whose values differ from those expected, or that it holds and should not.
    static std::string Differences(const SettingValues& found, const SettingValues& expected)
    {
        std::string differences;
        for (const auto& [key, value] : expected)
            if (const auto kept = found.find(key); kept == found.end() || kept->second != value)
                differences += " " + key;
        for (const auto& [key, value] : found)
            if (!expected.contains(key))
                differences += " +" + key;
        return differences;
    }
    static std::uint32_t Word(std::string_view bytes, std::size_t at)
    {
        return std::uint32_t(std::uint8_t(bytes[at])) << 24 | std::uint32_t(std::uint8_t(bytes[at + 1])) << 16 |
               std::uint32_t(std::uint8_t(bytes[at + 2])) << 8 | std::uint8_t(bytes[at + 3]);
    }
    /// The store with that bit of its log flipped.
    void WriteWithLogFlipped(std::size_t bit) const
    {
        for (const auto& entry : fs::directory_iterator(folder.Path()))
            fs::remove(entry.path());
        folder.Write("settings.db", file);
        folder.Write("settings.db-wal", Flipped(log, bit));
    }
    /// The last frame before the last transaction that no later frame of its page supersedes.
    std::optional<Frame> LatestCopyInTheMiddle(bool leaf) const
    {
        const auto lastCommits = std::ranges::find_if(frames.rbegin() + 1, frames.rend(), &Frame::commits);
        for (auto frame = lastCommits; frame != frames.rend(); ++frame)
            if (std::none_of(frames.rbegin(), frame, [&](const Frame& later) { return later.page == frame->page; }) &&
                (!leaf || std::uint8_t(log[frame->at + FRAME_HEADER + (frame->page == 1 ? 100 : 0)]) == TABLE_LEAF))
                return *frame;
        return std::nullopt;
    }

    std::string file;
    std::string log;
    std::vector<Frame> frames;
};

// SQLite stops reading a log at its first frame that fails its checksum, and says nothing: every transaction after it
// would be lost, the purchase among them. Every frame after it that holds is read instead.
TEST_F(KilledWithALog, AFlippedBitInTheLogCostsOnlyWhatItHits)
{
    ASSERT_GE(frames.size(), 8u);
    ASSERT_TRUE(frames.back().commits);
    ASSERT_EQ(OtherProgram(path, true).RowsUpTo(ROWS + 10), Latest()) << "the log holds every save";
    const Frame middle = frames[frames.size() / 2];
    const auto superseded = std::ranges::find_if(
        frames, [&](const Frame& frame) { return std::ranges::count(frames, frame.page, &Frame::page) > 1; });
    ASSERT_NE(superseded, frames.end());
    const std::optional<Frame> latestLeaf = LatestCopyInTheMiddle(true);
    ASSERT_TRUE(latestLeaf);
    // Between the cell pointers of the page and its cells.
    const std::size_t copy = latestLeaf->at + FRAME_HEADER;
    const std::size_t leafHeader = copy + (latestLeaf->page == 1 ? 100 : 0);
    const std::size_t pointersEnd = leafHeader + 8 + 2 * (Word(log, leafHeader + 3) >> 16);
    const std::size_t unused = (pointersEnd + copy + (Word(log, leafHeader + 5) >> 16)) / 2;
    const auto committing = std::ranges::find_if(frames, [&](const Frame& frame) { return !frame.commits; });
    struct Case
    {
        const char* flipped;
        std::size_t bit;
        SettingValues expected;
    };
    const Case cases[] = {
        {"the page of a frame that a later frame of its page supersedes",
         (superseded->at + FRAME_HEADER + PAGE / 2) * 8 + 3, Latest()},
        {"the unused middle of the latest copy of a page", unused * 8 + 5, Latest()},
        {"the checksum of a frame", (middle.at + 16) * 8 + 2, Latest()},
        {"the salt of a frame", (middle.at + 8) * 8 + 6, Latest()},
        {"the mark of a frame that commits nothing", (committing->at + 7) * 8 + 4, Latest()},
        {"the number of the page of a frame", (latestLeaf->at + 3) * 8, Latest()},
        {"the commit mark of the last frame", (frames.back().at + 7) * 8 + 2, Latest()},
        {"the salt of the log", 20 * 8 + 1, Latest()},
        {"the checksum of the log", 26 * 8 + 7, Latest()},
        {"the order of the bytes of the log's checksums", 3 * 8, Latest()},
        {"the page size of the log", 10 * 8 + 3, Latest()},
        // Nothing after it tells a flip from a write that the kill cut short.
        {"the page of the last frame", (frames.back().at + FRAME_HEADER + PAGE / 2) * 8, After(4)},
    };
    for (const auto& [flipped, bit, expected] : cases)
    {
        WriteWithLogFlipped(bit);
        for (int start = 0; start < 2; ++start)
            EXPECT_EQ(Differences(Open().All(), expected), "") << flipped << ", start " << start;
    }
}

// Once folded into the file, a log is begun again from its start, with other salts: the frames of the older one that
// lie past the new ones fail, as they should, and are no damage.
TEST_F(KilledWithALog, ALogBegunAgainOverAnOlderOneIsSound)
{
    if (const pid_t child = fork(); child == 0)
    {
        SettingsStore store = Open();
        const bool folded = store.Flush(Durability::Full);
        store.Set("gold", 5200);
        _exit(folded && store.Flush() ? 0 : 1);
    }
    else
    {
        int status = -1;
        waitpid(child, &status, 0);
        ASSERT_EQ(status, 0);
    }
    const std::string begunAgain = *Resources::ReadFile(path + "-wal");
    ASSERT_EQ(begunAgain.size(), log.size());
    ASSERT_NE(begunAgain.substr(16, 8), log.substr(16, 8)) << "other salts";
    EXPECT_EQ(SettingsSalvage::LogIsDamaged(path), false);
    SettingValues expected = Latest();
    expected["gold"] = 5200;
    EXPECT_EQ(Differences(Open().All(), expected), "");
    EXPECT_FALSE(fs::exists(path + ".corrupt-1"));
}

// Where the read-only open of a damaged store fails, as on a disk too full for the index of its log, SQLite reads the
// file alone: what the log holds of it is still the latest.
TEST_F(KilledWithALog, WhatTheLogHoldsWinsOverTheFileAlone)
{
    std::set<std::uint32_t> inTheLog;
    for (const Frame& frame : frames)
        inTheLog.insert(frame.page);
    const std::map<std::int64_t, std::set<std::string>> keysByPage = OtherProgram(path, true).KeysByPage();
    // The last, so that a walk through the file alone reads all that it can of the others.
    const auto outsideTheLog = std::ranges::find_if(keysByPage.rbegin(), keysByPage.rend(), [&](const auto& page) {
        return page.first > 1 && !inTheLog.contains(std::uint32_t(page.first));
    });
    ASSERT_NE(outsideTheLog, keysByPage.rend());
    SettingValues expected = Latest();
    for (const std::string& key : outsideTheLog->second)
        expected.erase(key);
    for (const bool full : {false, true})
    {
        for (const auto& entry : fs::directory_iterator(folder.Path()))
            fs::remove(entry.path());
        // The kind of a page of rows that the log does not hold.
        folder.Write("settings.db", Flipped(file, std::size_t(outsideTheLog->first - 1) * PAGE * 8));
        folder.Write("settings.db-wal", log);
        std::optional<FullDisk> disk;
        if (full)
            disk.emplace();
        SettingValues found = Open().All();
        for (const std::string& key : outsideTheLog->second)
            found.erase(key);
        EXPECT_EQ(Differences(found, expected), "") << (full ? "full" : "with room");
    }
}

/// Starts on a damaged store, each time with one thing going wrong at one call that it makes on its files, in turn at
/// each of them. Two starts after each have every row that a clean salvage has, and none that the player did not have.
class FaultsInARepair : public DamagedStore
{
protected:
    FaultsInARepair()
    {
        const std::string sound = Create();
        damaged = Flipped(sound, PagesOf(sound, TABLE_LEAF).front() * 8);
        expected = SettingsSalvage::Salvage(scratch.Write("clean.db", damaged)).values;
        files = fmt::format("-P '{}'", folder.Path());
        for (const char* name : {"", "-wal", "-shm", "-journal", ".salvaging", ".salvaged", ".corrupt-1",
                                 ".corrupt-1-wal", ".corrupt-1-shm", ".corrupt-2", ".reading"})
            files += fmt::format(" -P '{}{}'", path, name);
    }

    /// The number of starts at which the fault came, one for each call of that kind.
    int Sweep(const char* call, const char* fault)
    {
        const std::string trace = scratch.Path() + "/trace";
        for (int number = 1;; ++number)
        {
            for (const auto& entry : fs::directory_iterator(folder.Path()))
                fs::remove(entry.path());
            folder.Write("settings.db", damaged);
            if (!damagedLog.empty())
                folder.Write("settings.db-wal", damagedLog);
            const int status =
                RunShell(Traced(fmt::format("-o '{}' {} -e trace={} -e inject={}:{}:when={}", trace, files, call, call,
                                            fault, number),
                                fmt::format("{} '{}' 2>/dev/null", BuiltProgram("lumo-settings-start"), folder.Path())))
                    .status;
            for (int start = 0; start < 2; ++start)
            {
                const SettingValues found = Open().All();
                EXPECT_TRUE(HoldsAll(found, expected) && Kept(found) == found.size())
                    << fault << " at " << call << " " << number << ", start " << start << ": " << found.size();
            }
            // A program that is killed does not end by itself; one that meets an error ends, owing what it could
            // not write, and does not crash.
            constexpr int KILLED = -1;
            if (std::string_view(fault) != "signal=KILL")
                EXPECT_TRUE(status == 0 || status == 1) << fault << " at " << call << " " << number << ": " << status;
            if (status != KILLED && Resources::ReadFile(trace).value_or("").find("INJECTED") == std::string::npos)
            {
                EXPECT_EQ(status, 0) << call << " " << number;
                return number - 1;
            }
        }
    }
    /// Sweeps each of the calls, and says how many starts each took.
    int SweepAll(std::initializer_list<const char*> calls, const char* fault)
    {
        EXPECT_TRUE(CanTrace()) << "strace, a test package, is not installed";
        int faults = 0;
        std::string counts;
        for (const char* call : calls)
        {
            const int swept = Sweep(call, fault);
            faults += swept;
            counts += fmt::format(" {} {}", call, swept);
        }
        std::printf("%s at %d calls:%s\n", fault, faults, counts.c_str());
        return faults;
    }

    std::string damaged;
    /// Beside it, if it has one.
    std::string damagedLog;
    SettingValues expected;
    std::string files;
};

// The process is killed at the call. Those that only read or lock leave what the call before them left.
TEST_F(FaultsInARepair, AKillAtAnyCallLosesNothing)
{
    EXPECT_GT(SweepAll({"openat", "write", "pwrite64", "ftruncate", "fsync", "fdatasync", "rename", "unlink", "close"},
                       "signal=KILL"),
              20);
}

// An error while the damaged file is read is no damage: what it kept from being read is read at a later start.
TEST_F(FaultsInARepair, AReadErrorAtAnyCallLosesNothing)
{
    EXPECT_GT(SweepAll({"openat", "read", "pread64", "lseek", "fstat"}, "error=EIO"), 20);
}

TEST_F(FaultsInARepair, AWriteErrorAtAnyCallLosesNothing)
{
    for (const char* fault : {"error=EIO", "error=ENOSPC"})
        EXPECT_GT(SweepAll({"write", "pwrite64", "ftruncate", "fsync", "fdatasync", "rename", "unlink"}, fault), 10);
}

/// As above, where the damage is a flipped bit in a frame of the log, and the transactions after it hold theirs. Each
/// save of the game that was killed puts back what the one before it took, so that all of them together leave the
/// player every row that they had.
class FaultsInARepairOfItsLog : public FaultsInARepair
{
protected:
    FaultsInARepairOfItsLog()
    {
        std::vector<SettingChanges> saves;
        for (int level = 50; level <= 600; level += 50)
        {
            const std::string key = fmt::format("SAVE_LEVEL_{}", level);
            saves.push_back({{key, std::nullopt}});
            saves.push_back({{key, Progress().at(key)}});
        }
        SaveAndBeKilled(path, saves);
        damaged = *Resources::ReadFile(path);
        const std::string log = *Resources::ReadFile(path + "-wal");
        constexpr std::size_t HEADER = 32;
        constexpr std::size_t FRAME = 24 + PAGE;
        // In the middle of the log, a frame that a later frame of its page supersedes.
        const auto supersededAt = [&](std::size_t at) {
            for (std::size_t later = at + FRAME; later + FRAME <= log.size(); later += FRAME)
                if (log.compare(later, 4, log, at, 4) == 0)
                    return true;
            return false;
        };
        std::size_t superseded = HEADER + (log.size() - HEADER) / FRAME / 2 * FRAME;
        while (!supersededAt(superseded))
            superseded += FRAME;
        damagedLog = Flipped(log, (superseded + 24 + PAGE / 2) * 8 + 3);
        scratch.Write("clean.db-wal", damagedLog);
        EXPECT_EQ(SettingsSalvage::LogIsDamaged(scratch.Write("clean.db", damaged)), true);
        expected = SettingsSalvage::Salvage(scratch.Path() + "/clean.db").values;
        EXPECT_EQ(expected, Progress());
    }
};

TEST_F(FaultsInARepairOfItsLog, AKillAtAnyCallLosesNothing)
{
    EXPECT_GT(SweepAll({"openat", "write", "pwrite64", "ftruncate", "fsync", "fdatasync", "rename", "unlink", "close"},
                       "signal=KILL"),
              20);
}

TEST_F(FaultsInARepairOfItsLog, AnErrorAtAnyCallLosesNothing)
{
    EXPECT_GT(SweepAll({"openat", "read", "pread64", "lseek", "fstat"}, "error=EIO"), 20);
    for (const char* fault : {"error=EIO", "error=ENOSPC"})
        EXPECT_GT(SweepAll({"write", "pwrite64", "ftruncate", "fsync", "fdatasync", "rename", "unlink"}, fault), 10);
}

// What a kill leaves at each moment of a repair, and a start after it.
TEST_F(DamagedStore, AStartFinishesARepairThatAKillInterrupted)
{
    const std::string sound = Create();
    const std::string damaged = Flipped(sound, PagesOf(sound, TABLE_LEAF).front() * 8);
    const SettingValues readable = Readable(damaged);
    const auto storeOf = [&](int rows) {
        fs::remove(path);
        {
            SettingsStore store = Open();
            for (int level = 1; level <= rows; ++level)
                store.Set(fmt::format("SAVE_LEVEL_{}", level), Progress().at(fmt::format("SAVE_LEVEL_{}", level)));
            EXPECT_TRUE(store.Flush());
        }
        return *Resources::ReadFile(path);
    };
    const std::string empty = storeOf(0);
    const std::string cutShort = storeOf(28);
    struct Case
    {
        const char* moment;
        std::vector<std::pair<std::string, std::string>> files;
    };
    const Case cases[] = {
        {"the old way, with the rows set aside and an empty store made", {{"", empty}, {".corrupt-1", damaged}}},
        {"the old way, with no store made yet", {{".corrupt-1", damaged}}},
        {"the old way, with a salvage that a read error cut short", {{"", cutShort}, {".corrupt-1", damaged}}},
        {"while the new file was written", {{"", damaged}, {".salvaging", sound.substr(0, PAGE * 3)}}},
        {"once it was written", {{"", damaged}, {".salvaged", sound}}},
        {"once the damaged store was set aside", {{".corrupt-1", damaged}, {".salvaged", sound}}},
    };
    for (const auto& [moment, files] : cases)
    {
        for (const auto& entry : fs::directory_iterator(folder.Path()))
            fs::remove(entry.path());
        for (const auto& [suffix, bytes] : files)
            folder.Write("settings.db" + suffix, bytes);
        for (int start = 0; start < 2; ++start)
            EXPECT_TRUE(HoldsAll(Open().All(), readable)) << moment << ", start " << start;
        EXPECT_FALSE(fs::exists(path + ".salvaging") || fs::exists(path + ".salvaged")) << moment;
        EXPECT_TRUE(Resources::ReadFile(path + ".corrupt-1") == damaged) << moment;
    }
}

// Rows that the game deletes once a set-aside file has been taken in, as coins paid out of a bank or purchases
// forgotten, stay deleted: else a later start would bring them back from it, and give them again.
TEST_F(DamagedStore, WhatIsDeletedAfterASetAsideFileIsTakenInStaysDeleted)
{
    const std::string sound = Create();
    const std::string damaged = Flipped(sound, PagesOf(sound, TABLE_LEAF).front() * 8);
    const std::string cutShort = [&] {
        fs::remove(path);
        {
            SettingsStore store = Open();
            store.Set("gold", 5000);
            EXPECT_TRUE(store.Flush());
        }
        return *Resources::ReadFile(path);
    }();
    struct Case
    {
        const char* start;
        std::vector<std::pair<std::string, std::string>> files;
    };
    const Case cases[] = {
        {"a store that this game repaired", {{"", damaged}}},
        {"a salvage of an earlier version that a read error cut short", {{"", cutShort}, {".corrupt-1", damaged}}},
    };
    constexpr int DELETED = 40;
    for (const auto& [start, files] : cases)
    {
        for (const auto& entry : fs::directory_iterator(folder.Path()))
            fs::remove(entry.path());
        for (const auto& [suffix, bytes] : files)
            folder.Write("settings.db" + suffix, bytes);
        std::vector<std::string> deleted;
        {
            SettingsStore store = Open();
            ASSERT_GT(store.All().size(), std::size_t(DELETED)) << start;
            for (const auto& [key, value] : store.All())
                if (deleted.size() < DELETED)
                    deleted.push_back(key);
            for (const std::string& key : deleted)
                store.Delete(key);
            EXPECT_TRUE(store.Flush()) << start;
        }
        ASSERT_TRUE(fs::exists(path + ".corrupt-1")) << start;
        for (int later = 0; later < 2; ++later)
        {
            const SettingValues found = Open().All();
            for (const std::string& key : deleted)
                EXPECT_FALSE(found.contains(key)) << start << ": " << key << " came back at start " << later;
        }
    }
}

/// A start of the game on the files of a folder, with one thing going wrong at one call that it makes on them.
class StartsOnFiles : public DamagedStore
{
protected:
    static constexpr int KILLED = -1;
    struct Started
    {
        int status = -1;
        /// The fault came.
        bool faulted = false;
    };
    /// A start of the game's settings on the files of `where`, as `lumo-settings-start` makes it with `arguments`, that
    /// runs to its end, or is killed, as `fault` has it.
    Started StartWith(const TempFolder& where, const std::string& fault, const std::string& arguments = {}) const
    {
        EXPECT_TRUE(CanTrace()) << "strace, a test package, is not installed";
        const std::string start =
            fmt::format("{} '{}' {} 2>/dev/null", BuiltProgram("lumo-settings-start"), where.Path(), arguments);
        if (fault.empty())
            return {RunShell(start).status};
        const std::string trace = scratch.Path() + "/trace";
        fs::remove(trace);
        const int status = RunShell(Traced(fmt::format("-o '{}' {}", trace, fault), start)).status;
        // A kill leaves the call that it came at unfinished, and the start with no status of its own.
        return {status,
                status == KILLED || Resources::ReadFile(trace).value_or("").find("INJECTED") != std::string::npos};
    }
    using Files = std::vector<std::pair<std::string, std::string>>;
    /// The files beside the store, by the ends of their names, each as last written at one moment, whenever it was
    /// made: a start that finds them again finds them as they were.
    static void Put(const TempFolder& where, const Files& files)
    {
        const fs::file_time_type written(std::chrono::seconds(1'000'000));
        for (const auto& [suffix, bytes] : files)
            fs::last_write_time(where.Write("settings.db" + suffix, bytes), written);
    }
    /// What a repair of `bytes` leaves in a folder of its own when it is killed once it has set the damaged store
    /// aside, and before it has put the rebuilt file in its place.
    std::string RebuiltFrom(const std::string& bytes) const
    {
        const TempFolder other;
        Put(other, {{"", bytes}});
        StartWith(other, KillWhenRebuiltFileMoves(other.Path() + "/settings.db", 2));
        EXPECT_FALSE(fs::exists(other.Path() + "/settings.db"));
        return Resources::ReadFile(other.Path() + "/settings.db.salvaged").value_or("");
    }
    /// Of the rebuilt file's renames, the first names it once it is whole, and the second puts it in place.
    static std::string KillWhenRebuiltFileMoves(const std::string& store, int rename)
    {
        return fmt::format("-P '{0}.salvaging' -P '{0}.salvaged' -e trace=rename -e inject=rename:signal=KILL:when={1}",
                           store, rename);
    }
    static std::string Damaged(const std::string& sound)
    {
        return Flipped(sound, PagesOf(sound, TABLE_LEAF).front() * 8);
    }
    /// A smaller store than the player's, as another profile or an earlier time has it.
    std::string OtherStore(int levels) const
    {
        const TempFolder other;
        {
            SettingsStore store(std::make_unique<SettingsDatabase>(other.Path() + "/settings.db"));
            store.Set("gold", 50);
            for (int level = 1; level <= levels; ++level)
                store.Set(fmt::format("SAVE_LEVEL_{}", level), "1|100");
            EXPECT_TRUE(store.Flush());
        }
        return *Resources::ReadFile(other.Path() + "/settings.db");
    }
    void Clear() const
    {
        for (const auto& entry : fs::directory_iterator(folder.Path()))
            fs::remove(entry.path());
    }
};

// A file of the rebuilt file's name beside a sound store, as a restored backup or a synced folder leaves one, never
// takes its place: it is set aside itself, and the store is played on, and written.
TEST_F(StartsOnFiles, AStrayRebuiltFileNeverReplacesASoundStore)
{
    const std::string sound = Create();
    struct Case
    {
        const char* stray;
        std::string bytes;
    };
    const Case cases[] = {
        {"an empty file", ""},
        {"garbage", std::string(3 * PAGE, char(0x5a))},
        {"an older store", OtherStore(30)},
        {"a file rebuilt from another store", RebuiltFrom(Damaged(OtherStore(300)))},
        {"a file rebuilt from this store when it was damaged", RebuiltFrom(Damaged(sound))},
    };
    SettingValues dealt = Progress();
    dealt["gold"] = 5050;
    for (const auto& [stray, bytes] : cases)
    {
        Clear();
        folder.Write("settings.db", sound);
        folder.Write("settings.db.salvaged", bytes);
        {
            SettingsStore store = Open();
            EXPECT_EQ(store.All(), Progress()) << stray;
            store.Set("gold", 5050);
            EXPECT_TRUE(store.Flush()) << stray;
        }
        for (int start = 0; start < 2; ++start)
            EXPECT_EQ(Open().All(), dealt) << stray << ", start " << start;
        EXPECT_FALSE(fs::exists(path + ".salvaged")) << stray;
        EXPECT_FALSE(fs::exists(path + ".corrupt-1")) << stray << ": the sound store is set aside";
        EXPECT_TRUE(Resources::ReadFile(path + ".stray-1") == bytes) << stray << ": it is kept aside";
    }
}

// Rows that the game deletes once it holds every row of a set-aside file, as a bank's coins kept aside and paid out,
// never come back from it: not when the start that took it in meets an error at a file that it makes, and deletes
// them, nor when a kill comes between setting the damaged store aside and putting the rebuilt file in its place.
TEST_F(StartsOnFiles, WhatIsDeletedAfterATakeStaysDeletedWhateverCameBetween)
{
    const std::string damaged = Damaged(Create());
    const std::string cutShort = OtherStore(0);
    std::vector<std::string> deleted;
    for (const auto& [key, value] : Readable(damaged))
        if (deleted.size() < 40 && key.starts_with("SAVE_LEVEL_"))
            deleted.push_back(key);
    std::string forget = "forget";
    for (const std::string& key : deleted)
        forget += " " + key;
    const auto atTheMark = [&](const char* error) {
        return fmt::format("-P '{0}.corrupt-1.taken' -e trace=openat -e inject=openat:error={1}:when=1", path, error);
    };
    struct Case
    {
        const char* between;
        Files files;
        std::string fault;
    };
    const Case cases[] = {
        {"an I/O error at the mark of a repair", {{"", damaged}}, atTheMark("EIO")},
        {"a full disk at the mark of a repair", {{"", damaged}}, atTheMark("ENOSPC")},
        {"an I/O error at the mark of rows added from a set-aside file",
         {{"", cutShort}, {".corrupt-1", damaged}},
         atTheMark("EIO")},
        {"a kill before the rebuilt file is in place", {{"", damaged}}, KillWhenRebuiltFileMoves(path, 2)},
    };
    for (const auto& [between, files, fault] : cases)
    {
        Clear();
        Put(folder, files);
        // The start that takes the file in forgets the rows, unless it is killed first: then the next one does.
        const bool killed = StartWith(folder, fault, forget).status == KILLED;
        EXPECT_EQ(killed, fault.find("KILL") != std::string::npos) << between;
        EXPECT_NE(fs::exists(path), killed) << between;
        if (killed)
            EXPECT_EQ(StartWith(folder, {}, forget).status, 0) << between;
        for (int later = 0; later < 2; ++later)
        {
            const SettingValues found = Open().All();
            EXPECT_EQ(found.at("gold"), SettingValue(files.size() == 1 ? 5000 : 50)) << between;
            EXPECT_FALSE(std::ranges::any_of(deleted, [&](const std::string& key) { return found.contains(key); }))
                << between << ": deleted rows came back at start " << later;
        }
    }
}

// A kill at any call of a start that finds a rebuilt file, or takes a set-aside file in, loses nothing: two starts
// after it give what a start that ran to its end gives.
TEST_F(StartsOnFiles, AKillAtAnyCallOfATakeLosesNothing)
{
    const std::string sound = Create();
    const std::string damaged = Damaged(sound);
    const std::string rebuilt = RebuiltFrom(damaged);
    struct Case
    {
        const char* start;
        Files files;
    };
    const Case cases[] = {
        {"beside a stray rebuilt file", {{"", sound}, {".salvaged", std::string(3 * PAGE, char(0x5a))}}},
        {"that finishes a repair", {{"", damaged}, {".salvaged", rebuilt}}},
        {"that finishes a repair whose damaged store is set aside", {{".corrupt-1", damaged}, {".salvaged", rebuilt}}},
        {"that takes in a set-aside file", {{"", OtherStore(0)}, {".corrupt-1", damaged}}},
    };
    std::string paths = fmt::format("-P '{}'", folder.Path());
    for (const char* name : {"", "-wal", "-shm", "-journal", ".salvaging", ".salvaged", ".corrupt-1", ".corrupt-1-wal",
                             ".corrupt-1-shm", ".corrupt-2", ".stray-1", ".reading"})
        paths += fmt::format(" -P '{}{}'", path, name);
    for (const auto& [start, files] : cases)
    {
        Clear();
        Put(folder, files);
        const SettingValues expected = Open().All();
        int kills = 0;
        for (const char* call : {"openat", "write", "pwrite64", "ftruncate", "fsync", "fdatasync", "rename", "unlink"})
            for (int number = 1;; ++number)
            {
                Clear();
                Put(folder, files);
                if (!StartWith(folder, fmt::format("{} -e trace={} -e inject={}:signal=KILL:when={}", paths, call, call,
                                                   number))
                         .faulted)
                    break;
                ++kills;
                for (int later = 0; later < 2; ++later)
                    EXPECT_EQ(Open().All(), expected)
                        << start << ", killed at " << call << " " << number << ", start " << later;
            }
        EXPECT_GT(kills, 5) << start;
        std::printf("A start %s, killed at %d calls\n", start, kills);
    }
}

} // namespace
} // namespace Lumo
