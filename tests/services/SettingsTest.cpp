#include "engine/core/Random.h"
#include "engine/resources/Resources.h"
#include "engine/scene/FrameLoop.h"
#include "services/Services.h"
#include "services/settings/SettingsDatabase.h"
#include "services/settings/SettingsStore.h"
#include "shell/Programs.h"
#include "support/FullDisk.h"
#include "support/OtherProgram.h"
#include "support/PermissionsBind.h"
#include "support/ServicesTest.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <optional>
#include <sstream>
#include <thread>

namespace Lumo
{
namespace
{

using namespace std::string_literals;
namespace fs = std::filesystem;

SettingsStore OpenStore(const std::string& folder)
{
    return SettingsStore(std::make_unique<SettingsDatabase>(folder + "/settings.db"));
}

class RunningSettings : public ServicesTest
{
protected:
    SettingValues OnDisk() const { return OpenStore(profile.Path()).All(); }
};

TEST_F(RunningSettings, ValuesKeepTheirTypesAcrossARestart)
{
    const SettingValues values = {
        {"int", -7}, {"float", 2.f}, {"digits", "12"s}, {"empty", ""s}, {"'); DROP TABLE settings; --", "a\0b\xff"s}};
    for (const auto& [key, value] : values)
        Services::Settings().Set(key, value);
    Services::Settings().Set("gone", 1);
    Services::Settings().Flush();
    Services::Settings().Delete("gone");
    Restart();

    EXPECT_EQ(Services::Settings().All(), values);
    EXPECT_EQ(Services::Settings().Find<int>("digits"), nullptr);
    EXPECT_EQ(Services::Settings().Find<int>("float"), nullptr);

    Services::Settings().DeleteAll();
    Restart();
    EXPECT_TRUE(Services::Settings().All().empty());
}

TEST_F(RunningSettings, PayingAndReceivingInOneFrameAreWrittenTogether)
{
    Services::Settings().Set("gold", 0);
    Services::Settings().Save();
    EXPECT_TRUE(OnDisk().empty());
    Services::Settings().Set("rainbow", 1);
    RunFrames();
    EXPECT_EQ(OnDisk(), (SettingValues{{"gold", 0}, {"rainbow", 1}}));
}

TEST_F(RunningSettings, WhatWasNeverSavedIsWrittenWhenTheFocusGoes)
{
    Services::Settings().Set("sound_switch", 0);
    RunFrames();
    EXPECT_TRUE(OnDisk().empty());
    FrameLoop::SetFocus(false);
    EXPECT_EQ(OnDisk().size(), 1u);
    FrameLoop::SetFocus(true);
}

TEST_F(RunningSettings, WhatAFrameCouldNotSaveIsSavedOnceThereIsRoomWithNoOtherSave)
{
    Services::Settings().Set("gold", 1);
    Services::Settings().Flush();
    {
        const FullDisk full;
        Services::Settings().Set("gold", 21);
        Services::Settings().Set("paid", "t1"s);
        Services::Settings().Save();
        RunSeconds(3);
        EXPECT_TRUE(Services::Settings().IsBehind());
    }
    EXPECT_EQ(OnDisk(), (SettingValues{{"gold", 1}}));
    RunSeconds(2);
    EXPECT_EQ(OnDisk(), (SettingValues{{"gold", 21}, {"paid", "t1"s}}));
    EXPECT_FALSE(Services::Settings().IsBehind());
    EXPECT_EQ(LogCount("Failed to save"), 1) << "once for the whole time without room";
}

class SettingsFile : public EngineTest
{
protected:
    static constexpr int KEYS = 12;

    /// State n spans many pages, and every one of its values tells of n.
    static SettingValues State(int n)
    {
        SettingValues state{{"n", n}};
        for (int key = 0; key < KEYS; ++key)
            state["key" + std::to_string(key)] =
                std::to_string(n) + std::string(3000 + n % 7 * 500, char('a' + n % 26));
        return state;
    }
    static bool Write(SettingsStore& store, int n)
    {
        for (const auto& [key, value] : State(n))
            store.Set(key, value);
        return store.Flush();
    }
    void Create(int n) const
    {
        SettingsStore store = OpenStore(folder.Path());
        ASSERT_TRUE(Write(store, n));
    }
    /// Ends without closing, so that the state is in the journal alone.
    void SaveAndDie(int n) const
    {
        if (const pid_t child = fork(); child == 0)
        {
            SettingsStore store = OpenStore(folder.Path());
            _exit(Write(store, n) ? 0 : 1);
        }
        else
        {
            int status = 0;
            waitpid(child, &status, 0);
            ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        }
    }
    /// Tells the pipe of each state as soon as it has been written.
    [[noreturn]] void SaveForEver(int pipe) const
    {
        SettingsStore store = OpenStore(folder.Path());
        for (int n = *store.Find<int>("n") + 1; Write(store, n) && write(pipe, &n, sizeof n) > 0;)
            ++n;
        _exit(1);
    }

