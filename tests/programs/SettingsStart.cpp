// Opens the stored settings of a profile folder as a start of the game does, and closes them: a repair of a damaged
// store runs to its end here, for the tests that kill it at each call it makes. Ends with 1 if something is still owed.
//
//     lumo-settings-start FOLDER [normal|full [killed]]
//     lumo-settings-start FOLDER forget KEY...
//
// With a durability, it also adds a coin and writes that with it; with `killed`, it then ends at once, as a kill right
// after the write answered would end it, without closing the settings. With `forget`, it deletes those keys, as the
// game deletes what it has paid out, and writes that.

#include "services/settings/SettingsDatabase.h"
#include "services/settings/SettingsStore.h"

#include <unistd.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

int main(int count, char** arguments)
{
    using namespace Lumo;
    const bool forgets = count >= 3 && std::string_view(arguments[2]) == "forget";
    const bool killed = count == 4 && std::string_view(arguments[3]) == "killed";
    if (count < 2 || (count > 3 && !forgets && !killed))
        return EXIT_FAILURE + 1;
    SettingsStore store(std::make_unique<SettingsDatabase>(std::string(arguments[1]) + "/settings.db"));
    if (forgets)
    {
        for (int key = 3; key < count; ++key)
            store.Delete(arguments[key]);
        store.Flush();
    }
    else if (count >= 3)
    {
        const int* gold = store.Find<int>("gold");
        store.Set("gold", gold ? *gold + 1 : 1);
        store.Flush(std::string_view(arguments[2]) == "full" ? Durability::Full : Durability::Normal);
        if (killed)
            _exit(store.IsBehind() ? EXIT_FAILURE : EXIT_SUCCESS);
    }
    return store.IsBehind() ? EXIT_FAILURE : EXIT_SUCCESS;
}
