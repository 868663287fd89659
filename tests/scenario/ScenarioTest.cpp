/*
 * Runs the game inside the test process through one `Driver`, made on first use, and turns its
 * answers into values that tests can check. Commands go through `Do`, which throws on failure,
 * while what is on screen is read directly.
 */
#include "scenario/ScenarioTest.h"

#include "driver/Sight.h"
#include "engine/ui/UiSurvey.h"

#include <algorithm>

namespace Lumo
{

// After `Quit` this would build a second driver, so nothing that calls it may follow.
Driver& ScenarioTest::Player()
{
    return m_Driver ? *m_Driver : m_Driver.emplace(options);
}

ProgramResult ScenarioTest::Drive(std::string_view script, std::string_view options)
{
    // The script stands in single quotes for the shell, so it can hold the double quotes of JSON
    // but no single quote.
    return RunShell(fmt::format("echo '{}' | {} {}", script, BuiltProgram("lumo-drive"), options));
}

Json ScenarioTest::Do(std::string_view command)
{
    const Json answer = Player().Execute(command);
    // The state is fetched with `Execute`, as calling `Do` here could fail in turn and recurse.
    if (!answer["ok"].Bool())
        throw DriverError(fmt::format("{}: {}\n{}", command, answer["error"].Text(), Player().Execute("state").Dump()));
    return answer;
}

bool ScenarioTest::Shows(std::string_view part)
{
    return Sight::Shows(part);
}

bool ScenarioTest::ShowsExactly(std::string_view text)
{
    const std::vector<std::string> texts = UiSurvey::Texts();
    return std::ranges::find(texts, text) != texts.end();
}

bool ScenarioTest::Offers(std::string_view buttonName)
{
    return std::ranges::any_of(UiSurvey::Buttons(), [&](const auto& button) { return button.name == buttonName; });
}

std::string ScenarioTest::Popup()
{
    return Sight::Popup();
}

void ScenarioTest::OpenPopup(std::string_view button, std::string_view popup)
{
    Do(fmt::format("press {}", button));
    Do(fmt::format("until popup {}", popup));
}

std::vector<Json> ScenarioTest::Sent(std::string_view eventName)
{
    Collect();
    std::vector<Json> matches;
    for (const Json& event : m_Events)
        if (event["name"].Text() == eventName)
            matches.push_back(event["params"]);
    return matches;
}

std::vector<std::string> ScenarioTest::Played()
{
    Collect();
    return m_Sounds;
}

// One answer carries both events and sounds, so both are stored whichever the caller wants. A test
// that runs `events` itself takes them away from `Sent` and `Played`.
void ScenarioTest::Collect()
{
    const Json reported = Do("events");
    std::ranges::copy(reported["events"].Items(), std::back_inserter(m_Events));
    for (const Json& sound : reported["sounds"].Items())
        m_Sounds.push_back(sound.Text());
}

} // namespace Lumo
