// Takes a profile folder as a game does where the system keeps no locks, says whether it holds it, and holds it until
// its input ends: for the tests that start a second game while the first is still taking the folder.
//
//     lumo-profile-take FOLDER
//
// Prints "held" and its process number, or "refused".

#include "engine/platform/ProfileLock.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <optional>

int main(int count, char** arguments)
{
    using namespace Lumo;
    if (count != 2)
        return EXIT_FAILURE;
    const auto noLocks = [](int, int) {
        errno = ENOLCK;
        return -1;
    };
    const std::optional<ProfileLock> lock = ProfileLock::Take(arguments[1], noLocks);
    if (lock)
        std::printf("held %d\n", int(getpid()));
    else
        std::printf("refused\n");
    std::fflush(stdout);
    for (char byte = 0; read(STDIN_FILENO, &byte, 1) > 0;)
        continue;
    return EXIT_SUCCESS;
}
