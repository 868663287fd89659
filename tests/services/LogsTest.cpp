/*
 * Checks the two logs by reading back the files they leave in the test's profile folder, and
 * checks a start that has no folder to use. Calls go through the static accessors of Services, so
 * the tests hold no log object of their own.
 */
#include "engine/resources/Json.h"
#include "engine/resources/Resources.h"
#include "services/Services.h"
#include "services/analytics/AnalyticsService.h"
#include "services/analytics/BoundedLog.h"
#include "services/analytics/CrashLog.h"
#include "services/settings/SettingsStore.h"
#include "support/ServicesTest.h"

#include <filesystem>

namespace Lumo
{
namespace
{

using Logs = ServicesTest;

TEST_F(Logs, AnEventIsALineOfJsonBesideTheSettings)
{
    Services::Analytics().LogEvent({"back", {{"level", 3}, {"screen", "a \"quoted\"\nname"}}});
    // Inside the raw string, \n is a backslash and an n: the line break in the value stays
    // escaped, so the event keeps to one line, and only the last "\n" ends it.
    EXPECT_EQ(Resources::ReadFile(profile.Path() + "/analytics.log"),
              R"({"name":"back","params":{"level":3,"screen":"a \"quoted\"\nname"},"time":1799064000})"
              "\n");
}

TEST_F(Logs, TheCrashLogStaysWithinItsBoundAndKeepsTheLatest)
{
    // 300 texts of 10,000 characters offer 3,000,000 bytes in all.
    for (int i = 0; i < 300; ++i)
        Services::Crashes().Write(std::string(10'000, 'x'));
    // Written last, so it must end crash.log even after older text has been dropped.
    Services::Crashes().SetCustomKey("current_screen", "map");

    std::uintmax_t bytes = 0;
    // Counts by prefix, so a second file named crash-something counts towards the bound of two
    // full files too.
    for (const auto& file : std::filesystem::directory_iterator(profile.Path()))
        bytes += file.path().filename().string().starts_with("crash") ? file.file_size() : 0;
    EXPECT_LE(bytes, 2 * BoundedLog::MAX_FILE_BYTES);
    EXPECT_TRUE(Resources::ReadFile(profile.Path() + "/crash.log")->ends_with("[current_screen = map]\n"));
}

// With no folder, no lock tells this game from another that might play the same profile: it says why, and does not
// start.
TEST_F(Logs, WithoutAProfileFolderTheGameSaysWhyAndDoesNotStart)
{
    // The parent in this path is an empty regular file, so making a folder beneath it fails
    // whatever the user's rights.
    EXPECT_FALSE(Services::Start(profile.Write("a file", "") + "/profile"));
    EXPECT_FALSE(Services::HaveProfile());
    EXPECT_NE(Services::ProfileFailure().find("Cannot open the profile folder"), std::string::npos);
    EXPECT_EQ(Services::ProfileProblem(), "A file stands where the folder for your progress belongs.");
    EXPECT_EQ(LogCount("Cannot make the profile folder"), 1);
    EXPECT_EQ(LogCount("it does not start"), 1);
}

} // namespace
} // namespace Lumo
