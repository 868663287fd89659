#pragma once

#include "driver/Driver.h"
#include "support/EngineTest.h"
#include "support/TempFolder.h"

#include <optional>

namespace Lumo
{

/// Plays the real game from a fresh profile, in the words of docs/driver.md.
///
///     Do("level 1");
///     EXPECT_EQ(Do("autoplay")["result"].Text(), "win");
class ScenarioTest : public EngineTest
{
protected:
    /// Gives the answer. A command that fails ends the test, and shows what was on the screen.
    Json Do(std::string_view command);
    Json State() { return Do("state"); }
    Json Setting(std::string_view key) { return Do("get")["settings"][key]; }
    /// The game starts when it is first needed; until then `options` can be changed.
    Driver& Player();
    /// As a player would. This process cannot start the game again.
    void Quit() { m_Driver.reset(); }

    TempFolder profile;
    /// Searched before `data`.
    TempFolder data;
    DriverOptions options{.profile = profile.Path(), .data = data.Path()};

private:
    std::optional<Driver> m_Driver;
};

} // namespace Lumo
