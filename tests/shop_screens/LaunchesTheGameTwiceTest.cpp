#include "core/Text.h"
#include "engine/resources/Resources.h"
#include "shop_screens/ShopScenario.h"

#include <filesystem>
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
    const Files before = Profile();
    ASSERT_TRUE(before.contains("settings.db") && before.contains("lumo.log") && before.contains("analytics.log"));

    const std::string console = profile.Path() + "/../second-console.txt";
    const ProgramResult second =
        Drive("wait 1\nstate\npress Buy Coins\npress OK", InProfile() + " 2>'" + console + "'");
    const Json screen = Json::Parse(Text::Split(second.output, '\n').at(1));
    EXPECT_EQ(screen["scene"].Text(), "AlreadyRunning");
    EXPECT_NE(screen.Dump().find("Lumo is already open"), std::string::npos) << screen.Dump();
    EXPECT_NE(Resources::ReadFile(console).value_or("").find("Lumo is already running"), std::string::npos);
    std::filesystem::remove(console);
    EXPECT_TRUE(Profile() == before) << "the second game wrote nothing";

    EXPECT_EQ(Gold(), 150);
    Quit();
    const std::vector<std::string> next =
        Text::Split(Drive("until text Play\nget", InProfile() + " 2>/dev/null").output, '\n');
    const Json settings = Json::Parse(next.at(1))["settings"];
    EXPECT_EQ(settings["gold"].Int(), 150);
    EXPECT_EQ(settings["total_purchases_cost_and_count"].Text(), "3_1");
}

} // namespace
} // namespace Lumo
