/*
 * Lets the monkey roam the whole game from several starting points, from a new player to one far
 * on, with the network on, off or changing. After each bout of the watch, Meddle may win a level,
 * move the clock or switch the network, until the time is up or something fails.
 */
#include "driver/Sight.h"
#include "driver/bot/Bot.h"
#include "engine/core/Clock.h"
#include "monkey/MonkeyWatch.h"
#include "scenario/ScenarioTest.h"

namespace Lumo
{
namespace
{

// After each bout.
constexpr float CHANCE_OF_THE_BOT = 0.15f;
constexpr float CHANCE_OF_A_BREAK = 0.004f;
constexpr float CHANCE_OF_NETWORK_CHANGE = 0.01f;

// Breaks are drawn evenly from zero up, so about one in three lasts longer than a day.
constexpr float LONGEST_BREAK_SECONDS = 36 * 3600;

struct Profile
{
    const char* name;
    int levelsWon;
    int gold;
    enum
    {
        Online,
        Offline,
        Patchy
    } network;
};

constexpr Profile PROFILES[] = {
    {"New", 0, 0, Profile::Online},          {"AmongTheFirstEvents", 34, 40, Profile::Patchy},
    {"MidGame", 189, 2000, Profile::Online}, {"OnTheLastLevel", 619, 100, Profile::Patchy},
    {"Offline", 47, 10, Profile::Offline},
};

class MonkeyRoams : public ScenarioTest, public testing::WithParamInterface<Profile>
{
protected:
    /// What a monkey would not bring about by itself: wins, days that pass and a network that comes and goes.
    void Meddle()
    {
        Random& dice = Player().Dice();
        // The bot steps in only when a shot can be aimed and no popup is open.
        if (dice.Chance(CHANCE_OF_THE_BOT) && Bot::IsAiming() && Sight::IsSettled() && Popup().empty())
            Do("autoplay");
        if (dice.Chance(CHANCE_OF_A_BREAK))
            Clock::Jump(dice.Float(0, LONGEST_BREAK_SECONDS));
        // The draw ignores the present state, so it may change nothing; it favours being online.
        if (GetParam().network == Profile::Patchy && dice.Chance(CHANCE_OF_NETWORK_CHANGE))
            Do(dice.Chance(0.7f) ? "online on" : "online off");
    }
};

TEST_P(MonkeyRoams, AndBreaksNothing)
{
    const Profile& start = GetParam();
    options.seed = MonkeyWatch::Seed();
    options.offline = start.network == Profile::Offline;
    // A new player skips this, and so starts with none of these keys set.
    if (start.levelsWon > 0)
        Do(fmt::format(R"(set {{"SAVE_HIGHEST_LEVEL": {}, "gold": {}, "SAVE_FIRST_TIME_CLICK_PLAY": 1}})",
                       start.levelsWon, start.gold));

    MonkeyWatch watch(Player());
    while (!watch.IsOver())
    {
        watch.Bout();
        Meddle();
    }
}

// The profile's name becomes part of the test's name, so it must be unique and hold only letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(, MonkeyRoams, testing::ValuesIn(PROFILES), [](const auto& info) { return info.param.name; });

} // namespace
} // namespace Lumo
