// Opens the stored settings of a profile folder as a start of the game does, and closes them: a repair of a damaged
// store runs to its end here, for the tests that kill it at each call it makes. Ends with 1 if something is still owed.

#include "services/settings/SettingsDatabase.h"
#include "services/settings/SettingsStore.h"

#include <cstdlib>
#include <memory>
#include <string>

int main(int count, char** arguments)
{
    if (count != 2)
        return EXIT_FAILURE + 1;
    const Lumo::SettingsStore store(
        std::make_unique<Lumo::SettingsDatabase>(std::string(arguments[1]) + "/settings.db"));
    return store.IsBehind() ? EXIT_FAILURE : EXIT_SUCCESS;
}