    TempFolder folder;
    std::string path = folder.Path() + "/settings.db";
};

TEST_F(SettingsFile, AKillWhileSavingLeavesAWholeState)
{
    Create(0);
    Random random(1);
    for (int kills = 0; kills < 200; ++kills)
    {
        int ends[2];
        ASSERT_EQ(pipe(ends), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0)
            SaveForEver(ends[1]);
        close(ends[1]);

        int written = 0;
        ASSERT_GT(read(ends[0], &written, sizeof written), 0);
        usleep(random.Int(0, 8000));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status));
        while (read(ends[0], &written, sizeof written) > 0)
            continue;
        close(ends[0]);

        const SettingValues found = OpenStore(folder.Path()).All();
        ASSERT_TRUE(found == State(written) || found == State(written + 1)) << "after kill " << kills;
    }
    EXPECT_EQ(LogCount("stored settings"), 0);
}

TEST_F(SettingsFile, ADamagedFileIsSetAsideUntouchedAndWhatStillReadsIsCopiedOut)
{
    enum class Kept
    {
        Nothing,
        Some,
        All
    };
    struct Case
    {
        std::string bytes;
        Kept kept;
    };
    Create(1);
    const std::string sound = *Resources::ReadFile(path);
    // One bit of a name in the key index: the rows themselves read as they are.
    constexpr std::size_t PAGE = 4096;
    constexpr std::size_t INDEX_PAGE = 3;
    std::string flipped = sound;
    const std::size_t name = flipped.find("key1", PAGE * (INDEX_PAGE - 1));
    ASSERT_LT(name, PAGE * INDEX_PAGE);
    flipped[name + 1] ^= 1;
    const Case cases[] = {
        {"This was never a database, however long one looks at it.", Kept::Nothing},
        // The rows of the pages that are left still decode.
        {sound.substr(0, sound.size() / 2), Kept::Some},
        {std::string(sound).replace(PAGE, 2 * PAGE, 2 * PAGE, '\x55'), Kept::All},
        {std::string(sound).replace(8 * PAGE, PAGE, PAGE, '\x55'), Kept::Some},
        {flipped, Kept::All},
    };
    int number = 0;
    for (const auto& [bytes, kept] : cases)
    {
        folder.Write("settings.db", bytes);
        const SettingValues found = OpenStore(folder.Path()).All();
        const std::string aside = path + ".corrupt-" + std::to_string(++number);
        EXPECT_TRUE(Resources::ReadFile(aside) == bytes) << aside;
        EXPECT_TRUE(OpenStore(folder.Path()).All() == found) << "the copy is a sound file of its own";
        const SettingValues whole = State(1);
        EXPECT_TRUE(std::ranges::all_of(found, [&](const auto& row) { return whole.at(row.first) == row.second; }));
        switch (kept)
        {
        case Kept::Nothing:
            EXPECT_TRUE(found.empty()) << aside;
            break;
        case Kept::Some:
            EXPECT_TRUE(!found.empty() && found.size() < whole.size()) << aside;
            break;
        case Kept::All:
            EXPECT_TRUE(found == whole) << aside;
            break;
        }
    }
    EXPECT_EQ(LogCount("damaged"), number);
}

TEST_F(SettingsFile, AFullDiskIsAFailureAndTheChangesWaitForRoom)
{
    Create(1);
    SettingsStore store = OpenStore(folder.Path());
    std::optional<FullDisk> full(std::in_place);
    const bool written = Write(store, 2);
    full.reset();

    EXPECT_FALSE(written);
    EXPECT_TRUE(store.IsBehind());
    EXPECT_EQ(LogCount("Failed to save"), 1);
    EXPECT_TRUE(store.All() == State(2));
    EXPECT_TRUE(OpenStore(folder.Path()).All() == State(1));
    EXPECT_TRUE(store.Flush());
    EXPECT_FALSE(store.IsBehind());
    EXPECT_TRUE(OpenStore(folder.Path()).All() == State(2));
}

// At a start while another program holds the file, it is read, and cannot be opened for writing until that lets go.
TEST_F(SettingsFile, AFileThatCouldNotBeOpenedIsWrittenOnceItCanBeUnlessItHasChanged)
{
    for (const bool changedMeanwhile : {false, true})
    {
        Create(1);
        {
            std::optional<OtherProgram> other(std::in_place, path);
            other->Run("BEGIN IMMEDIATE");
            SettingsStore store = OpenStore(folder.Path());
            EXPECT_TRUE(store.All() == State(1));
            EXPECT_FALSE(Write(store, 2));
            EXPECT_FALSE(store.Flush()) << "a try while it is held does not give up on the file";
            other->Run("COMMIT");
            other.reset();

            if (changedMeanwhile)
                Create(3);
            EXPECT_NE(store.Flush(), changedMeanwhile);
        }
        EXPECT_TRUE(OpenStore(folder.Path()).All() == State(changedMeanwhile ? 3 : 2));
    }
    EXPECT_EQ(LogCount("not what was read"), 1);
}

