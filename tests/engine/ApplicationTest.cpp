#include "engine/platform/Application.h"
#include "engine/platform/ProfileLock.h"
#include "shell/TempFolder.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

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

} // namespace Lumo
