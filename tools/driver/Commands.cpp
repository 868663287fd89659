/*
 * Carries out one line of text on a Driver and writes what it yields into a JSON answer.
 * RunCommand takes the first word, looks it up in a table and calls the function found there,
 * which reads its arguments from the same Words. Reading uses the words up, so the order of the
 * reads is the syntax of the command. Unknown commands and bad arguments are reported by throwing.
 */
#include "driver/Commands.h"

#include "driver/Driver.h"
#include "driver/Monkey.h"
#include "driver/Shortcuts.h"
#include "driver/Sight.h"
#include "driver/Words.h"
#include "driver/bot/Bot.h"
#include "engine/core/Clock.h"
#include "engine/platform/Input.h"
#include "engine/scene/Scenes.h"
#include "services/Reachability.h"
#include "services/Services.h"
#include "services/settings/SettingsStore.h"

#include <fmt/core.h>

#include <cmath>

namespace Lumo
{
namespace
{

/// One command being carried out.
struct Call
{
    // The driver and the answer are borrowed from RunCommand's caller, so a Call must not outlive
    // the line it serves.
    Driver& driver;
    Words words;
    Json& answer;
};

// The order of the tests matters: 3 is caught as an integer before the test for numbers in
// general, while 2.5 becomes a float. true becomes 1, and a list or an object is kept as its JSON
// text.
SettingValue ToSetting(const Json& value)
{
    if (value.IsText())
        return value.Text();
    if (value.IsBool())
        return int(value.Bool());
    if (value.IsInteger())
        return value.Int();
    if (value.IsNumber())
        return value.Float();
    return value.Dump();
}

void SetSettings(Call& call)
{
    // Takes the whole rest of the line, so the JSON may contain spaces. `set {"music": true,
    // "name": null}` stores 1 under "music" and deletes "name".
    const Json values = Json::Parse(call.words.Rest());
    if (!values.IsObject())
        throw DriverError("set takes a JSON object");
    for (const auto& [key, value] : values.Members())
    {
        if (value.IsNull())
            Services::Settings().Delete(key);
        else
            Services::Settings().Set(key, ToSetting(value));
    }
    Services::Settings().Flush();
}

void GetSettings(Call& call)
{
    Json settings = Json::NewObject();
    // A setting holds one of several types, and the visitor wraps whichever it is. What `set` was
    // given as true is held as an integer by then.
    for (const auto& [key, value] : Services::Settings().All())
        settings.Set(key, std::visit([](const auto& held) { return Json(held); }, value));
    call.answer.Set("settings", settings);
}

void Until(Call& call)
{
    const std::string kind = call.words.Word();
    // Waits until the condition holds and the screen has settled, in the same check. For `until
    // popup Quit Popup` the kind is "popup" and the name is the rest, "Quit Popup"; both go into
    // the message if the wait is given up.
    const auto await = [&](bool (*holds)(std::string_view)) {
        const std::string name = call.words.Rest();
        call.driver.Until(fmt::format("the {} \"{}\"", kind, name), [&] { return holds(name) && Sight::IsSettled(); });
    };
    if (kind == "scene")
        await(Scenes::IsLoaded);
    else if (kind == "popup")
        await([](std::string_view name) { return Sight::Popup() == name; });
    else if (kind == "text")
        await(Sight::Shows);
    else if (kind == "aiming")
        call.driver.Until("the aim", [] { return Bot::IsAiming() && Sight::IsSettled() && Sight::Popup().empty(); });
    else
        throw DriverError(fmt::format("Cannot wait for \"{}\"", kind));
}

void OpenLevel(Call& call)
{
    const int number = call.words.Integer();
    // The mode and the prefix may be left out, but only from the end: `level 12` means mode 0 and
    // no prefix, and a prefix needs a mode before it.
    const int mode = call.words.IsEmpty() ? 0 : call.words.Integer();
    // Checked before the cast to LevelMode. TOURNAMENT serves as the highest mode, so one added
    // after it would be refused here.
    if (mode < 0 || mode > int(LevelMode::TOURNAMENT))
        throw DriverError(fmt::format("There is no mode {}", mode));
    Shortcuts::OpenLevel(call.driver, number, LevelMode(mode), call.words.IsEmpty() ? "" : call.words.Rest());
}

void Type(Call& call)
{
    Input::Type(call.words.Rest());
    // Runs a frame, so that the game can take in the text before the answer goes out.
    call.driver.Step();
}

void Resize(Call& call)
{
    // Read in two statements, because the order in which one call's arguments are evaluated is not
    // fixed, and the width comes first in the line.
    const double width = call.words.Number();
    const double height = call.words.Number();
    if (width < 1 || height < 1)
        throw DriverError(fmt::format("A window cannot be {}x{}", width, height));
    call.driver.Resize({float(width), float(height)});
}

void ReportEvents(Call& call)
{
    for (const auto& [key, list] : call.driver.TakeEvents().Members())
        call.answer.Set(key, list);
}

/// `aim-error DEGREES second-best CHANCE`, either or both, for a person.
void Autoplay(Call& call)
{
    // Keeps its defaults for whatever the line does not mention; a bare `autoplay` plays with them
    // all.
    Bot::Person person;
    Json player = Json::NewObject();
    while (!call.words.IsEmpty())
    {
        const std::string word = call.words.Word();
        const double value = call.words.Number();
        // A known word with a value out of range ends in the same error as an unknown word, before
        // the game is played.
        if (word == "aim-error" && value >= 0 && value <= 90)
            person.aimError = float(value);
        else if (word == "second-best" && value >= 0 && value <= 1)
            person.secondBest = float(value);
        else
            throw DriverError(fmt::format(
                "autoplay takes aim-error from 0 to 90 and second-best from 0 to 1, not {} {}", word, value));
        // Whole values are reported as integers: 5 stays 5 instead of turning into a
        // floating-point number, while 2.5 is kept as it is.
        player.Set(word, value == std::trunc(value) ? Json(int(value)) : Json(value));
    }

    const Bot::Outcome outcome = Bot::Autoplay(call.driver, person);
    // "player" appears in the answer only if the line named at least one option.
    if (!player.Members().empty())
        call.answer.Set("player", player);
    call.answer.Set("result", outcome.won ? "win" : "lose")
        .Set("fired", outcome.shotsFired)
        .Set("shots", outcome.shotsLeft)
        .Set("score", outcome.score)
        .Set("collected", outcome.collected);
}

struct Command
{
    std::string_view name;
    // A plain function pointer, so the lambdas in the table cannot capture anything; what a
    // command needs reaches it through the Call.
    void (*run)(Call&);
};

// The first row with a matching name wins, so names must be unique. The order of the rows has no
// other effect.
constexpr Command COMMANDS[] = {
    {"set", SetSettings},
    {"get", GetSettings},
    {"wait", [](Call& call) { call.driver.Wait(call.words.Number()); }},
    {"until", Until},
    {"tap", [](Call& call) { call.driver.Tap(call.words.Point()); }},
    {"down", [](Call& call) { call.driver.FingerDown(call.words.Point()); }},
    {"move", [](Call& call) { call.driver.FingerMove(call.words.Point()); }},
    {"up", [](Call& call) { call.driver.FingerUp(); }},
    {"press", [](Call& call) { call.driver.Press(call.words.Rest()); }},
    {"shoot", [](Call& call) { Bot::Shoot(call.driver, float(call.words.Number())); }},
    {"type", Type},
    {"back", [](Call& call) { call.driver.Back(); }},
    {"focus", [](Call& call) { call.driver.SetFocus(call.words.Switch()); }},
    {"online", [](Call& call) { Services::Network().SetOnline(call.words.Switch()); }},
    {"clock", [](Call& call) { Clock::Jump(call.words.Number()); }},
    {"size", Resize},
    {"autoplay", Autoplay},
    {"scene", [](Call& call) { Shortcuts::OpenScene(call.driver, call.words.Rest()); }},
    {"level", OpenLevel},
    {"monkey", [](Call& call) { RunMonkey(call.driver, call.words.Number()); }},
    {"state", [](Call& call) { Sight::Describe(call.answer); }},
    {"events", ReportEvents},
    {"screenshot", [](Call& call) { call.driver.SaveScreenshot(call.words.Rest()); }},
};

} // namespace

void RunCommand(Driver& driver, std::string_view line, Json& answer)
{
    Call call{driver, Words(line), answer};
    const std::string name = call.words.Word();
    // The name has to match exactly, including its case.
    const auto command = std::ranges::find(COMMANDS, name, &Command::name);
    if (command == std::end(COMMANDS))
        throw DriverError(fmt::format("There is no command \"{}\"", name));
    command->run(call);
}

} // namespace Lumo