// While the game runs, no other program can read or write its file, nor hold a lock that a save would wait for.
TEST_F(SettingsFile, WhileTheGameRunsTheFileIsItsAlone)
{
    Create(1);
    SettingsStore store = OpenStore(folder.Path());
    for (const char* sql : {"SELECT count(*) FROM settings", "BEGIN IMMEDIATE"})
        EXPECT_THROW(OtherProgram(path).Run(sql), std::exception) << sql;
    EXPECT_TRUE(Write(store, 2));
    EXPECT_FALSE(fs::exists(path + "-shm")) << "the index of the journal is in the game's memory";
}

// A backup, or someone looking into the file by hand, may hold it for a while: what the game does meanwhile is saved
// once it lets go, also when the last save of a killed run is still in the journal, which such a lock keeps from being
// read.
TEST_F(SettingsFile, AFileThatAnotherProgramHoldsIsWrittenOnceItLetsGo)
{
    struct Case
    {
        const char* lock;
        bool killedWithTheLastSaveInTheJournal;
    };
    for (const auto& [lock, killed] : {Case{"BEGIN IMMEDIATE", false},
                                       {"PRAGMA locking_mode = EXCLUSIVE; BEGIN EXCLUSIVE", false},
                                       {"PRAGMA locking_mode = EXCLUSIVE; BEGIN EXCLUSIVE", true}})
    {
        Create(1);
        if (killed)
            SaveAndDie(2);
        const int had = killed ? 2 : 1;
        std::optional<OtherProgram> other(std::in_place, path);
        other->Run(lock);
        SettingsStore store = OpenStore(folder.Path());
        EXPECT_TRUE(store.All() == State(had)) << lock;
        EXPECT_FALSE(Write(store, 3)) << lock;
        EXPECT_FALSE(store.Flush(Durability::Full)) << lock;
        EXPECT_TRUE(store.IsBehind()) << lock;
        other->Run("COMMIT");
        other.reset();

        EXPECT_TRUE(store.Flush(Durability::Full)) << lock;
        EXPECT_TRUE(OpenStore(folder.Path()).All() == State(3)) << lock;
        EXPECT_FALSE(fs::exists(path + ".reading")) << lock;
    }
    EXPECT_EQ(LogCount("will not be saved"), 0);
}

// The frame that tries to write must not wait for the lock to go, however soon it would.
TEST_F(SettingsFile, AWriteNeverWaitsForAnotherProgramsLock)
{
    Create(1);
    std::optional<OtherProgram> other(std::in_place, path);
    other->Run("BEGIN IMMEDIATE");
    SettingsStore store = OpenStore(folder.Path());
    std::atomic<bool> trying = false;
    std::thread letGo([&] {
        while (!trying)
            std::this_thread::yield();
        std::this_thread::sleep_for(std::chrono::milliseconds(150));
        other->Run("COMMIT");
    });
    trying = true;
    EXPECT_FALSE(Write(store, 2));
    letGo.join();
    other.reset();
    EXPECT_TRUE(store.Flush());
    EXPECT_TRUE(store.All() == State(2));
}

// Another program that opened the file first and holds every lock of the index of its journal: the game reads what it
// can and writes later, and never sleeps on the main thread waiting for the locks to go.
TEST_F(SettingsFile, NoCallSleepsForAnotherProgramsLocksOnTheJournal)
{
    ASSERT_TRUE(CanTrace()) << "strace, a test package, is not installed";
    Create(1);
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t other = fork();
    ASSERT_GE(other, 0);
    if (other == 0)
    {
        OtherProgram reader(path);
        reader.Run("PRAGMA journal_mode = WAL; SELECT count(*) FROM settings");
        // The bytes of the readers' marks.
        const int index = open((path + "-shm").c_str(), O_RDWR);
        struct flock marks{.l_type = F_WRLCK, .l_whence = SEEK_SET, .l_start = 123, .l_len = 5};
        const char held = index >= 0 && fcntl(index, F_SETLK, &marks) == 0 ? 'y' : 'n';
        if (write(ready[1], &held, 1) == 1)
            pause();
        _exit(1);
    }
    char held = 0;
    ASSERT_EQ(read(ready[0], &held, 1), 1);
    EXPECT_EQ(held, 'y');

    const TempFolder scratch;
    const std::string trace = scratch.Path() + "/trace";
    const auto start = [&] {
        return RunShell(Traced(fmt::format("-o '{}' -e trace=nanosleep,clock_nanosleep", trace),
                               fmt::format("{} '{}' normal 2>/dev/null", BuiltProgram("lumo-settings-start"),
                                           folder.Path())))
            .status;
    };
    const int status = start();
    EXPECT_TRUE(status == 0 || status == 1) << status;
    EXPECT_EQ(Resources::ReadFile(trace).value_or("?").find("sleep("), std::string::npos)
        << Resources::ReadFile(trace).value_or("");
    kill(other, SIGKILL);
    waitpid(other, nullptr, 0);
    close(ready[0]);
    close(ready[1]);

    EXPECT_EQ(start(), 0);
    EXPECT_EQ(*OpenStore(folder.Path()).Find<int>("gold"), status == 0 ? 2 : 1);
}

