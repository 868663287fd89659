/*
 * Plays the game over several simulated days, each in a child process, and checks which scenes and
 * popups turned up on the way. Within a day, Proceed looks at the game about once a second and
 * lets Act choose one action, until the goal it was given is met. Act also notes what it sees in a
 * diary inside the profile, which is how the parent process learns of it after the children have
 * gone. The days have to run in order, since each goes on from the progress that the one before
 * has saved.
 */
#include "core/Const.h"
#include "core/SceneNames.h"
#include "driver/Sight.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "level/GameManager.h"
#include "map/terrain/DraggableMap.h"
#include "scenario/ScenarioTest.h"

#include <fmt/ranges.h>

#include <fstream>
#include <set>

namespace Lumo
{
namespace
{

constexpr double DAY = 24 * 60 * 60;

/// A newcomer with nothing but a finger, who takes what is given, declines what is sold and tries again after a loss.
class PlaysForDays : public ScenarioTest
{
protected:
    /// Starts the game in a process of its own, so that only the profile lives on from one day to the next.
    void OnDay(int day, const std::function<void()>& play)
    {
        // Days count from the default clock and not from the last call, so day 6 after day 2
        // leaves a gap of four days. It starts 6 * 86400 = 518400 seconds after day 0.
        options.utcSeconds = DriverOptions().utcSeconds + day * DAY;
        options.seed = day + 1;
        ASSERT_EXIT(PlayAndQuit(play), testing::ExitedWithCode(0), "") << "on day " << day;
    }

    void PlayUpTo(int level)
    {
        // The level has to be met exactly. One that is already passed would keep Proceed going
        // until it gives up.
        Proceed([&] { return Setting("SAVE_HIGHEST_LEVEL").Int() == level; });
        RestOnTheMap();
    }

    void BuyFromTheShop()
    {
        const int goldBefore = Setting("gold").Int();
        OpenPopup("Buy Coins", "IAP Shop Popup");
        Do("press Price");
        Do("until text Cancel");
        Do("wait 1");
        Do("press Buy");
        RestOnTheMap();
        if (Setting("gold").Int() <= goldBefore)
            throw DriverError("The purchase brought no coins");
    }

    void WinOnTheSideMap()
    {
        OpenPopup("Tournament", Const::POPUP_DUNGEON_EVENT);
        Do("press Play");
        // A loss on the way does not end this, because Act presses Retry and the wait goes on
        // until a win brings up the final scene.
        Proceed([&] { return Scenes::ActiveName() == SceneNames::GAME_COMPLETE; });
        Proceed([&] { return Scenes::ActiveName() == SceneNames::DUNGEON; });
    }

    /// The scenes and popups that were seen on any day.
    std::set<std::string> Seen() const
    {
        std::set<std::string> seen;
        std::ifstream diary(DiaryFile());
        for (std::string line; std::getline(diary, line);)
            seen.insert(line);
        return seen;
    }

private:
    std::string DiaryFile() const { return profile.Path() + "/diary.txt"; }

    [[noreturn]] void PlayAndQuit(const std::function<void()>& play)
    {
        try
        {
            play();
        }
        catch (const DriverError& error)
        {
            fmt::print(stderr, "{}\n", error.what());
            std::exit(EXIT_FAILURE);
        }
        // Quitting comes before the count, so that errors logged on the way out fail the day too.
        Quit();
        std::exit(LogCount("Unhandled") + LogCount("is missing") == 0 ? EXIT_SUCCESS : EXIT_FAILURE);
    }

    void Proceed(const std::function<bool()>& hasArrived)
    {
        constexpr int MAX_ACTIONS = 1500;
        for (int actions = 0; !hasArrived(); ++actions)
        {
            // The goal is tested once more after the last wait, before this gives up. Seconds in
            // which nothing could be pressed count as well.
            if (actions == MAX_ACTIONS)
                throw DriverError("Stuck at " + State().Dump());
            if (Sight::IsSettled())
                Act(State());
            Do("wait 1");
        }
    }

    /// Sees every popup out, without starting another level.
    void RestOnTheMap()
    {
        constexpr int QUIET_SECONDS = 4;
        int quiet = 0;
        m_Resting = true;
        Proceed([&] {
            // Any popup or other scene sets the count back to 0, so five looks in a row must find
            // the bare map.
            quiet = Scenes::ActiveName() == SceneNames::MAP && Popup().empty() ? quiet + 1 : 0;
            return quiet > QUIET_SECONDS;
        });
        m_Resting = false;
    }

    void Act(const Json& state)
    {
        const std::string popup = state["popup"].Text();
        // The stream is a temporary that closes at the end of the statement, so the entry is on
        // disk before the action that follows, even if that one fails.
        std::ofstream(DiaryFile(), std::ios::app) << state["scene"].Text() << '\n' << popup << '\n';

        // The order of the cases matters: an ad covers whatever is below it, and a level in play
        // is left to autoplay whatever popup is named.
        if (Shows("Simulated ad"))
            PressAny(state, {"Skip", "Close"});
        else if (GameManager::s_Instance && GameManager::s_Instance->State() == GameState::Playing)
            Do("autoplay");
        else if (popup == Const::POPUP_LOSE || (popup == Const::POPUP_LEVEL_SELECT && !m_Resting))
            PressAny(state, {"Play", "Retry", "OK"});
        else if (!popup.empty())
        {
            if (!PressAny(state, {"Claim", "Collect", "Continue", "OK"}))
                Do("back");
        }
        else if (const DraggableMap* map = Scenes::Find<DraggableMap>(); map && map->canMoveMap && !m_Resting)
            Player().Tap(Camera::WorldToScreen(Scenes::FindByName("Avatar")->Position()));
        else
            PressAny(state, {"Play", "Skip", "Next"});
    }

    bool PressAny(const Json& state, std::initializer_list<std::string_view> labels)
    {
        // Labels are the outer loop, so their order is the preference: with both OK and Play on
        // show, Play wins wherever it stands among the buttons.
        for (const std::string_view label : labels)
            for (const Json& button : state["buttons"].Items())
                if (button["label"].Text() == label)
                {
                    Do(fmt::format("tap {} {}", button["x"].Int(), button["y"].Int()));
                    return true;
                }
        return false;
    }

    bool m_Resting = false;
};

TEST_F(PlaysForDays, ThroughTheFirstFortyLevels)
{
    OnDay(0, [this] { PlayUpTo(9); });
    OnDay(1, [this] {
        PlayUpTo(20);
        BuyFromTheShop();
    });
    OnDay(2, [this] { PlayUpTo(30); });
    OnDay(6, [this] {
        PlayUpTo(36);
        WinOnTheSideMap();
    });
    OnDay(7, [this] { PlayUpTo(40); });

    const std::set<std::string> seen = Seen();
    for (const char* name :
         {SceneNames::STORY, SceneNames::DUNGEON, Const::POPUP_DAILY_REWARDS, Const::POPUP_QUEST_REWARD_EVENT,
          Const::POPUP_END_EVENT, Const::POPUP_STREAK, Const::POPUP_PIGGY_BANK_ANNOUNCEMENT,
          Const::POPUP_MONEY_TREE_ANNOUNCEMENT, Const::POPUP_PURCHASED_COIN})
        EXPECT_TRUE(seen.contains(name)) << name << " is not among " << fmt::format("{}", seen);
}

} // namespace
} // namespace Lumo
