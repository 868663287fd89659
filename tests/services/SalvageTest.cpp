#include "engine/core/Random.h"
#include "engine/platform/Application.h"
#include "engine/resources/Resources.h"
#include "services/settings/SettingsDatabase.h"
#include "services/settings/SettingsSalvage.h"
#include "services/settings/SettingsStore.h"
#include "shell/Programs.h"
#include "shell/TempFolder.h"
#include "support/CraftedStore.h"
#include "support/EngineTest.h"
#include "support/FullDisk.h"
#include "support/OtherProgram.h"

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <bit>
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
    static constexpr std::size_t FILE_HEADER = 100;
    static constexpr std::size_t LEAF_HEADER = 8;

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
    std::string Create(const SettingValues& rows = Progress()) const
    {
        {
            SettingsStore store = Open();
            for (const auto& [key, value] : rows)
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

// Over a store of 600 level results, with free pages and its latest rows in its log, 300 flips of one bit, each
// anywhere in the file: none loses a row but those of the page that it hits, none brings back a row as the player had
// it before, and every other row kept is the player's now, or one of that page that the flip itself changed, which no
// check of the file can tell.
TEST_F(DamagedStore, AFlippedBitLosesAtMostTheRowsOfThePageItHits)
{
    Create();
    // Every row that the player ever had, and those that the player has now.
    SettingValues now = Progress();
    std::set<std::pair<std::string, SettingValue>> had(now.begin(), now.end());
    {
        SettingsStore store = Open();
        for (int key = 0; key < 150; ++key)
        {
            const std::string value = fmt::format("{:0>60}", key);
            store.Set(fmt::format("offer_{}", key), value);
            had.emplace(fmt::format("offer_{}", key), value);
        }
        store.Set("gold", 4321);
        had.emplace("gold", 4321);
        EXPECT_TRUE(store.Flush());
        for (int key = 0; key < 150; ++key)
            store.Delete(fmt::format("offer_{}", key));
        store.Set("gold", 5000);
        EXPECT_TRUE(store.Flush());
    }
    const SettingValues latest = {{"gold", 5100}, {"SAVE_LEVEL_1", std::string("3|9999")}, {"piggy_bank_coins", 8}};
    // In the log alone, as an earlier version of the game left them.
    SaveInTheLogAndBeKilled(path, {SettingChanges(latest.begin(), latest.end())});
    for (const auto& [key, value] : latest)
    {
        had.emplace(key, value);
        now[key] = value;
    }
    const std::string sound = *Resources::ReadFile(path);
    const std::string log = *Resources::ReadFile(path + "-wal");
    ASSERT_FALSE(log.empty());
    const std::map<std::int64_t, std::set<std::string>> keysByPage = [&] {
        const std::string copy = scratch.Write("pages.db", sound);
        scratch.Write("pages.db-wal", log);
        return OtherProgram(copy, true).KeysByPage();
    }();
    const auto free = [&] {
        const std::string copy = scratch.Write("free.db", sound);
        scratch.Write("free.db-wal", log);
        OtherProgram other(copy, true);
        return other.Count("PRAGMA freelist_count");
    }();
    EXPECT_GT(free, 1) << "free pages";

    Random random(24);
    constexpr int FLIPS = 300;
    int damaged = 0;
    std::size_t onPagesHit = 0;
    std::size_t lost = 0;
    std::size_t changed = 0;
    std::size_t older = 0;
    for (int flip = 0; flip < FLIPS; ++flip)
    {
        const auto bit = std::size_t(random.Int(0, int(sound.size() * 8) - 1));
        const auto page = std::int64_t(bit / 8 / PAGE + 1);
        const auto hit = keysByPage.find(page);
        const std::set<std::string> onPage = hit == keysByPage.end() ? std::set<std::string>() : hit->second;
        for (const auto& entry : fs::directory_iterator(folder.Path()))
            fs::remove(entry.path());
        folder.Write("settings.db", Flipped(sound, bit));
        folder.Write("settings.db-wal", log);

        const SettingValues found = Open().All();
        const std::string where = fmt::format("bit {} of page {}", bit, page);
        damaged += fs::exists(path + ".corrupt-1");
        onPagesHit += onPage.size();
        for (const auto& [key, value] : now)
            if (const auto kept = found.find(key); kept == found.end() || kept->second != value)
            {
                ++lost;
                EXPECT_TRUE(onPage.contains(key)) << where << " lost " << key;
            }
        // The flip changed the key of a row of its page, or its value.
        const auto ofThePage = [&](const std::string& key, const SettingValue& value) {
            return onPage.contains(key) ||
                   std::ranges::any_of(onPage, [&](const std::string& other) { return now.at(other) == value; });
        };
        int changedHere = 0;
        for (const auto& [key, value] : found)
        {
            if (const auto current = now.find(key); current != now.end() && current->second == value)
                continue;
            if (had.contains({key, value}))
            {
                ++older;
                ADD_FAILURE() << where << " brought back " << key << " as the player had it before";
                continue;
            }
            ++changedHere;
            EXPECT_TRUE(ofThePage(key, value)) << where << " kept " << key << ", which the player never had";
        }
        EXPECT_LE(changedHere, 1) << where << " changed more than one row";
        changed += changedHere;
    }
    EXPECT_GT(damaged, FLIPS / 4);
    std::printf("%d flips over %zu bytes with %d free pages and a log of %zu bytes, %d found damaged: %zu rows on the "
                "pages hit, %zu lost; %zu rows that the flip changed, %zu that the player had before\n",
                FLIPS, sound.size(), int(free), log.size(), damaged, onPagesHit, lost, changed, older);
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

// The first page holds the schema's rows, a kind and a name each: one flipped bit of a child of the table's root can
// make SQLite read them as the table's. Where the player's rows of their numbers are gone, nothing else tells them
// from settings "table" and "index".
TEST_F(DamagedStore, AChildThatNamesTheSchemasPageAddsNoRow)
{
    Create();
    SettingValues expected = Progress();
    std::vector<std::string> first;
    for (const std::int64_t row : {1, 2})
        first.push_back(OtherProgram(path, true).Row(row).value().first);
    {
        SettingsStore store = Open();
        for (const std::string& key : first)
        {
            store.Delete(key);
            expected.erase(key);
        }
        EXPECT_TRUE(store.Flush());
    }
    const std::string sound = *Resources::ReadFile(path);
    const std::vector<std::size_t> interiors = PagesOf(sound, TABLE_INTERIOR);
    ASSERT_FALSE(interiors.empty());
    // The bit of a child of the table's root whose flip makes it name the first page, which holds the schema's rows.
    const std::size_t toTheSchema = [&] {
        const std::size_t root = interiors.front();
        std::vector<std::size_t> children = {root + 8};
        for (std::size_t cell = 0;
             cell < std::size_t(std::uint8_t(sound[root + 3]) << 8 | std::uint8_t(sound[root + 4])); ++cell)
            children.push_back(
                root + (std::uint8_t(sound[root + 12 + 2 * cell]) << 8 | std::uint8_t(sound[root + 13 + 2 * cell])));
        for (const std::size_t child : children)
        {
            const std::uint32_t page =
                std::uint32_t(std::uint8_t(sound[child + 2])) << 8 | std::uint8_t(sound[child + 3]);
            if (sound.compare(child, 2, std::string(2, '\0')) == 0 && std::has_single_bit(page ^ 1))
                return (child + 3 - std::size_t(std::countr_zero(page ^ 1) / 8)) * 8 + std::countr_zero(page ^ 1) % 8;
        }
        return std::size_t(0);
    }();
    ASSERT_NE(toTheSchema, 0u);
    folder.Write("settings.db", Flipped(sound, toTheSchema));
    EXPECT_EQ(SettingsSalvage::Salvage(path).values, expected);
    for (int start = 0; start < 2; ++start)
        EXPECT_EQ(Open().All(), expected) << "start " << start;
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

/// The store of a player who has won 600 levels, in 22 pages of 4 KB: gold 5000, the level results and the shipped
/// configuration documents that the game keeps. What a start of the game keeps of it once its bytes are changed.
class DamagedHeader : public DamagedStore
{
protected:
    /// The configuration documents that ship with the game, each under its name. The tunables and the popups'
    /// animation are shipped alone, and never kept.
    static SettingValues Documents()
    {
        Application::MountResources();
        SettingValues documents;
        const fs::path folder = fs::path(*Resources::Locate("Data/Config/EventRemoteConfig")).parent_path();
        for (const auto& entry : fs::directory_iterator(folder))
            if (entry.path().stem() != "GameConfigures" && entry.path().stem() != "PopupAnimation")
                documents[entry.path().stem()] = *Resources::ReadFile(entry.path());
        return documents;
    }
    static SettingValues Levels()
    {
        SettingValues levels = Progress();
        std::erase_if(levels, [](const auto& row) { return row.first.starts_with("event_"); });
        levels.merge(Documents());
        return levels;
    }
    /// Of two starts on those bytes, and that log beside them if there is one, each of which must keep every row of
    /// `expected` and nothing else, how many do not. `salvaged` counts the bytes found damaged.
    int StartsLosingRows(const std::string& bytes, const SettingValues& expected, const std::string& damage,
                         const std::string& log = {})
    {
        for (const auto& entry : fs::directory_iterator(folder.Path()))
            fs::remove(entry.path());
        folder.Write("settings.db", bytes);
        if (!log.empty())
            folder.Write("settings.db-wal", log);
        int losing = 0;
        for (int start = 0; start < 2; ++start)
        {
            const SettingValues found = Open().All();
            salvaged += start == 0 && fs::exists(path + ".corrupt-1");
            if (found == expected)
                continue;
            ++losing;
            const auto kept = std::ranges::count_if(expected, [&](const auto& row) {
                const auto kept = found.find(row.first);
                return kept != found.end() && kept->second == row.second;
            });
            // The first few of the keys that differ.
            std::string differ;
            for (const auto& [key, value] : expected)
                if (const auto row = found.find(key);
                    (row == found.end() || row->second != value) && differ.size() < 80)
                    differ += " " + key;
            ADD_FAILURE() << damage << ", start " << start << ": " << kept << " of " << expected.size() << " kept, "
                          << found.size() - kept << " that the player never had;" << differ;
        }
        return losing;
    }
    /// A field of the header of page 1 set to a value.
    static std::string WithField(std::string bytes, std::size_t at, std::initializer_list<std::uint8_t> value)
    {
        for (const std::uint8_t byte : value)
            bytes[at++] = char(byte);
        return bytes;
    }

    int salvaged = 0;
};

// Every bit of the file's header, the whole of its first sector, and every bit of the header of each page of rows: a
// start keeps every row.
TEST_F(DamagedHeader, NoFlipInAHeaderCostsARow)
{
    const std::string sound = Create(Levels());
    ASSERT_EQ(sound.size(), 22 * PAGE);
    const std::vector<std::size_t> leaves = PagesOf(sound, TABLE_LEAF);
    ASSERT_GE(leaves.size(), 8u);
    struct Sweep
    {
        const char* part;
        std::vector<std::string> damaged;
    };
    std::vector<Sweep> sweeps = {{"the file's header", {}}, {"the first sector, zeroed", {}}, {"a leaf's header", {}}};
    for (std::size_t bit = 0; bit < FILE_HEADER * 8; ++bit)
        sweeps[0].damaged.push_back(Flipped(sound, bit));
    sweeps[1].damaged.push_back(std::string(512, '\0') + sound.substr(512));
    for (const std::size_t leaf : leaves)
        for (std::size_t bit = 0; bit < LEAF_HEADER * 8; ++bit)
            sweeps[2].damaged.push_back(Flipped(sound, leaf * 8 + bit));
    for (const auto& [part, damaged] : sweeps)
    {
        int losing = 0;
        salvaged = 0;
        for (std::size_t flip = 0; flip < damaged.size(); ++flip)
            losing += StartsLosingRows(damaged[flip], Levels(), fmt::format("{} {}", part, flip));
        std::printf("%s: %zu flips, %d found damaged, %d starts of %zu without every row\n", part, damaged.size(),
                    salvaged, losing, 2 * damaged.size());
    }
}

// A flipped bit in a key can turn it into another key that the store holds on another page, and one in a pointer to a
// cell can name bytes in the midst of others that read as a row under the number of another. The key index tells
// which row holds a key: what the flip made is dropped, and the row that it copied is kept.
TEST_F(DamagedHeader, TheKeyIndexTellsARowFromOneThatAFlipMade)
{
    const SettingValues levels = Levels();
    const std::string sound = Create(levels);
    std::map<std::int64_t, std::set<std::string>> keysByPage;
    std::map<std::string, std::int64_t> rowOf;
    {
        OtherProgram other(path, true);
        keysByPage = other.KeysByPage();
        for (const auto& [key, value] : levels)
            rowOf[key] = other.Count(fmt::format("SELECT rowid FROM settings WHERE key = '{}'", key));
    }
    const auto pageOf = [&](const std::string& key) {
        return std::ranges::find_if(keysByPage, [&](const auto& page) { return page.second.contains(key); })->first;
    };
    struct Case
    {
        std::string damage;
        std::string bytes;
        std::int64_t hit;
    };
    std::vector<Case> cases;

    // A level's key one bit from another's on another page, whose row is older, so that the flipped copy would pass
    // for the later.
    for (const auto& [key, value] : levels)
    {
        if (!key.starts_with("SAVE_LEVEL_") || !cases.empty())
            continue;
        for (std::size_t at = std::string("SAVE_LEVEL_").size(); at < key.size() && cases.empty(); ++at)
            for (int bit = 0; bit < 8 && cases.empty(); ++bit)
            {
                std::string other = key;
                other[at] = char(other[at] ^ (1 << bit));
                if (!levels.contains(other) || pageOf(other) == pageOf(key) || rowOf[other] > rowOf[key])
                    continue;
                const std::size_t page = (pageOf(key) - 1) * PAGE;
                const std::size_t stored = sound.find(key + std::get<std::string>(value), page);
                ASSERT_LT(stored, page + PAGE);
                cases.push_back({fmt::format("{} turned into {}", key, other), Flipped(sound, (stored + at) * 8 + bit),
                                 pageOf(key)});
            }
    }
    ASSERT_EQ(cases.size(), 1u);

    // The first cell of the first page of rows, made by the flip into bytes that read as a row of the number of gold,
    // which is on another page.
    const std::int64_t first = keysByPage.begin()->first;
    ASSERT_NE(pageOf("gold"), first);
    {
        std::string bytes = sound;
        const std::size_t page = (first - 1) * PAGE;
        const std::size_t content = std::uint8_t(bytes[page + 5]) << 8 | std::uint8_t(bytes[page + 6]);
        const std::int64_t gold = rowOf["gold"];
        ASSERT_TRUE(gold >= 128 && gold < 128 * 128);
        const std::string made =
            std::string{9, char(0x80 | gold >> 7), char(gold & 0x7f), 3, 23, 1} + "bogus" + std::string(1, '\x01');
        const std::size_t at = content - made.size();
        ASSERT_GT(at, LEAF_HEADER + 2 * keysByPage.at(first).size());
        bytes.replace(page + at, made.size(), made);
        bytes[page + LEAF_HEADER] = char(at >> 8);
        bytes[page + LEAF_HEADER + 1] = char(at & 0xff);
        cases.push_back({"a row made under the number of gold", bytes, first});
    }

    for (const auto& [damage, bytes, hit] : cases)
    {
        for (const auto& entry : fs::directory_iterator(folder.Path()))
            fs::remove(entry.path());
        folder.Write("settings.db", bytes);
        SettingValues elsewhere = levels;
        std::erase_if(elsewhere, [&](const auto& row) { return keysByPage.at(hit).contains(row.first); });
        for (int start = 0; start < 2; ++start)
        {
            const SettingValues found = Open().All();
            EXPECT_TRUE(HoldsAll(found, elsewhere)) << damage << ", start " << start;
            EXPECT_TRUE(HoldsAll(levels, found)) << damage << ", start " << start << ": only what the player had";
        }
        EXPECT_TRUE(fs::exists(path + ".corrupt-1")) << damage;
    }
}

// A flip in the header's version for writing makes a file that SQLite only reads: the game mends it, and saves again.
TEST_F(DamagedHeader, AStoreThatAFlipLeftReadOnlySavesAgain)
{
    const std::string sound = Create(Levels());
    constexpr std::size_t WRITE_VERSION = 18;
    for (std::size_t bit = WRITE_VERSION * 8; bit < (WRITE_VERSION + 1) * 8; ++bit)
    {
        for (const auto& entry : fs::directory_iterator(folder.Path()))
            fs::remove(entry.path());
        folder.Write("settings.db", Flipped(sound, bit));
        SettingValues expected = Levels();
        for (int start = 0; start < 2; ++start)
        {
            SettingsStore store = Open();
            EXPECT_EQ(store.All(), expected) << "bit " << bit << ", start " << start;
            expected["gold"] = 5001 + start;
            store.Set("gold", 5001 + start);
            EXPECT_TRUE(store.Flush()) << "bit " << bit << ", start " << start;
        }
        EXPECT_EQ(Open().All(), expected) << "bit " << bit;
    }
}

// Whatever the header says of the pages' size and of the bytes reserved at their end, the pages are cut where they
// decode best.
TEST_F(DamagedHeader, ThePagesAreCutWhereTheyDecodeBest)
{
    const std::string sound = Create(Levels());
    // As another program may build it, in pages of 1 KB with 32 bytes left unused at the end of each.
    const std::string reserving = [&] {
        {
            OtherProgram other(path);
            other.Run("PRAGMA journal_mode = DELETE; PRAGMA page_size = 1024");
            other.Reserve(32);
            other.Run("VACUUM");
        }
        return *Resources::ReadFile(path);
    }();
    EXPECT_EQ(reserving.substr(16, 5), std::string("\x04\x00\x01\x01\x20", 5));
    struct Case
    {
        const char* header;
        std::string bytes;
    };
    const Case cases[] = {
        {"pages of 512 bytes", WithField(sound, 16, {0x02, 0x00})},
        {"pages of 2 KB", WithField(sound, 16, {0x08, 0x00})},
        {"pages of 8 KB", WithField(sound, 16, {0x20, 0x00})},
        {"pages of 64 KB", WithField(sound, 16, {0x00, 0x01})},
        {"pages of no size", WithField(sound, 16, {0x00, 0x00})},
        {"pages of 4352 bytes", WithField(sound, 16, {0x11, 0x00})},
        {"4 bytes reserved", WithField(sound, 20, {4})},
        {"128 bytes reserved", WithField(sound, 20, {128})},
        {"255 bytes reserved", WithField(sound, 20, {255})},
        {"pages of 1 KB, 64 bytes reserved", WithField(WithField(sound, 16, {0x04, 0x00}), 20, {64})},
        {"pages of 1 KB with 32 bytes reserved, as none", WithField(reserving, 20, {0})},
        {"pages of 1 KB with 32 bytes reserved, of no size", WithField(reserving, 16, {0x00, 0x00})},
        {"pages of 1 KB with 32 bytes reserved, a first sector zeroed", std::string(512, '\0') + reserving.substr(512)},
    };
    for (const auto& [header, bytes] : cases)
    {
        StartsLosingRows(bytes, Levels(), header);
        EXPECT_FALSE(fs::exists(path + ".salvaged")) << header;
    }

    // A new player's store, of a few rows in a few pages: the fewer pages, the fewer that tell the size.
    for (const auto& entry : fs::directory_iterator(folder.Path()))
        fs::remove(entry.path());
    SettingValues first = Documents();
    first["gold"] = 50;
    first["SAVE_LEVEL_1"] = std::string("3|1200");
    const std::string small = Create(first);
    for (std::size_t bit = 16 * 8; bit < 18 * 8; ++bit)
        StartsLosingRows(Flipped(small, bit), first, fmt::format("a new player's store, bit {}", bit));
    StartsLosingRows(std::string(512, '\0') + small.substr(512), first,
                     "a new player's store, its first sector zeroed");
}

// The records of the key index are a key and its row's number: a page of it, whatever its kind says, gives no rows.
TEST_F(DamagedHeader, APageOfTheKeyIndexIsNeverReadAsRows)
{
    const std::string sound = Create(Levels());
    constexpr std::uint8_t INDEX_LEAF = 10;
    const std::vector<std::size_t> indexPages = PagesOf(sound, INDEX_LEAF);
    ASSERT_FALSE(indexPages.empty());
    for (const std::uint8_t kind : {0x0d, 0x0c, 0x0f, 0x09, 0x05, 0x1d, 0x2d, 0x4d, 0x8d})
    {
        std::string bytes = sound;
        for (const std::size_t page : indexPages)
            bytes[page] = char(kind);
        StartsLosingRows(bytes, Levels(), fmt::format("pages of the index of kind {:#04x}", kind));
    }
}

// A page whose every pointer names one cell of a value of 20 MB, as a crafted file may hold: the salvage decodes it
// once, within its budget, and two starts keep every row of the other pages.
TEST_F(DamagedHeader, APageThatNamesOneHugeCellEverywhereStopsNoStart)
{
    for (const char* value : {"hex(zeroblob(10000000))", "randomblob(20000000)"})
    {
        for (const auto& entry : fs::directory_iterator(folder.Path()))
            fs::remove(entry.path());
        Create(Levels());
        OtherProgram(path).Run(fmt::format("INSERT INTO settings VALUES ('huge', {})", value));
        std::string bytes = *Resources::ReadFile(path);
        ASSERT_GT(bytes.size(), std::size_t(20'000'000));
        const auto [number, keys] = [&] {
            for (const auto& [page, onPage] : OtherProgram(path, true).KeysByPage())
                if (onPage.contains("huge"))
                    return std::pair(page, onPage);
            return std::pair(std::int64_t(0), std::set<std::string>());
        }();
        ASSERT_NE(number, 0) << value;
        const std::size_t page = (number - 1) * PAGE;
        const auto pointer = [&](std::size_t cell) {
            return std::size_t(std::uint8_t(bytes[page + 8 + 2 * cell])) << 8 |
                   std::uint8_t(bytes[page + 9 + 2 * cell]);
        };
        std::size_t huge = 0;
        for (std::size_t cell = 0; cell < keys.size(); ++cell)
            if (bytes.find("huge", page + pointer(cell)) < page + pointer(cell) + 16)
                huge = pointer(cell);
        ASSERT_NE(huge, 0u) << value;
        // As many pointers to it as SQLite lets a page hold, so that it reads each of them.
        const std::size_t content = std::uint8_t(bytes[page + 5]) << 8 | std::uint8_t(bytes[page + 6]);
        const std::size_t pointers = std::min((content - LEAF_HEADER) / 2, (PAGE - LEAF_HEADER) / 6);
        bytes[page + 3] = char(pointers >> 8);
        bytes[page + 4] = char(pointers & 0xff);
        for (std::size_t cell = 0; cell < pointers; ++cell)
        {
            bytes[page + 8 + 2 * cell] = char(huge >> 8);
            bytes[page + 9 + 2 * cell] = char(huge & 0xff);
        }
        fs::remove(path);
        folder.Write("settings.db", bytes);

        SettingValues elsewhere = Levels();
        std::erase_if(elsewhere, [&](const auto& row) { return keys.contains(row.first); });
        for (int start = 0; start < 2; ++start)
        {
            SettingValues found = Open().All();
            found.erase("huge");
            EXPECT_TRUE(HoldsAll(found, elsewhere)) << value << ", start " << start << ": " << found.size();
            EXPECT_TRUE(HoldsAll(Levels(), found)) << value << ", start " << start << ": only what the player had";
        }
        EXPECT_TRUE(fs::exists(path + ".corrupt-1")) << value;
        EXPECT_FALSE(fs::exists(path + ".corrupt-2")) << value << ": the second start found the store sound";
    }
}

/// A start of the game's settings on the folder, in a process that may hold no more than `megabytes` of memory, as on a
/// small phone: its status, -1 where it crashed. The sanitizers keep far more for their own books, so under them the
/// start runs without the cap.
int StartWithin(const std::string& path, [[maybe_unused]] std::size_t megabytes)
{
    if (const pid_t child = fork(); child == 0)
    {
#if !(defined(__has_feature) && (__has_feature(address_sanitizer) || __has_feature(thread_sanitizer)))
        const rlimit cap{megabytes << 20, megabytes << 20};
        setrlimit(RLIMIT_AS, &cap);
#endif
        const bool owes = SettingsStore(std::make_unique<SettingsDatabase>(path)).IsBehind();
        _exit(owes ? 1 : 0);
    }
    else
    {
        int status = -1;
        waitpid(child, &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
}

// Crafted stores of pages of 64 KB, each of which would cost a salvage far more than its bound if it went by what
// the pages say: trunks of the free list that name 16.8 million pages, pages whose thousands of pointers past their
// count each stand in a chain of thousands of empty free blocks, and such trunks beside a damaged log, whose frames
// past the damage supersede the rows of every page that is free. Each start ends, within a small phone's memory,
// keeping every row of the pages that the player's game wrote, and the store it leaves is sound.
TEST_F(DamagedStore, ACraftedStoreCostsASalvageNoMoreThanItsBound)
{
    constexpr std::size_t LARGE = 65536;
    const SettingValues asText = [] {
        SettingValues rows;
        for (const auto& [key, value] : Progress())
            rows[key] = std::visit([](const auto& held) { return fmt::format("{}", held); }, value);
        return rows;
    }();
    const std::string sound = [&] {
        {
            OtherProgram other(path);
            other.Run("PRAGMA page_size = 65536; CREATE TABLE settings (key TEXT PRIMARY KEY, value); BEGIN");
            for (const auto& [key, value] : asText)
                other.Run(fmt::format("INSERT INTO settings VALUES ('{}', '{}')", key, std::get<std::string>(value)));
            other.Run("COMMIT");
        }
        return *Resources::ReadFile(path);
    }();
    // The coins of three saves, each a transaction of its own that rewrites the page of the coins, in a log that a
    // kill left. The first frame of it is damaged, and the later ones supersede it.
    SettingValues latest = asText;
    const std::string log = [&] {
        std::vector<SettingChanges> saves;
        for (const int gold : {5100, 5200, 5300})
            saves.push_back({{"gold", gold}});
        latest["gold"] = 5300;
        SaveInTheLogAndBeKilled(path, saves);
        const std::string written = *Resources::ReadFile(path + "-wal");
        constexpr std::size_t FIRST_PAGE = 32 + 24;
        return Flipped(written, (FIRST_PAGE + LARGE / 2) * 8 + 3);
    }();
    const std::string withTheSaves = *Resources::ReadFile(path);
    struct Case
    {
        const char* craft;
        std::string bytes;
        std::string log;
        const SettingValues& expected;
    };
    const Case cases[] = {
        {"a free list of 1,024 trunks", CraftedStore(sound, LARGE).WithFreeListOf(1024).Bytes(), "", asText},
        {"127 pages of pointers past their count", CraftedStore(sound, LARGE).WithPointersPastTheirCount(127).Bytes(),
         "", asText},
        {"a free list of 1,024 trunks beside a damaged log",
         CraftedStore(withTheSaves, LARGE).WithFreeListOf(1024).Bytes(), log, latest},
    };
    constexpr std::size_t PHONE = 512;
    for (const auto& [craft, bytes, log, expected] : cases)
    {
        for (const auto& entry : fs::directory_iterator(folder.Path()))
            fs::remove(entry.path());
        folder.Write("settings.db", bytes);
        if (!log.empty())
            folder.Write("settings.db-wal", log);
        EXPECT_EQ(StartWithin(path, PHONE), 0) << craft;
        EXPECT_TRUE(fs::exists(path + ".corrupt-1")) << craft;
        for (int start = 0; start < 2; ++start)
            EXPECT_EQ(Open().All(), expected) << craft << ", start " << start;
        EXPECT_FALSE(fs::exists(path + ".corrupt-2")) << craft << ": the store that it left is sound";
    }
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
        SaveInTheLogAndBeKilled(path, Transactions());
        file = *Resources::ReadFile(path);
        log = Resources::ReadFile(path + "-wal").value_or("");
        for (std::size_t at = LOG_HEADER; at + FRAME <= log.size(); at += FRAME)
            frames.push_back({at, Word(log, at), Word(log, at + 4) != 0});
    }
    void SetUp() override
    {
        ASSERT_EQ(std::size_t(std::ranges::count_if(frames, &Frame::commits)), Transactions().size())
            << "a frame that commits for each save, in a log of " << log.size() << " bytes";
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
    SaveInTheLogAndBeKilled(path, {{{"gold", 5200}}}, true);
    const std::string begunAgain = *Resources::ReadFile(path + "-wal");
    ASSERT_EQ(begunAgain.size(), log.size());
    ASSERT_NE(begunAgain.substr(16, 8), log.substr(16, 8)) << "other salts";
    EXPECT_EQ(SettingsSalvage::LogIsDamaged(path), false);
    SettingValues expected = Latest();
    expected["gold"] = 5200;
    EXPECT_EQ(Differences(Open().All(), expected), "");
    EXPECT_FALSE(fs::exists(path + ".corrupt-1"));
}

// A save that deletes every row of a page frees it, and the log's copies of the first page and of the trunk of the
// free list that names it then say so, while the page itself is not written. One flipped bit in either copy, among the
// bytes of the list or elsewhere, neither takes a live page for a free one nor brings the deleted rows back.
TEST_F(DamagedStore, AFlippedBitInTheLogsFreeListCostsNothing)
{
    Create();
    const std::map<std::int64_t, std::set<std::string>> keysByPage = OtherProgram(path, true).KeysByPage();
    const auto rowsOf = [&](std::size_t page) {
        SettingChanges deletion;
        for (const std::string& key : std::next(keysByPage.begin(), std::ptrdiff_t(page))->second)
            deletion[key] = std::nullopt;
        return deletion;
    };
    // One page freed in the file, whose trunk of the free list then names the next.
    const SettingChanges inTheFile = rowsOf(1);
    const SettingChanges inTheLog = rowsOf(keysByPage.size() / 2);
    {
        SettingsStore store = Open();
        for (const auto& [key, value] : inTheFile)
            store.Delete(key);
        EXPECT_TRUE(store.Flush());
    }
    SaveInTheLogAndBeKilled(path, {inTheLog, {{"gold", 5100}}});
    SettingValues latest = Progress();
    std::erase_if(latest,
                  [&](const auto& row) { return inTheFile.contains(row.first) || inTheLog.contains(row.first); });
    latest["gold"] = 5100;
    const std::string file = *Resources::ReadFile(path);
    const std::string log = *Resources::ReadFile(path + "-wal");
    ASSERT_EQ(OtherProgram(path, true).RowsUpTo(ROWS + 10), latest);
    constexpr std::size_t FRAME = 24 + PAGE;
    const auto word = [&](std::size_t at) {
        return std::uint32_t(std::uint8_t(log[at])) << 24 | std::uint32_t(std::uint8_t(log[at + 1])) << 16 |
               std::uint32_t(std::uint8_t(log[at + 2])) << 8 | std::uint8_t(log[at + 3]);
    };
    // The copies in the first transaction of the first page and of the first trunk that it names.
    std::size_t first = 0;
    for (std::size_t at = 32; at + FRAME <= log.size() && first == 0; at += FRAME)
        if (word(at) == 1)
            first = at + 24;
    ASSERT_NE(first, 0u);
    std::size_t trunk = 0;
    for (std::size_t at = 32; at + FRAME <= log.size() && trunk == 0; at += FRAME)
        if (word(at) == word(first + 32))
            trunk = at + 24;
    ASSERT_NE(trunk, 0u) << "the log holds the trunk";
    ASSERT_GT(word(trunk + 4), 0u) << "which names the page freed";
    // The bit of the lowest byte of the number at `at` whose flip makes it name a page of rows.
    const auto toALiveLeaf = [&](std::size_t at) {
        for (int bit = 0; bit < 8; ++bit)
            if (keysByPage.contains(std::int64_t(word(at) ^ (1u << bit))) &&
                !inTheLog.contains(*keysByPage.at(std::int64_t(word(at) ^ (1u << bit))).begin()))
                return (at + 3) * 8 + std::size_t(bit);
        return std::size_t(0);
    };
    ASSERT_NE(toALiveLeaf(trunk + 8), 0u);
    struct Case
    {
        const char* flipped;
        std::size_t bit;
    };
    const Case cases[] = {
        {"the first trunk that the first page names", (first + 35) * 8 + 1},
        {"the count of free pages of the first page", (first + 39) * 8 + 2},
        {"the unused middle of the first page", (first + PAGE / 2) * 8 + 3},
        {"the count of a trunk", (trunk + 7) * 8},
        {"a page that a trunk names, as a page of rows", toALiveLeaf(trunk + 8)},
        {"the unused middle of a trunk", (trunk + PAGE / 2) * 8 + 5},
    };
    for (const auto& [flipped, bit] : cases)
    {
        for (const auto& entry : fs::directory_iterator(folder.Path()))
            fs::remove(entry.path());
        folder.Write("settings.db", file);
        folder.Write("settings.db-wal", Flipped(log, bit));
        for (int start = 0; start < 2; ++start)
            EXPECT_EQ(Open().All(), latest) << flipped << ", start " << start;
    }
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

// Over a store whose free pages hold deleted rows and whose latest saves are in its log alone, among them a purchase:
// every bit of the file's header and of the header of each of its pages of rows, and of each copy of those that the
// log holds, and of each copy of a trunk of the free list. A start keeps every row of the latest, and no older one.
TEST_F(DamagedHeader, NoFlipInAHeaderOfTheFileOrOfItsLogCostsARow)
{
    using namespace std::string_literals;
    SettingValues latest = Levels();
    Create(latest);
    // The two longest documents, each on pages of its own.
    std::vector<std::string> documents;
    for (const auto& [key, value] : Documents())
        documents.push_back(key);
    std::ranges::sort(documents, std::greater<>(),
                      [&](const std::string& key) { return std::get<std::string>(latest.at(key)).size(); });
    const std::string document = documents[0];
    ASSERT_GT(std::get<std::string>(latest.at(documents[1])).size(), PAGE);
    const std::vector<SettingChanges> saves = {
        {{document, std::nullopt}, {"SAVE_LEVEL_12", std::nullopt}},
        {{"gold", 5050}, {"paid_purchase_1", R"({"product":"coins_50","granted":true})"s}},
        {{"SAVE_LEVEL_601", "3|1000"s}, {"SAVE_LEVEL_13", std::nullopt}},
        {{"gold", 5123}, {"SAVE_LEVEL_1", "3|9999"s}},
    };
    {
        // Deleted in the file, so that its pages are free there too.
        SettingsStore store = Open();
        store.Delete("SAVE_LEVEL_600");
        store.Delete(documents[1]);
        EXPECT_TRUE(store.Flush());
    }
    latest.erase("SAVE_LEVEL_600");
    latest.erase(documents[1]);
    SaveInTheLogAndBeKilled(path, saves);
    // A flip in the last frame of the log is not told from a write that a kill cut short: what it held is lost, and
    // the saves before it are kept.
    SettingValues beforeTheLast;
    for (const SettingChanges& save : saves)
    {
        beforeTheLast = latest;
        for (const auto& [key, value] : save)
            value ? void(latest[key] = *value) : void(latest.erase(key));
    }
    const std::string file = *Resources::ReadFile(path);
    const std::string log = *Resources::ReadFile(path + "-wal");
    ASSERT_EQ(OtherProgram(path, true).RowsUpTo(ROWS + 100), latest);

    constexpr std::size_t LOG_HEADER = 32;
    constexpr std::size_t FRAME = 24 + PAGE;
    const auto word = [](std::string_view bytes, std::size_t at) {
        return std::uint32_t(std::uint8_t(bytes[at])) << 24 | std::uint32_t(std::uint8_t(bytes[at + 1])) << 16 |
               std::uint32_t(std::uint8_t(bytes[at + 2])) << 8 | std::uint8_t(bytes[at + 3]);
    };
    // The bytes of each header: where they begin, and how many.
    std::vector<std::pair<std::size_t, std::size_t>> inTheFile = {{0, FILE_HEADER}, {FILE_HEADER, LEAF_HEADER}};
    for (const std::size_t leaf : PagesOf(file, TABLE_LEAF))
        inTheFile.emplace_back(leaf, LEAF_HEADER);
    std::vector<std::pair<std::size_t, std::size_t>> inTheLog;
    std::set<std::uint32_t> trunks;
    int copiesOfTheFirst = 0;
    for (std::size_t at = LOG_HEADER; at + FRAME <= log.size(); at += FRAME)
    {
        const std::uint32_t page = word(log, at);
        const std::size_t copy = at + 24;
        if (page == 1)
        {
            ++copiesOfTheFirst;
            inTheLog.emplace_back(copy, FILE_HEADER + LEAF_HEADER);
            trunks.insert(word(log, copy + 32));
        }
        else if (std::uint8_t(log[copy]) == TABLE_LEAF)
            inTheLog.emplace_back(copy, LEAF_HEADER);
    }
    trunks.erase(0);
    ASSERT_GT(copiesOfTheFirst, 0);
    ASSERT_FALSE(trunks.empty()) << "the log holds a free list";
    for (std::size_t at = LOG_HEADER; at + FRAME <= log.size(); at += FRAME)
        if (trunks.contains(word(log, at)))
            inTheLog.emplace_back(at + 24, 8 + 4 * word(log, at + 24 + 4));
    struct Sweep
    {
        const char* part;
        bool ofTheLog;
        std::vector<std::pair<std::size_t, std::size_t>> headers;
    };
    const Sweep sweeps[] = {{"the headers in the file", false, inTheFile}, {"the headers in the log", true, inTheLog}};
    for (const auto& [part, ofTheLog, headers] : sweeps)
    {
        int flips = 0;
        int losing = 0;
        salvaged = 0;
        for (const auto& [begin, length] : headers)
        {
            const SettingValues& expected = ofTheLog && begin + FRAME > log.size() ? beforeTheLast : latest;
            for (std::size_t bit = begin * 8; bit < (begin + length) * 8; ++bit, ++flips)
            {
                const std::string damage = fmt::format("{}, bit {}", part, bit);
                losing += ofTheLog ? StartsLosingRows(file, expected, damage, Flipped(log, bit))
                                   : StartsLosingRows(Flipped(file, bit), expected, damage, log);
            }
        }
        std::printf("%s: %d flips, %d found damaged, %d starts of %d without every row of the latest\n", part, flips,
                    salvaged, losing, 2 * flips);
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
                                 ".corrupt-1-wal", ".corrupt-1-shm", ".corrupt-1.taken", ".corrupt-2", ".reading"})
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
    /// The calls that a kill, a read error or a write error is tried at.
    static constexpr std::initializer_list<const char*> EVERY_CALL = {
        "openat", "write", "pwrite64", "ftruncate", "fsync", "fdatasync", "rename", "unlink", "close"};
    static constexpr std::initializer_list<const char*> READS = {"openat", "read", "pread64", "lseek", "fstat"};
    static constexpr std::initializer_list<const char*> WRITES = {"write",     "pwrite64", "ftruncate", "fsync",
                                                                  "fdatasync", "rename",   "unlink"};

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

    /// The first frame of the log, from the one at `from`, whose page a later frame writes again: none in a log that
    /// holds each page once, as one write of the game leaves it.
    static std::optional<std::size_t> Superseded(std::string_view log, std::size_t from)
    {
        constexpr std::size_t FRAME = 24 + PAGE;
        for (std::size_t at = from; at + FRAME <= log.size(); at += FRAME)
            for (std::size_t later = at + FRAME; later + FRAME <= log.size(); later += FRAME)
                if (log.substr(later, 4) == log.substr(at, 4))
                    return at;
        return std::nullopt;
    }

    /// Flips a bit in the middle of the page of the frame at `frame` of `log`, the store's log: a damage that the
    /// salvage reads past, to every row that the player has.
    void DamageTheLogAt(const std::string& log, std::size_t frame)
    {
        damagedLog = Flipped(log, (frame + 24 + PAGE / 2) * 8 + 3);
        scratch.Write("clean.db-wal", damagedLog);
        EXPECT_EQ(SettingsSalvage::LogIsDamaged(scratch.Write("clean.db", damaged)), true);
        expected = SettingsSalvage::Salvage(scratch.Path() + "/clean.db").values;
        EXPECT_EQ(expected, Progress());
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
    EXPECT_GT(SweepAll(EVERY_CALL, "signal=KILL"), 20);
}

// An error while the damaged file is read is no damage: what it kept from being read is read at a later start.
TEST_F(FaultsInARepair, AReadErrorAtAnyCallLosesNothing)
{
    EXPECT_GT(SweepAll(READS, "error=EIO"), 20);
}

TEST_F(FaultsInARepair, AWriteErrorAtAnyCallLosesNothing)
{
    for (const char* fault : {"error=EIO", "error=ENOSPC"})
        EXPECT_GT(SweepAll(WRITES, fault), 10);
}

/// As above, where the damage is a flipped bit in a frame of the log, and the transactions after it hold theirs. Each
/// save of the game that was killed puts back what the one before it took, so that all of them together leave the
/// player every row that they had.
class FaultsInARepairOfItsLog : public FaultsInARepair
{
protected:
    void SetUp() override
    {
        std::vector<SettingChanges> saves;
        for (int level = 50; level <= 600; level += 50)
        {
            const std::string key = fmt::format("SAVE_LEVEL_{}", level);
            saves.push_back({{key, std::nullopt}});
            saves.push_back({{key, Progress().at(key)}});
        }
        SaveInTheLogAndBeKilled(path, saves);
        damaged = *Resources::ReadFile(path);
        const std::string log = Resources::ReadFile(path + "-wal").value_or("");
        constexpr std::size_t HEADER = 32;
        constexpr std::size_t FRAME = 24 + PAGE;
        // In the middle of the log, a frame that a later frame of its page supersedes.
        const std::optional<std::size_t> superseded =
            Superseded(log, HEADER + (std::max(log.size(), HEADER) - HEADER) / FRAME / 2 * FRAME);
        ASSERT_TRUE(superseded) << "no frame in the second half of a log of " << log.size() << " bytes is superseded";
        DamageTheLogAt(log, *superseded);
    }
};

TEST_F(FaultsInARepairOfItsLog, AKillAtAnyCallLosesNothing)
{
    EXPECT_GT(SweepAll(EVERY_CALL, "signal=KILL"), 20);
}

TEST_F(FaultsInARepairOfItsLog, AnErrorAtAnyCallLosesNothing)
{
    EXPECT_GT(SweepAll(READS, "error=EIO"), 20);
    for (const char* fault : {"error=EIO", "error=ENOSPC"})
        EXPECT_GT(SweepAll(WRITES, fault), 10);
}

/// As above, where the file holds older values than the log: gold 4,000 and a level not yet won, then the log's saves
/// bring them to what the player has now. A flipped bit in the log's first frame that a later one supersedes makes
/// SQLite read the file alone, and only the frames past it tell which of its rows are older.
class FaultsInARepairOfItsLatestRows : public FaultsInARepair
{
protected:
    void SetUp() override
    {
        for (const auto& entry : fs::directory_iterator(folder.Path()))
            fs::remove(entry.path());
        SettingValues older = Progress();
        older["gold"] = 4000;
        older.erase("SAVE_LEVEL_300");
        Create(older);
        SaveInTheLogAndBeKilled(path, {{{"gold", 4500}},
                                       {{"SAVE_LEVEL_300", Progress().at("SAVE_LEVEL_300")}},
                                       {{"gold", Progress().at("gold")}}});
        damaged = *Resources::ReadFile(path);
        const std::string log = Resources::ReadFile(path + "-wal").value_or("");
        constexpr std::size_t HEADER = 32;
        const std::optional<std::size_t> superseded = Superseded(log, HEADER);
        ASSERT_TRUE(superseded) << "no frame of a log of " << log.size() << " bytes is superseded";
        DamageTheLogAt(log, *superseded);
    }
};

// A read that fails while the salvage tells which of the rows that SQLite read are older than the log holds back the
// repair: it commits nothing, and the next start, which reads it all, keeps the latest.
TEST_F(FaultsInARepairOfItsLatestRows, AReadErrorAtAnyCallKeepsTheLatestRows)
{
    EXPECT_GT(SweepAll({"pread64"}, "error=EIO"), 20);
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
                             ".corrupt-1-shm", ".corrupt-1.taken", ".corrupt-2", ".stray-1", ".reading"})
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

/// A player's store that a salvage has repaired, after which the game deleted three level results and the coins that a
/// bank kept aside, as it does once it has paid them out. The set-aside file holds every one of them still.
class TakenIn : public StartsOnFiles
{
protected:
    TakenIn()
    {
        SettingValues rows = Progress();
        rows["piggy_bank_kept_coins"] = 8;
        Put(folder, {{"", Damaged(Create(rows))}});
        SettingsStore store = Open();
        for (const std::string& key : DELETED)
        {
            EXPECT_TRUE(store.Has(key)) << key;
            store.Delete(key);
        }
        EXPECT_TRUE(store.Flush());
        kept = store.All();
    }
    /// Two starts in `where` give the rows that the player kept, and none of those deleted.
    void ExpectNothingBack(const std::string& where, const std::string& after) const
    {
        for (int start = 0; start < 2; ++start)
        {
            const SettingValues found = SettingsStore(std::make_unique<SettingsDatabase>(where + "/settings.db")).All();
            EXPECT_TRUE(HoldsAll(found, kept)) << after << ", start " << start;
            for (const std::string& key : DELETED)
                EXPECT_FALSE(found.contains(key)) << after << ": " << key << " came back at start " << start;
        }
    }
    /// Every file of the folder, by its name.
    std::map<std::string, std::string> Snapshot() const
    {
        std::map<std::string, std::string> files;
        for (const auto& entry : fs::directory_iterator(folder.Path()))
            files[entry.path().filename().string()] = *Resources::ReadFile(entry.path().string());
        return files;
    }
    void PutBack(const std::map<std::string, std::string>& files) const
    {
        Clear();
        for (const auto& [name, bytes] : files)
            folder.Write(name, bytes);
    }

    static constexpr std::array<const char*, 4> DELETED = {"SAVE_LEVEL_1", "SAVE_LEVEL_2", "SAVE_LEVEL_3",
                                                           "piggy_bank_kept_coins"};
    const std::string aside = path + ".corrupt-1";
    const std::string mark = aside + ".taken";
    SettingValues kept;
};

// A set-aside file whose every row the store holds is never taken in again, whatever is copied, touched or deleted:
// its mark says so, and the store records it by what it holds, each where the other is lost.
TEST_F(TakenIn, WhatIsDeletedAfterATakeStaysDeletedWhateverIsCopiedTouchedOrDeleted)
{
    const TempFolder elsewhere;
    struct Case
    {
        const char* after;
        /// Where the profile is then.
        std::function<std::string()> change;
    };
    const Case cases[] = {
        {"the folder copied with cp -r",
         [&] {
             const std::string copy = elsewhere.Path() + "/profile";
             fs::remove_all(copy);
             EXPECT_EQ(RunShell(fmt::format("cp -r '{}' '{}'", folder.Path(), copy)).status, 0);
             return copy;
         }},
        {"a new time on the set-aside file",
         [&] {
             fs::last_write_time(aside, fs::file_time_type::clock::now() + std::chrono::hours(1));
             return folder.Path();
         }},
        {"a second salvage, and its set-aside file deleted",
         [&] {
             const std::string store = *Resources::ReadFile(path);
             folder.Write("settings.db", Damaged(store));
             EXPECT_EQ(Open().All(), kept);
             EXPECT_TRUE(fs::exists(path + ".corrupt-2"));
             for (const char* suffix : {"", "-wal", "-shm", ".taken"})
                 fs::remove(path + ".corrupt-2" + suffix);
             return folder.Path();
         }},
    };
    const auto files = Snapshot();
    for (const bool marked : {true, false})
        for (const auto& [after, change] : cases)
        {
            PutBack(files);
            // As a person may delete it, or where it could not be made: the record alone then says it.
            if (!marked)
                fs::remove(mark);
            ExpectNothingBack(change(), fmt::format("{}, {}", after, marked ? "marked" : "its mark deleted"));
        }
}

// One flipped bit in the store's record of a set-aside file, or in the name of the file or of its mark, never takes it
// in again.
TEST_F(TakenIn, NoFlippedBitInTheRecordOrTheNamesTakesAFileInAgain)
{
    std::string digest;
    {
        const Sql::Connection connection = Sql::Connect(path, SQLITE_OPEN_READONLY);
        Sql::Statement read(connection.get(), "SELECT digest FROM taken_in_by_digest");
        ASSERT_TRUE(read.NextRow());
        digest = read.Text(0);
    }
    ASSERT_TRUE(fs::exists(aside) && fs::exists(mark));
    const auto files = Snapshot();
    const std::string store = files.at("settings.db");
    const std::size_t record = store.find(digest);
    ASSERT_NE(record, std::string::npos);
    // Its cell: the length of the record, the length of its header and the type of its one column, then the digest.
    constexpr std::size_t BEFORE = 3;
    int flips = 0;
    for (std::size_t bit = (record - BEFORE) * 8; bit < (record + digest.size()) * 8; ++bit, ++flips)
    {
        PutBack(files);
        folder.Write("settings.db", Flipped(store, bit));
        ExpectNothingBack(folder.Path(), fmt::format("bit {} of the record", bit - (record - BEFORE) * 8));
    }
    for (const std::string& named : {aside, mark})
    {
        const std::string name = fs::path(named).filename().string();
        for (std::size_t bit = 0; bit < name.size() * 8; ++bit)
        {
            const std::string flipped = Flipped(name, bit);
            if (flipped.find_first_of(std::string("/\0", 2)) != std::string::npos)
                continue;
            PutBack(files);
            fs::rename(named, folder.Path() + "/" + flipped);
            ExpectNothingBack(folder.Path(), fmt::format("{} named {}", name, flipped));
            ++flips;
        }
    }
    std::printf("%d flips\n", flips);
}

// A set-aside file that an earlier version of the game marked, or recorded by its name, its size and the time of its
// last write, is not taken in again either, and the next write records it as this version does.
TEST_F(TakenIn, WhatAnEarlierVersionTookInIsNotTakenInAgain)
{
    struct Case
    {
        const char* earlier;
        bool marked;
    };
    const Case cases[] = {{"marked", true}, {"recorded by its name, its size and its time", false}};
    const auto files = Snapshot();
    for (const auto& [earlier, marked] : cases)
    {
        PutBack(files);
        struct stat status{};
        ASSERT_EQ(stat(aside.c_str(), &status), 0);
        const std::string fingerprint =
            fmt::format("{} {}.{:09}", status.st_size, status.st_mtim.tv_sec, status.st_mtim.tv_nsec);
        {
            OtherProgram store(path);
            store.Run("DROP TABLE taken_in_by_digest");
            if (!marked)
                store.Run(fmt::format(
                    "INSERT OR REPLACE INTO taken_in (file, fingerprint) VALUES ('settings.db.corrupt-1', '{}')",
                    fingerprint));
        }
        if (!marked)
            fs::remove(mark);
        ExpectNothingBack(folder.Path(), earlier);
        {
            SettingsStore store = Open();
            store.Set("gold", 5050);
            EXPECT_TRUE(store.Flush()) << earlier;
        }
        EXPECT_EQ(OtherProgram(path, true).Count("SELECT count(*) FROM taken_in_by_digest"), 1) << earlier;
        EXPECT_TRUE(fs::exists(mark)) << earlier;
    }
}

// A kill at any call of a start that takes a set-aside file in, or repairs the store, and writes the deletion of rows
// that it holds, gives them back at no later start once the deletion is written: two starts after each agree, keep
// every other row, and lack every deleted one where the write got through.
TEST_F(TakenIn, AKillAtAnyCallOfATakeThatDeletesGivesNothingBack)
{
    const std::string damaged = Damaged(Create());
    std::string forget = "forget";
    for (const char* key : DELETED)
        forget += fmt::format(" {}", key);
    const SettingValues readable = Readable(damaged);
    struct Case
    {
        const char* start;
        Files files;
    };
    const Case cases[] = {
        {"that takes in a set-aside file", {{"", OtherStore(0)}, {".corrupt-1", damaged}}},
        {"that repairs the store", {{"", damaged}}},
    };
    // Into the store that holds the rows of the damaged one, which is set aside by then.
    const auto deletionWritten = [&] {
        if (!fs::exists(path) || !fs::exists(path + ".corrupt-1"))
            return false;
        const SettingValues rows = OtherProgram(path, true).RowsUpTo(ROWS);
        return rows.contains("SAVE_LEVEL_300") && !rows.contains(DELETED.front());
    };
    std::string paths = fmt::format("-P '{}'", folder.Path());
    for (const char* name : {"", "-wal", "-shm", "-journal", ".salvaging", ".salvaged", ".corrupt-1", ".corrupt-1-wal",
                             ".corrupt-1-shm", ".corrupt-1.taken"})
        paths += fmt::format(" -P '{}{}'", path, name);
    for (const auto& [start, files] : cases)
    {
        int kills = 0;
        int afterTheDeletion = 0;
        for (const char* call : {"openat", "write", "pwrite64", "ftruncate", "fsync", "fdatasync", "rename", "unlink"})
            for (int number = 1;; ++number)
            {
                Clear();
                Put(folder, files);
                const std::string fault =
                    fmt::format("{} -e trace={} -e inject={}:signal=KILL:when={}", paths, call, call, number);
                if (!StartWith(folder, fault, forget).faulted)
                    break;
                ++kills;
                const bool deleted = deletionWritten();
                afterTheDeletion += deleted;
                const std::string at = fmt::format("{}, killed at {} {}", start, call, number);
                const SettingValues found = Open().All();
                EXPECT_EQ(Open().All(), found) << at;
                for (const auto& [key, value] : readable)
                    if (std::ranges::find(DELETED, key) == DELETED.end())
                        EXPECT_TRUE(found.contains(key)) << at << ": " << key << " is lost";
                if (deleted)
                    for (const std::string& key : DELETED)
                        EXPECT_FALSE(found.contains(key)) << at << ": " << key << " came back";
            }
        EXPECT_GT(kills, 5) << start;
        EXPECT_GT(afterTheDeletion, 0) << start;
        std::printf("A start %s, killed at %d calls, %d of them once the deletion was written\n", start, kills,
                    afterTheDeletion);
    }
}

/// Starts beside files of the store's names that are not what the store left.
class StrangeFiles : public StartsOnFiles
{
};

// A log or a journal left without its store, as where a person deleted the store alone, is no store's: it is set aside
// untouched, and every start, from the first, starts afresh and saves. A damaged one no longer keeps every run from
// being saved.
TEST_F(StrangeFiles, ALogLeftWithoutItsStoreIsSetAsideAndEveryRunSaves)
{
    SaveInTheLogAndBeKilled(path, {{{"gold", 5050}}, {{"SAVE_LEVEL_1", std::nullopt}}, {{"gold", 5060}}});
    const std::string log = *Resources::ReadFile(path + "-wal");
    constexpr std::size_t FIRST_PAGE = 32 + 24;
    const std::string damagedLog = Flipped(log, (FIRST_PAGE + PAGE / 2) * 8);
    scratch.Write("damaged.db-wal", damagedLog);
    ASSERT_EQ(SettingsSalvage::LogIsDamaged(scratch.Path() + "/damaged.db"), true);
    struct Case
    {
        const char* left;
        const char* suffix;
        std::string bytes;
    };
    const Case cases[] = {
        {"a damaged log", "-wal", damagedLog},
        {"a sound log", "-wal", log},
        {"a journal", "-journal", std::string(PAGE, char(0x5a))},
    };
    for (const auto& [left, suffix, bytes] : cases)
    {
        Clear();
        folder.Write(std::string("settings.db") + suffix, bytes);
        for (int start = 1; start <= 2; ++start)
        {
            SettingsStore store = Open();
            EXPECT_FALSE(store.IsBehind()) << left << ", start " << start;
            store.Set("gold", start);
            EXPECT_TRUE(store.Flush()) << left << ", start " << start;
        }
        EXPECT_EQ(Open().All(), (SettingValues{{"gold", 2}})) << left;
        EXPECT_TRUE(Resources::ReadFile(path + ".stray-1" + suffix) == bytes) << left << ": it is kept aside";
    }
}

// What is not a regular file, as a named pipe or a folder, in place of the store, its log, its journal, a set-aside
// file or a rebuilt one, is opened by no start, which might wait at it for good: it is refused at once, with a line in
// the log, and left where it is, or set aside as a stray rebuilt file is. Of a store whose log or journal it is, the
// file alone is read; only a store of its own is written.
TEST_F(StrangeFiles, WhatIsNoFileIsRefusedAtOnce)
{
    const std::string sound = Create();
    struct Kind
    {
        const char* what;
        fs::file_type type;
        std::function<void(const std::string&)> make;
    };
    const Kind kinds[] = {
        {"a named pipe", fs::file_type::fifo, [](const std::string& at) { ASSERT_EQ(mkfifo(at.c_str(), 0600), 0); }},
        {"a folder", fs::file_type::directory, [](const std::string& at) { fs::create_directory(at); }},
    };
    struct Case
    {
        const char* suffix;
        /// Where it is then.
        const char* left;
        bool saved;
    };
    const Case cases[] = {
        {"", "", false},
        {"-wal", "-wal", false},
        {"-journal", "-journal", false},
        {".corrupt-1", ".corrupt-1", true},
        {".salvaged", ".stray-1", true},
    };
    for (const auto& [what, type, make] : kinds)
        for (const auto& [suffix, left, saved] : cases)
        {
            const std::string strange = fmt::format("{} as settings.db{}", what, suffix);
            Clear();
            if (*suffix != '\0')
                folder.Write("settings.db", sound);
            make(path + suffix);
            // With a coin more, written.
            const ProgramResult start = RunShell(
                fmt::format("timeout 20 {} '{}' normal 2>&1", BuiltProgram("lumo-settings-start"), folder.Path()));
            EXPECT_EQ(start.status, saved ? 0 : 1) << strange << ": " << start.output;
            EXPECT_NE(start.output.find("is not a file"), std::string::npos) << strange << ": " << start.output;
            EXPECT_EQ(fs::symlink_status(path + left).type(), type) << strange << ": it is left as it was";
            if (*suffix != '\0')
            {
                fs::remove_all(path + left);
                SettingValues expected = Progress();
                expected["gold"] = saved ? 5001 : 5000;
                EXPECT_EQ(Open().All(), expected) << strange;
            }
        }
}

} // namespace
} // namespace Lumo
