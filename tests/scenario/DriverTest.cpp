/*
 * Runs the built driver program through a shell pipe and judges it by its exit status and its
 * output, then sends further commands to the fixture's own player within the test process. Two
 * piped runs share no memory, so what the second run knows of the first comes through the profile
 * folder named in the options.
 */
#include "scenario/ScenarioTest.h"
#include "shell/Programs.h"
#include "support/Snapshot.h"

namespace Lumo
{
namespace
{

class DriverTest : public ScenarioTest
{
protected:
    static ProgramResult Drive(std::string_view script, std::string_view options = {})
    {
        // The script stands between single quotes in the shell line, so it must not hold an
        // apostrophe; double quotes and newlines pass through, and each newline starts another
        // command.
        return RunShell(fmt::format("echo '{}' | {} {}", script, BuiltProgram("lumo-drive"), options));
    }
};

TEST_F(DriverTest, AnswersEveryLineAndKeepsTheProfileBetweenRuns)
{
    const std::string inProfile = fmt::format("--profile '{}'", profile.Path());
    EXPECT_EQ(Drive(R"(set {"gold": 7, "name": "Lumo", "volume": 0.5})", inProfile).status, 0);

    const auto [status, output] = Drive("dance\nget", inProfile);
    EXPECT_EQ(status, 1);
    // The first output line answers "dance" and the rest answers "get", so one refused line sets
    // the status to 1 without stopping the lines after it.
    const std::size_t lineEnd = output.find('\n');
    EXPECT_FALSE(Json::Parse(output.substr(0, lineEnd))["ok"].Bool(true));
    EXPECT_EQ(Json::Parse(output.substr(lineEnd))["settings"], Json::Parse(R"({"gold":7,"name":"Lumo","volume":0.5})"));
}

TEST_F(DriverTest, RefusesWhatItCannotDoAndGoesOn)
{
    for (const char* line : {"wait", "wait soon", "wait nan", "tap 1", "focus maybe", "set 3", "set {", "level 1 9",
                             "press Nothing", "until text Never", "scene Nowhere", "screenshot /nowhere/shot.png"})
        EXPECT_FALSE(Player().Execute(line)["ok"].Bool(true)) << line;
    Do("until scene Home");
}

TEST_F(DriverTest, AScreenshotHasTheChosenSize)
{
    options.size = {768, 1024};
    Do("until scene Home");
    Do("screenshot " + profile.Path() + "/shot.png");
    const Snapshot shot = Snapshot::FromPng(profile.Path() + "/shot.png");
    EXPECT_EQ(Vec2(shot.width, shot.height), options.size);
    // Both points lie on the middle column, 384 of 768, so a picture of one flat colour fails
    // here.
    EXPECT_NE(shot.At(384, 100), shot.At(384, 900));
}

TEST_F(DriverTest, TheSameSeedAndTouchesGiveTheSameGame)
{
    constexpr const char* SCRIPT = "level 1\nmonkey 60\nstate\nevents\nget";
    const ProgramResult first = Drive(SCRIPT, "--seed 5");
    EXPECT_EQ(first.status, 0) << first.output;
    EXPECT_EQ(Drive(SCRIPT, "--seed 5").output, first.output);
    // Without another seed giving another output, the equality above would also hold for a program
    // that ignores the seed.
    EXPECT_NE(Drive(SCRIPT, "--seed 6").output, first.output);
}

} // namespace
} // namespace Lumo
