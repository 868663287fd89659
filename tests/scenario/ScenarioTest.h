#pragma once

#include "driver/Driver.h"
#include "shell/Programs.h"
#include "shell/TempFolder.h"
#include "support/EngineTest.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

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
    /// Another game of this build, in a process of its own, played by the lines of `script`. The output is its
    /// answers; its log goes where the options send it.
    static ProgramResult Drive(std::string_view script, std::string_view options = {});

    /// Whether a visible text contains `part`, as "until text" waits for.
    static bool Shows(std::string_view part);
    /// Whether a visible text is `text`, whole.
    static bool ShowsExactly(std::string_view text);
    /// Whether a button of that name can be tapped.
    static bool Offers(std::string_view buttonName);
    /// The name of the popup in front, as "until popup" knows it; empty when there is none.
    static std::string Popup();
    /// Presses a button, and waits until that popup is on show.
    void OpenPopup(std::string_view button, std::string_view popup);

    /// The parameters of each analytics event of that name since the game started.
    std::vector<Json> Sent(std::string_view eventName);
    /// The names of the sounds played since the game started.
    std::vector<std::string> Played();

    TempFolder profile;
    /// Searched before the shipped data.
    TempFolder data;
    DriverOptions options{.profile = profile.Path(), .data = data.Path()};

private:
    /// Moves what the game has reported since the last time into `m_Events` and `m_Sounds`.
    void Collect();

    std::optional<Driver> m_Driver;
    std::vector<Json> m_Events;
    std::vector<std::string> m_Sounds;
};

} // namespace Lumo
