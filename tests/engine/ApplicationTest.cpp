#include "engine/platform/Application.h"
#include "engine/platform/ProfileLock.h"
#include "engine/resources/Resources.h"
#include "shell/Programs.h"
#include "shell/TempFolder.h"
#include "support/PermissionsBind.h"

#include <fmt/core.h>
#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <thread>

namespace Lumo
{

TEST(ApplicationTest, OpensOnlyWebAddresses)
{
    EXPECT_TRUE(Application::OpenUrl("https://example.org/privacy?a=1&b=2"));
    for (const char* address : {"", "file:///etc/passwd", "--help", "javascript:alert(1)", "https://example.org/a b"})
        EXPECT_FALSE(Application::OpenUrl(address)) << address;
}

// A game that is killed, however hard, leaves the folder to the next one.
TEST(ApplicationTest, AProfileHasOneGameUntilItsProcessEnds)
{
    const TempFolder folder;
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t game = fork();
    ASSERT_GE(game, 0);
    if (game == 0)
    {
        const std::optional<ProfileLock> lock = ProfileLock::Take(folder.Path());
        const char taken = lock ? 'y' : 'n';
        if (write(ready[1], &taken, 1) == 1)
            pause();
        _exit(1);
    }
    char taken = 0;
    ASSERT_EQ(read(ready[0], &taken, 1), 1);
    EXPECT_EQ(taken, 'y');
    EXPECT_FALSE(ProfileLock::Take(folder.Path()));
    EXPECT_TRUE(ProfileLock::Take(TempFolder().Path())) << "another folder is another profile";

    kill(game, SIGKILL);
    waitpid(game, nullptr, 0);
    close(ready[0]);
    close(ready[1]);
    std::optional<ProfileLock> next = ProfileLock::Take(folder.Path());
    EXPECT_TRUE(next);
    next.reset();
    EXPECT_TRUE(ProfileLock::Take(folder.Path())) << "and one that ends lets go too";
}

// Nothing that a file operation in the folder does lets a second game in beside the first.
TEST(ApplicationTest, AProfileLockCannotBeTakenAwayInItsFolder)
{
    namespace fs = std::filesystem;
    struct Case
    {
        const char* what;
        std::function<void(const std::string& lockFile)> make;
    };
    const Case cases[] = {
        {"the lock file deleted", [](const std::string& file) { fs::remove(file); }},
        {"the lock file replaced",
         [](const std::string& file) {
             fs::remove(file);
             std::ofstream(file) << "";
         }},
        {"the lock file a symlink loop",
         [](const std::string& file) {
             fs::remove(file);
             fs::create_symlink(file, file);
         }},
        {"the lock file a socket",
         [](const std::string& file) {
             fs::remove(file);
             const int listening = socket(AF_UNIX, SOCK_STREAM, 0);
             sockaddr_un address{.sun_family = AF_UNIX};
             file.copy(address.sun_path, sizeof address.sun_path - 1);
             ASSERT_EQ(bind(listening, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
             close(listening);
         }},
    };
    for (const auto& [what, make] : cases)
    {
        const TempFolder folder;
        const std::optional<ProfileLock> first = ProfileLock::Take(folder.Path());
        ASSERT_TRUE(first) << what;
        make(folder.Path() + "/lumo.lock");
        EXPECT_FALSE(ProfileLock::Take(folder.Path())) << what;
        EXPECT_TRUE(ProfileLock::Failure().empty()) << what << ": told as another game";
    }
}

// On a file system that keeps no locks, a file names the game that holds the folder, and only one that has ended lets
// another take it over.
TEST(ApplicationTest, WithoutLocksAProfileIsHeldByAFileThatNamesItsGame)
{
    const auto noLocks = [](int, int) {
        errno = ENOLCK;
        return -1;
    };
    const TempFolder folder;
    std::optional<ProfileLock> first = ProfileLock::Take(folder.Path(), noLocks);
    ASSERT_TRUE(first);
    EXPECT_FALSE(ProfileLock::Take(folder.Path(), noLocks)) << "the process runs";
    first.reset();

    // A game that has ended, and a number that a new process has taken since.
    const pid_t ended = fork();
    if (ended == 0)
        _exit(0);
    waitpid(ended, nullptr, 0);
    const std::string stale[] = {fmt::format("{} 1 x", ended), fmt::format("{} 1 x", getpid()), "garbage"};
    for (const std::string& owner : stale)
    {
        folder.Write("lumo.owner", owner);
        const std::optional<ProfileLock> next = ProfileLock::Take(folder.Path(), noLocks);
        EXPECT_TRUE(next) << owner;
        EXPECT_FALSE(ProfileLock::Take(folder.Path(), noLocks)) << owner;
    }
    EXPECT_FALSE(std::filesystem::exists(folder.Path() + "/lumo.owner")) << "a game that ends removes it";

    // Where not even that file can be made, no game can tell another from itself, and none starts.
    using std::filesystem::perms;
    std::filesystem::permissions(folder.Path(), perms::owner_read | perms::owner_exec);
    const pid_t player = fork();
    if (player == 0)
    {
        const PermissionsBind asAPlayer;
        _exit(ProfileLock::Take(folder.Path(), noLocks) ? 1 : 0);
    }
    int status = 0;
    waitpid(player, &status, 0);
    std::filesystem::permissions(folder.Path(), std::filesystem::perms::owner_all);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
}

namespace
{

/// A game that takes a profile folder as `lumo-profile-take` does, where the system keeps no locks, and holds it until
/// it is ended.
class TakingGame
{
public:
    explicit TakingGame(const std::string& command)
    {
        int input[2];
        int output[2];
        if (pipe(input) != 0 || pipe(output) != 0)
            return;
        m_Process = fork();
        if (m_Process == 0)
        {
            dup2(input[0], STDIN_FILENO);
            dup2(output[1], STDOUT_FILENO);
            for (const int end : {input[0], input[1], output[0], output[1]})
                close(end);
            execl("/bin/sh", "sh", "-c", command.c_str(), nullptr);
            _exit(127);
        }
        close(input[0]);
        close(output[1]);
        m_Input = input[1];
        m_Output = output[0];
    }
    TakingGame(const TakingGame&) = delete;
    TakingGame& operator=(const TakingGame&) = delete;
    ~TakingGame()
    {
        for (const int end : {m_Input, m_Output})
            if (end >= 0)
                close(end);
        if (m_Process > 0)
            waitpid(m_Process, nullptr, 0);
    }

    /// "held" and its process number, or "refused".
    std::string Answer() const
    {
        std::string answer;
        for (char byte = 0; m_Output >= 0 && read(m_Output, &byte, 1) == 1 && byte != '\n';)
            answer += byte;
        return answer;
    }

private:
    pid_t m_Process = -1;
    int m_Input = -1;
    int m_Output = -1;
};

/// The file that names a game which has ended.
std::string StaleOwner()
{
    const pid_t ended = fork();
    if (ended == 0)
        _exit(0);
    waitpid(ended, nullptr, 0);
    return fmt::format("{} 1 x", ended);
}

} // namespace

// Where the system keeps no locks, a game that starts while another is making the file that names it finds the file
// whole, or none: it never takes a file that is only half made for one that a game that is gone left. The first game
// is held at the call that first names the file, when it has just made it in the old way, or put it in place.
TEST(ApplicationTest, WithoutLocksASecondGameNeverFindsTheOwnerFileHalfMade)
{
    ASSERT_TRUE(CanTrace()) << "strace, a test package, is not installed";
    const auto noLocks = [](int, int) {
        errno = ENOLCK;
        return -1;
    };
    const TempFolder folder;
    const std::string owner = folder.Path() + "/lumo.owner";
    constexpr int HELD_MICROSECONDS = 2'000'000;
    const std::string command =
        Traced(fmt::format("-o /dev/null -P '{0}' -e trace=openat,link,linkat -e "
                           "inject=openat,link,linkat:delay_exit={1}:when=1",
                           owner, HELD_MICROSECONDS),
               fmt::format("{} '{}' 2>/dev/null", BuiltProgram("lumo-profile-take"), folder.Path()));
    const TakingGame first(command);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!std::filesystem::exists(owner) && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    ASSERT_TRUE(std::filesystem::exists(owner));

    const std::optional<ProfileLock> second = ProfileLock::Take(folder.Path(), noLocks);
    const std::string answer = first.Answer();
    EXPECT_FALSE(second) << "the second game plays beside the first";
    EXPECT_TRUE(answer.starts_with("held ")) << answer;
    const std::string firstGame = answer.substr(std::min<std::size_t>(answer.size(), 5));
    EXPECT_TRUE(Resources::ReadFile(owner).value_or("").starts_with(firstGame + " "))
        << "the file names the game that holds the folder";
}

// Where the system keeps no locks, two games that start together beside the file of a game that has ended never both
// play: taking that file over is as exclusive as making a new one, also when both have read it before either acts.
TEST(ApplicationTest, WithoutLocksTwoGamesBesideAStaleOwnerFileNeverBothPlay)
{
    ASSERT_TRUE(CanTrace()) << "strace, a test package, is not installed";
    const std::string stale = StaleOwner();
    struct Case
    {
        const char* start;
        int pairs;
        bool heldUp;
    };
    const Case cases[] = {{"at once", 100, false}, {"each held up for 0.1 s once it has read the file", 20, true}};
    for (const auto& [start, pairs, heldUp] : cases)
    {
        int wrong = 0;
        for (int pair = 0; pair < pairs; ++pair)
        {
            const TempFolder folder;
            const std::string owner = folder.Path() + "/lumo.owner";
            folder.Write("lumo.owner", stale);
            std::string command = fmt::format("{} '{}' 2>/dev/null", BuiltProgram("lumo-profile-take"), folder.Path());
            if (heldUp)
                command =
                    Traced(fmt::format("-o /dev/null -P '{}' -e trace=openat -e inject=openat:delay_exit=100000:when=1",
                                       owner),
                           command);
            const TakingGame first(command);
            const TakingGame second(command);
            const std::string answers[] = {first.Answer(), second.Answer()};
            const auto held =
                std::ranges::count_if(answers, [](const std::string& answer) { return answer.starts_with("held "); });
            if (held != 1)
                ++wrong;
            for (const std::string& answer : answers)
                if (answer.starts_with("held "))
                    EXPECT_TRUE(Resources::ReadFile(owner).value_or("").starts_with(answer.substr(5) + " "))
                        << start << ": the file names the game that plays";
        }
        EXPECT_EQ(wrong, 0) << start << ": of " << pairs << " pairs, those where not exactly one plays";
    }
}

// Where the system keeps no locks, what a kill leaves of a game's draft of the file, under a process number that comes
// again, as in a sandbox, keeps no later game out: neither a draft that was never linked, nor one that is the file in
// place under a second name. A game that takes the folder removes what others that were killed left.
TEST(ApplicationTest, WithoutLocksADraftThatAKillLeftKeepsNoGameOut)
{
    namespace fs = std::filesystem;
    const auto noLocks = [](int, int) {
        errno = ENOLCK;
        return -1;
    };
    const std::string stale = StaleOwner();
    struct Case
    {
        const char* killed;
        bool linked;
    };
    const Case cases[] = {{"before the link", false}, {"after the link", true}};
    for (const auto& [killed, linked] : cases)
    {
        const TempFolder folder;
        const std::string owner = folder.Path() + "/lumo.owner";
        const std::string draft = fmt::format("{}.{}", owner, getpid());
        folder.Write(fs::path(draft).filename().string(), stale);
        if (linked)
            fs::create_hard_link(draft, owner);
        const std::string other = folder.Write(fmt::format("lumo.owner.{}", stale.substr(0, stale.find(' '))), stale);
        std::optional<ProfileLock> lock = ProfileLock::Take(folder.Path(), noLocks);
        EXPECT_TRUE(lock) << killed;
        EXPECT_FALSE(fs::exists(draft) || fs::exists(other)) << killed;
        EXPECT_FALSE(ProfileLock::Take(folder.Path(), noLocks)) << killed << ": the folder is held";
        lock.reset();
        EXPECT_FALSE(fs::exists(owner)) << killed;
    }
}

// A game started by a service, with neither variable that names the user's data folder, finds it by the account.
TEST(ApplicationTest, WithoutHomeTheProfileIsInTheAccountsHomeFolder)
{
    const pid_t child = fork();
    if (child == 0)
    {
        unsetenv("HOME");
        unsetenv("XDG_DATA_HOME");
        const passwd* account = getpwuid(geteuid());
        const bool found =
            account && Application::ProfileFolder() == std::string(account->pw_dir) + "/.local/share/Lumo";
        // A home that cannot hold the folder is still the player's: the game refuses there, and does not go elsewhere.
        setenv("HOME", "/proc/version", 1);
        Application::SetProfileFolder("");
        const bool kept = Application::ProfileFolder() == "/proc/version/.local/share/Lumo";
        unsetenv("HOME");
        _exit(found && kept ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

// An account without an entry, or whose entry names no home folder that is a place, has nowhere to keep the progress.
TEST(ApplicationTest, AnAccountWithoutAHomeHasNoProfile)
{
    struct Case
    {
        const char* account;
        Application::AccountLookup lookup;
    };
    const Case cases[] = {
        {"without an entry",
         [](uid_t, passwd*, char*, std::size_t, passwd** found) {
             *found = nullptr;
             return 0;
         }},
        {"whose lookup fails",
         [](uid_t, passwd*, char*, std::size_t, passwd** found) {
             *found = nullptr;
             return EIO;
         }},
        {"without a home folder",
         [](uid_t, passwd* entry, char*, std::size_t, passwd** found) {
             *entry = passwd{};
             *found = entry;
             return 0;
         }},
        {"with a home folder that is no place",
         [](uid_t, passwd* entry, char* text, std::size_t, passwd** found) {
             *entry = passwd{};
             entry->pw_dir = std::strcpy(text, "home");
             *found = entry;
             return 0;
         }},
    };
    const pid_t child = fork();
    if (child == 0)
    {
        unsetenv("HOME");
        unsetenv("XDG_DATA_HOME");
        int wrong = 0;
        for (const auto& [account, lookup] : cases)
        {
            Application::SetAccountLookup(lookup);
            Application::SetProfileFolder("");
            if (!Application::ProfileFolder().empty())
            {
                std::fprintf(stderr, "An account %s has the profile %s\n", account,
                             Application::ProfileFolder().c_str());
                ++wrong;
            }
        }
        _exit(wrong);
    }
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
}

} // namespace Lumo
