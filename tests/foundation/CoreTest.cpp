/*
 * Checks the shared base of the game: singletons, text formatting, level mode names, tunables,
 * dates, the play time counter, the network watcher and the sound switches. Most tests call a
 * helper directly and compare its result, while those about behaviour over time create a component
 * and advance the frame loop by frames or seconds. Values shipped with the game are replaced by
 * writing a file before the first read. The sound tests use their own fixture, which collects the
 * name of every clip reported as played.
 */
#include "board/rules/BallType.h"
#include "core/GameConfigures.h"
#include "core/InternetChecker.h"
#include "core/PlayerPrefUtils.h"
#include "core/SoundManager.h"
#include "core/TimeCounter.h"
#include "core/Utils.h"
#include "engine/audio/Audio.h"
#include "engine/core/Time.h"
#include "engine/resources/Resources.h"
#include "engine/scene/FrameLoop.h"
#include "services/Reachability.h"
#include "services/Services.h"
#include "support/ServicesTest.h"
#include "ui/screens/PopupAnimationConfigures.h"

#include <gmock/gmock.h>

#include <set>
#include <variant>

namespace Lumo
{

// Both types stand outside the unnamed namespace, and the object name expected below spells this
// one as Lumo.SceneOnly.
struct SceneOnly : Singleton<SceneOnly>
{
};
struct Lasting : PersistentSingleton<Lasting>
{
};

namespace
{

using Core = ServicesTest;

TEST_F(Core, SingletonsLastForTheirSceneOrForTheRun)
{
    Scenes::Register("Both", [](Object& root) {
        root.AddChild("Scene only").Add<SceneOnly>();
        root.AddChild("Lasting").Add<Lasting>();
    });
    Scenes::Register("Empty", [](Object&) {});
    // Frames are run after the request so that the scene has been exchanged before anything is
    // checked.
    const auto load = [](const char* scene) {
        Scenes::Load(scene);
        RunFrames(2);
    };

    load("Both");
    const Ref<Lasting> first = Lasting::Instance();
    load("Both");
    // The second load brings another Lasting object with it, but the one from the first load is
    // the only one left.
    EXPECT_THAT(Scenes::FindAll<Lasting>(), testing::ElementsAre(first.Get()));
    EXPECT_EQ(SceneOnly::Instance().Owner().Name(), "Scene only");

    load("Empty");
    // This has to be asked before Instance(), which creates the missing singleton on an object of
    // its own. That one, unlike the one placed in a scene, is still there after the next load.
    EXPECT_FALSE(SceneOnly::InstanceExists());
    EXPECT_EQ(SceneOnly::Instance().Owner().Name(), "Lumo.SceneOnly (Singleton)");
    load("Empty");
    EXPECT_TRUE(SceneOnly::InstanceExists());
}

TEST_F(Core, Formatting)
{
    const double now = Utils::GetTimeUTCInSecond();
    // 90061.5 seconds are 86,400 + 3,600 + 60 + 1.5, which gives one of each unit with the half
    // second cut off.
    EXPECT_EQ(Utils::FormatRemainingTime(now, 90061.5), "1D 01h:01m:01s");
    EXPECT_EQ(Utils::FormatRemainingTime(now, 3725), "01h:02m:05s");
    EXPECT_EQ(Utils::FormatRemainingTime(now, 0), "00h:00m:00s");
    // A span of 1 second that began 2 seconds ago is over and gives the short form, whereas
    // exactly nothing left, as in the line above, still gives the long one.
    EXPECT_EQ(Utils::FormatRemainingTime(now - 2, 1), "0s");
    EXPECT_EQ(Utils::FormatNumberInString(5, 3), "005");
    EXPECT_EQ(Utils::FormatNumberInString(1234, 3), "1234");
    EXPECT_EQ(Utils::FormatScore(999), "999");
    EXPECT_EQ(Utils::FormatScore(1234567), "1,234,567");
    // Six digits behind a minus sign are the case in which counting the sign as a digit would put
    // a comma straight after it.
    EXPECT_EQ(Utils::FormatScore(-123456), "-123,456");
    // Android is named by what follows the slash and iOS by what follows the space; a system that
    // is neither gives an empty text.
    EXPECT_EQ(Utils::GetOSVersion("Android OS 9 / API-28"), "android_API-28");
    EXPECT_EQ(Utils::GetOSVersion("iOS 12.1"), "ios_12.1");
    EXPECT_EQ(Utils::GetOSVersion("Mac OS X 14"), "");
}

TEST_F(Core, LevelModesAreNamedExactly)
{
    using enum LevelMode;
    for (const LevelMode mode : {DAILY_QUEST, TREASURE_HUNT, CLIMB_TREE, TOURNAMENT})
    {
        EXPECT_EQ(Utils::GetLevelModeByName(Utils::GetLevelModeName(mode)), mode);
        EXPECT_TRUE(Utils::IsSpecialQuestEvent(Utils::GetLevelModeName(mode)));
    }
    // Numbers outside the four special modes are cast on purpose: whatever they are, the name
    // falls back to normal.
    for (const int number : {0, 5, -1})
        EXPECT_EQ(Utils::GetLevelModeName(LevelMode(number)), "normal") << number;
    // Matching is by exact spelling and case. TOURNAMENT passes the round trip above while
    // "tournament" is read as NORMAL, so the name in use is spelled differently, and documents
    // have to use that one.
    for (const char* name : {"normal", "Daily_Quest", "tournament", ""})
        EXPECT_EQ(Utils::GetLevelModeByName(name), NORMAL) << name;
}

TEST_F(Core, EachRewardLevelGivesOneBoosterBallAndTheRainbowComesFirst)
{
    GameConfigures tunables;
    // With nothing set, level 0 gives the rainbow ball, and -1 is the answer for a level that
    // gives none.
    EXPECT_EQ(tunables.GetRewardedBallTypeByUnlockedLevel(0), int(BallType::BoosterRainbow));
    EXPECT_EQ(tunables.GetRewardedBallTypeByUnlockedLevel(1), -1);

    // Two boosters share level 3 and two share level 7, so each lookup has to choose one: fireball
    // goes before rocket, and rainbow before lighting.
    tunables.FireballRewardLevel = 3;
    tunables.RocketRewardLevel = 3;
    tunables.LightingRewardLevel = 7;
    tunables.RainbowRewardLevel = 7;
    struct Row
    {
        int level;
        BallType given;
    };
    for (const Row row : {Row{3, BallType::BoosterFireball}, {7, BallType::BoosterRainbow}})
    {
        EXPECT_EQ(tunables.GetRewardedBallTypeByUnlockedLevel(row.level), int(row.given)) << row.level;
        EXPECT_TRUE(tunables.CheckIfGotRewardAtLevel(row.level)) << row.level;
    }
    EXPECT_FALSE(tunables.CheckIfGotRewardAtLevel(0));
}

// The shipped documents are read once a run, so every tunable is put out of its range at once.
TEST_F(Core, EveryTunableIsHeldWithinItsRange)
{
    using T = GameConfigures;
    // One tunable. The text is put into the document as it stands, so it can be a bare number or,
    // as for BallSpeed, a number in quotes; held is the limit the value is expected to stop at.
    struct Row
    {
        const char* name;
        // The fields are of two types, so the variant lets one table point to both.
        std::variant<int T::*, float T::*> field;
        const char* written;
        double held;
    };
    // Limits such as 0.05f and 0.1f carry the suffix because the field is a float: widened to
    // double, it equals the float constant and not the double 0.05.
    const Row rows[] = {
        {"WinBallScore", &T::WinBallScore, "-5", 0},
        {"WinBallSpeed", &T::WinBallSpeed, "0", 1},
        {"BasicDotCount", &T::BasicDotCount, "1e308", 200},
        {"UnlockComboLevel", &T::UnlockComboLevel, "-1", 0},
        {"BallSpeed", &T::BallSpeed, "\"1e9\"", 500},
        {"FireballRewardLevel", &T::FireballRewardLevel, "-7", 0},
        {"RainbowRewardLevel", &T::RainbowRewardLevel, "1e12", 100'000},
        {"RocketRewardLevel", &T::RocketRewardLevel, "-1e12", 0},
        {"LightingRewardLevel", &T::LightingRewardLevel, "2e5", 100'000},
        {"DelayAfterEachShootingCleanAmmo", &T::DelayAfterEachShootingCleanAmmo, "-1", 0},
        {"WaitForDroppingDuration", &T::WaitForDroppingDuration, "3600", 5},
        {"ReloadBallDuration", &T::ReloadBallDuration, "0", 0.05f},
        {"ProbabilityColorFactor", &T::ProbabilityColorFactor, "0", 1},
        {"SectionLength", &T::SectionLength, "-1", 0.1f},
        {"DotMovingSpeed", &T::DotMovingSpeed, "1e30", 100},
        {"DelayForBossSpawingBalls", &T::DelayForBossSpawingBalls, "1e300", 10},
        {"DelayForCannonRotateBack", &T::DelayForCannonRotateBack, "-0.5", 0},
        {"CannonRotateDuration", &T::CannonRotateDuration, "99", 10},
    };
    std::string document = "{";
    // The text starts as a single brace, so a size above 1 means that an entry is already there
    // and a comma is needed.
    for (const Row& row : rows)
        document += fmt::format(R"({}"{}": {})", document.size() > 1 ? ", " : "", row.name, row.written);
    data.Write("Config/GameConfigures.json", document + "}");

    data.Write("Config/PopupAnimation.json", R"({"animInTime": 1e30, "animOutTime": -1})");

    // This first read has to come after both files are written, since later calls return what was
    // read here.
    const GameConfigures& tunables = GameConfigures::Shipped();
    for (const Row& row : rows)
        EXPECT_EQ(std::visit([&](auto field) { return double(tunables.*field); }, row.field), row.held) << row.name;
    EXPECT_EQ(PopupAnimationConfigures::Shipped().animInTime, 2);
    EXPECT_EQ(PopupAnimationConfigures::Shipped().animOutTime, 0);
    // One log line is expected for each row, and two more for the popup's times.
    EXPECT_EQ(LogCount("outside"), std::ssize(rows) + 2);
}

TEST_F(Core, DatesHaveOneFormAndCountCalendarDays)
{
    PlayerPrefUtils::SetDate("date", Date::Now());
    EXPECT_EQ(PlayerPrefUtils::GetString("date"), "2027-01-04 12:00:00");
    EXPECT_EQ(PlayerPrefUtils::GetDate("date"), Date{START_TIME});
    // Refused are an empty text, another order of the parts, a day that February lacks, the hour
    // 24, and a pattern with letters for digits.
    for (const char* text :
         {"", "1/4/2027 12:00:00 PM", "2027-02-30 12:00:00", "2027-01-04 24:00:00", "yyyy-MM-dd hh:mm:ss"})
        EXPECT_FALSE(Date::Parse(text)) << text;

    const Date before = *Date::Parse("2026-12-31 23:59:00");
    const Date after = *Date::Parse("2027-01-01 00:01:00");
    // The two moments are only two minutes apart but on either side of midnight, so the difference
    // is one day; swapping them changes the sign.
    EXPECT_EQ(Utils::GetDifferenceDayBetween(before, after), 1);
    EXPECT_EQ(Utils::GetDifferenceDayBetween(after, before), -1);
}

TEST_F(Core, PlayTimeIsCountedOnceAndNotWhilePaused)
{
    auto& counter = Scenes::NewObject("Counter").Add<TimeCounter>();
    RunFrames();
    counter.Start();
    // A second start must not set a second count going: 2.5 seconds would then give more than the
    // 2 whole seconds expected.
    counter.Start();
    RunSeconds(2.5f);
    // Time at scale zero adds nothing, and neither do the seconds after Stop.
    Time::SetScale(0);
    RunSeconds(2);
    Time::SetScale(1);
    counter.Stop();
    RunSeconds(2);
    EXPECT_EQ(counter.timePlayed, 2);
}

TEST_F(Core, TheNetworkIsWatchedForAFewSecondsAfterComingBack)
{
    auto& checker = Scenes::NewObject("Checker").Add<InternetChecker>();
    RunFrames(2);
    // Losing and regaining focus is what starts the watch, and the network goes away in between.
    FrameLoop::SetFocus(false);
    Services::Network().SetOnline(false);
    FrameLoop::SetFocus(true);
    RunSeconds(3);
    Services::Network().SetOnline(true);
    // No frame has run since the network came back, so the checker still holds its earlier
    // finding.
    EXPECT_FALSE(checker.isHasConnection);
    RunSeconds(1.5f);
    EXPECT_TRUE(checker.isHasConnection);
    Services::Network().SetOnline(false);
    // The network is off again, yet the flag stays true: the watch has ended by now, and these ten
    // seconds bring no further check.
    RunSeconds(10);
    EXPECT_TRUE(checker.isHasConnection);
}

// Subscribes in its constructor, so clips are recorded before the body of a test begins. The set
// keeps a name once however often it is played, which makes its size a count of different clips.
class Sound : public ServicesTest
{
protected:
    Sound()
    {
        Audio::OnPlayed().Subscribe(*this, [this](const std::string& name) { played.insert(name); });
    }

    std::set<std::string> played;
};

TEST_F(Sound, TheSwitchesSilenceTheirOwnKindAndAreRemembered)
{
    SoundManager& sound = SoundManager::Instance();
    RunFrames(2);
    EXPECT_EQ(Audio::CurrentMusic(), "Musics/bg_maintheme");
    // Dropped here so that the later check for silence sees just what is played after the
    // switches.
    played.clear();

    sound.SwitchSound();
    sound.PlayWin();
    EXPECT_FALSE(Audio::IsMusicPlaying());
    sound.SwitchMusic();
    sound.PlayInGameMusic();
    EXPECT_THAT(played, testing::IsEmpty());
    sound.SwitchMusic();
    // What comes up when music is switched on again is an in-game theme, as asked for while it was
    // off, and not the main theme from the start.
    EXPECT_THAT(Audio::CurrentMusic(), testing::AnyOf("Musics/bg_beachtheme", "Musics/bg_bunnytheme"));

    Restart();
    EXPECT_FALSE(SoundManager::Instance().IsSoundOn());
    EXPECT_TRUE(SoundManager::Instance().IsMusicOn());
}

TEST_F(Sound, EveryClipThatCanBePlayedShips)
{
    using S = SoundManager;
    S& sound = S::Instance();
    // Some methods choose among several clips, as the two in-game themes above show, so one call
    // would not reach them all. The repetition makes it very likely that each variant is heard.
    for (int round = 0; round < 50; ++round)
    {
        for (const auto play : {&S::PlayHomeMusic,
                                &S::PlayInGameMusic,
                                &S::PlayButtonPressed,
                                &S::PlayPopupIn,
                                &S::PlayPopupOut,
                                &S::PlayReadyGo,
                                &S::PlayMissionStart,
                                &S::PlayOutOfMove,
                                &S::PlayFailed,
                                &S::PlayWin,
                                &S::PlayHighScore,
                                &S::PlayFireworks,
                                &S::PlayBallShoot,
                                &S::PlayBallSwitch,
                                &S::PlayBallJoin,
                                &S::PlayBallFall,
                                &S::PlayBallPopping,
                                &S::PlayBallClearPopping,
                                &S::PlayIceBreak,
                                &S::PlayGotComboUp,
                                &S::PlayGotComboRewarded,
                                &S::PlayLostCombo,
                                &S::PlayBoosterFire,
                                &S::PlayBoosterLighting,
                                &S::PlayBoosterFirecracker})
            (sound.*play)();
        // The star methods take a number, so they cannot share the list of plain calls. The rounds
        // go far past any real count of stars, and those numbers too must lead to a clip that
        // ships.
        sound.PlayWinStar(round);
        sound.PlayInGameStar(round);
    }
    // There are 27 methods in a round, so more than 40 names can be reached only through variants.
    // The bound also keeps the loop below from passing on a nearly empty set.
    EXPECT_GT(played.size(), 40u);
    for (const std::string& name : played)
        EXPECT_TRUE(Resources::Locate(name, ".ogg")) << name;
}

} // namespace
} // namespace Lumo
