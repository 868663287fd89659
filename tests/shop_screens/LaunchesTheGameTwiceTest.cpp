/*
 * Starts further copies of the game through Drive, first on a profile that the fixture's own game
 * holds open, and checks what such a copy shows, prints and leaves on disk. Profile() is taken
 * before and after each attempt, so a write shows up as a difference between two maps. The other
 * test gives a profile path that runs through a plain file and reads the words on the screen that
 * results.
 */
#include "core/Text.h"
#include "engine/resources/Resources.h"
#include "shop_screens/ShopScenario.h"

#include <filesystem>
#include <functional>
#include <map>

namespace Lumo
{
namespace
{

using Files = std::map<std::string, std::string>;

class LaunchesTheGameTwice : public ShopScenario
{
protected:
    /// Every file of the profile, and what it holds.
    Files Profile() const
    {
        // Keys are bare file names. An entry that cannot be read is kept with an empty text, so it
        // still counts when two maps are compared.
        Files files;
        for (const auto& entry : std::filesystem::directory_iterator(profile.Path()))
            files[entry.path().filename()] = Resources::ReadFile(entry.path().string()).value_or("");
        return files;
    }
    std::string InProfile() const { return fmt::format("--profile '{}' --data '{}'", profile.Path(), data.Path()); }
};

// Two taps on the game's icon: the second game is told that the first runs, and goes without touching its files.
TEST_F(LaunchesTheGameTwice, TheSecondIsRefusedPlainlyAndTheFirstsPurchaseIsKept)
{
    Do(R"(set {"gold": 100})");
    VisitMap();
    OpenPopup("Buy Coins", "IAP Shop Popup");
    Purchase(DEAL);
    Do("until popup Purchased Success Popup");
    LetRewardsLand();
    // Comparing the folder later proves something only if the first game has written its settings
    // and logs by now.
    ASSERT_TRUE(Profile().contains("settings.db") && Profile().contains("lumo.log") &&
                Profile().contains("analytics.log"));

    // Nothing done to the files in the folder lets the second in.
    const std::string lock = profile.Path() + "/lumo.lock";
    // The order matters: the symlink can be created only because the case before it removed the
    // lock, as create_symlink throws when the name is taken.
    const std::pair<const char*, std::function<void()>> locks[] = {
        {"as it was", [] {}},
        {"deleted", [&] { std::filesystem::remove(lock); }},
        {"a symlink loop", [&] { std::filesystem::create_symlink(lock, lock); }},
    };
    for (const auto& [lockFile, make] : locks)
    {
        make();
        // Taken after make(), so the change to the lock is not blamed on the second game.
        const Files before = Profile();
        // Beside the profile and not in it, or the redirected errors would themselves change the
        // folder.
        const std::string console = profile.Path() + "/../second-console.txt";
        const ProgramResult second =
            Drive("wait 1\nstate\npress Buy Coins\npress OK", InProfile() + " 2>'" + console + "'");
        const Json screen = Json::Parse(Text::Split(second.output, '\n').at(1));
        EXPECT_EQ(screen["scene"].Text(), "AlreadyRunning") << lockFile;
        EXPECT_NE(screen.Dump().find("Lumo is already open"), std::string::npos) << screen.Dump();
        EXPECT_NE(Resources::ReadFile(console).value_or("").find("Lumo is already running"), std::string::npos);
        std::filesystem::remove(console);
        EXPECT_TRUE(Profile() == before) << lockFile << ": the second game wrote nothing";
    }

    // The 100 coins set at the start and the deal's 50.
    EXPECT_EQ(Gold(), 150);
    Quit();
    // With the first game gone the profile opens again, and this run reads what reached the disk.
    const std::vector<std::string> next =
        Text::Split(Drive("until text Play\nget", InProfile() + " 2>/dev/null").output, '\n');
    const Json settings = Json::Parse(next.at(1))["settings"];
    EXPECT_EQ(settings["gold"].Int(), 150);
    EXPECT_EQ(settings["total_purchases_cost_and_count"].Text(), "3_1");
}

// Where its folder cannot be, the game says what is wrong in words, and leaves the path to its log.
TEST_F(LaunchesTheGameTwice, WhereAFileStandsInItsFoldersWayItSaysSoInWords)
{
    // A file as the parent of Lumo means that the folder can never be made.
    const std::string inTheWay = profile.Write("in the way", "");
    const ProgramResult run = Drive("wait 1\nstate", fmt::format("--profile '{}/Lumo' 2>/dev/null", inTheWay));
    const Json screen = Json::Parse(Text::Split(run.output, '\n').at(1));
    EXPECT_EQ(screen["scene"].Text(), "AlreadyRunning");
    std::string notice;
    for (const Json& text : screen["texts"].Items())
        notice += text.Text() + "\n";
    EXPECT_NE(notice.find("Cannot Start"), std::string::npos) << notice;
    EXPECT_NE(notice.find("A file stands where the folder for your progress belongs."), std::string::npos) << notice;
    EXPECT_EQ(notice.find('/'), std::string::npos) << notice;
}

} // namespace
} // namespace Lumo