// A write stays in the log only for the moment that it takes to fold it into the file: a kill right after it answers
// leaves the file itself holding it, synced after the last byte written to it, and no log that a flipped bit could cost
// it. So a purchase is confirmed to the store only once its record would outlive a loss of power.
TEST_F(SettingsFile, AWriteIsInTheFileItselfAndOnTheDiskWhenItAnswers)
{
    ASSERT_TRUE(CanTrace()) << "strace, a test package, is not installed";
    Create(1);
    const TempFolder scratch;
    const std::string trace = scratch.Path() + "/trace";
    int gold = 0;
    for (const char* durability : {"normal", "full"})
    {
        EXPECT_EQ(
            RunShell(Traced(fmt::format("-y -o '{0}' -e trace=pwrite64,write,fsync,fdatasync -P '{1}' -P '{1}-wal'",
                                        trace, path),
                            fmt::format("{} '{}' {} killed", BuiltProgram("lumo-settings-start"), folder.Path(),
                                        durability)))
                .status,
            0)
            << durability;
        ++gold;
        EXPECT_EQ(fs::exists(path + "-wal") ? fs::file_size(path + "-wal") : 0, 0u) << durability;
        fs::remove(path + "-wal");
        EXPECT_EQ(*OpenStore(folder.Path()).Find<int>("gold"), gold) << durability << ", in the file alone";
        // The calls on the file itself, whose paths the trace gives beside their descriptors.
        std::vector<std::string> calls;
        std::istringstream lines(Resources::ReadFile(trace).value_or(""));
        for (std::string line; std::getline(lines, line);)
            if (const std::size_t call = line.find('('); line.find(path + ">") != std::string::npos)
            {
                // After the number of the process.
                const std::size_t name = line.rfind(' ', call) + 1;
                calls.push_back(line.substr(name, call - name));
            }
        ASSERT_TRUE(std::ranges::count(calls, "pwrite64") > 0) << durability;
        EXPECT_TRUE(calls.back().ends_with("sync")) << durability << ": " << calls.back();
    }
}

// Where the log cannot be emptied into the file, the write is whole in it all the same: an ordinary one answers that it
// is saved, and the next start folds it in. A purchase's answers that it is not, so that the store keeps the purchase.
TEST_F(SettingsFile, AWriteThatCannotBeFoldedIsKeptInTheLog)
{
    ASSERT_TRUE(CanTrace()) << "strace, a test package, is not installed";
    Create(1);
    int gold = 0;
    for (const auto& [durability, answers] : {std::pair("normal", 0), std::pair("full", 1)})
    {
        EXPECT_EQ(
            RunShell(
                Traced(fmt::format("-o /dev/null -P '{}-wal' -e trace=ftruncate -e inject=ftruncate:error=EIO", path),
                       fmt::format("{} '{}' {} killed 2>/dev/null", BuiltProgram("lumo-settings-start"), folder.Path(),
                                   durability)))
                .status,
            answers)
            << durability;
        EXPECT_GT(fs::file_size(path + "-wal"), 0u) << durability;
        EXPECT_EQ(*OpenStore(folder.Path()).Find<int>("gold"), ++gold) << durability;
        EXPECT_EQ(fs::exists(path + "-wal") ? fs::file_size(path + "-wal") : 0, 0u)
            << durability << ", once a start has ended";
    }
}

TEST_F(SettingsFile, AReadOnlyDiskStillGivesTheProgress)
{
    Create(1);
    fs::permissions(path, fs::perms(0444));
    fs::permissions(folder.Path(), fs::perms(0555));
    {
        const PermissionsBind asAPlayer;
        SettingsStore store = OpenStore(folder.Path());
        EXPECT_TRUE(store.All() == State(1));
        EXPECT_FALSE(Write(store, 2));
        EXPECT_TRUE(store.All() == State(2));
    }
    fs::permissions(folder.Path(), fs::perms::owner_all);

    EXPECT_EQ(LogCount("Failed to save"), 1);
    EXPECT_FALSE(fs::exists(path + ".corrupt-1"));
}

} // namespace
} // namespace Lumo
