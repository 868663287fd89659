/*
 * Drives the developer scenes by script commands that press, type and wait, then looks at
 * settings, the log and scene objects. Tools are entered through the menu, while the remote
 * settings client and the fixed containers are called directly. A wait for a text or a scene is
 * itself a check, since the steps after it build on what it found.
 */
#include "devtools/DevScenes.h"
#include "core/PlayerPrefUtils.h"
#include "devtools/LegacyRemoteConfManager.h"
#include "devtools/TestContainers.h"
#include "devtools/demos/TextureFillTest.h"
#include "devtools/gallery/Exhibits.h"
#include "engine/platform/Input.h"
#include "engine/scene/Scenes.h"
#include "scenario/ScenarioTest.h"
#include "services/Services.h"
#include "services/remote_config/RemoteConfigService.h"

namespace Lumo
{
namespace
{

struct DevScenesTest : ScenarioTest
{
    // The tool's name serves twice, as the label of its menu button and as the name of the scene
    // to wait for.
    void Open(const std::string& tool)
    {
        Player();
        DevScenes::Register();
        Scenes::Load(DevScenes::MENU);
        Do("wait 0.1");
        Do("press " + tool);
        Do("until scene " + tool);
    }

    // Clears the field with 24 erase presses, enough for the 19 characters of a full date, and
    // steps the player 24 times before typing. A longer old text would leave a remainder beside
    // the new one.
    void Retype(const std::string& field, const std::string& text)
    {
        constexpr int LONGEST_TEXT = 24;
        Do("press " + field);
        for (int i = 0; i < LONGEST_TEXT; ++i)
            Input::Press(Key::Erase);
        Player().Step(LONGEST_TEXT);
        Do("type " + text);
    }

    void Draw() { Do("screenshot " + data.Path() + "/frame.png"); }
};

TEST_F(DevScenesTest, TheViewerChangesASettingAndConvertsTimes)
{
    Do(R"(set {"gold": 5, "user_level": "a"})");
    Open("Stored settings");
    Do("press Open");
    Draw();
    Do("press gold");

    Retype("Value", "plenty");
    Do("press Save");
    Do("until text \"plenty\" is not a whole number.");
    EXPECT_EQ(Setting("gold").Int(), 5);

    Retype("Value", "'120'");
    Do("press Save");
    Do("until text Successfull!");

    // 86461 is 86400 + 60 + 1: one day, one minute and one second after 1970 began. Noon in the
    // 2027 case is 20822.5 days after it, and times 86400 that is 1799064000, so both directions
    // count in UTC.
    const std::tuple<const char*, const char*, const char*, const char*> conversions[] = {
        {"Seconds since 1970", "86461", "To date", "1970-01-02 00:01:01"},
        {"YYYY-MM-DD hh:mm:ss", "2027-01-04 12:00:00", "To seconds", "1799064000"},
        {"Seconds since 1970", "soon", "To date", "Wrong Format"},
    };
    for (const auto& [field, text, button, result] : conversions)
    {
        Retype(field, text);
        Do(std::string("press ") + button);
        Do(std::string("until text ") + result);
    }
    Draw();
    Do("press List");
    Do("until text 120");

    // Restarting the services on the same profile folder shows that 120 was stored there and did
    // not just live in memory.
    Services::Stop();
    Services::Start(profile.Path());
    EXPECT_EQ(PlayerPrefUtils::GetInt("gold"), 120);
}

TEST_F(DevScenesTest, TheMetersReport)
{
    Open("Frame rate");
    Do("until text 60 frames a second");
    Do("press Menu");
    Do("until scene Developer");
    Draw();
    Do("press Container speed");
    Do("wait 0.1");
    Draw();
    for (const char* name : {"List1: ", "List2: ", "Queue1: ", "Queue2: ", "Array: "})
        EXPECT_EQ(LogCount(name), 1);
}

TEST_F(DevScenesTest, TheDemosRun)
{
    Open("Spawner demo");
    Do("tap 200 300");
    Do("wait 9");
    Draw();
    EXPECT_TRUE(Scenes::FindByName("Rocket") && Scenes::FindByName("Cat"));
    Do("wait 2");
    EXPECT_FALSE(Scenes::FindByName("Rocket"));

    Open("Character demo");
    Do("wait 3");
    Draw();
    EXPECT_EQ(Scenes::FindByName("Bee")->Position(), Vec2(0, 0));

    Open("Flood fill demo");
    Do("tap 270 470");
    Draw();
    const TextureFillTest& texture = *Scenes::Find<TextureFillTest>();
    EXPECT_EQ(texture.Texel(36, 62), TextureFillTest::FILL);
    EXPECT_NE(texture.Texel(36, 40), TextureFillTest::FILL);
}

TEST_F(DevScenesTest, EveryExhibitOfTheGalleryRunsAndIsDrawn)
{
    Player();
    DevScenes::Register();
    Scenes::Load(DevScenes::MENU);
    Do("wait 0.1");
    Do("press Gallery");
    for (const Exhibit& exhibit : Exhibit::All())
    {
        Do(std::string("until text ") + exhibit.name);
        Do("wait 1");
        Draw();
        Do("wait 7");
        Do("press Next Exhibit");
    }
    // The log is searched after the last exhibit, so one complaint from anywhere in the round is
    // enough to fail.
    for (const char* complaint : {"Unhandled", "There is no", "has no", "missing"})
        EXPECT_EQ(LogCount(complaint), 0) << complaint;
}

TEST_F(DevScenesTest, TheOlderClientStoresOnlyWhatItWasSent)
{
    struct Server : RemoteConfigService
    {
        void CheckDependencies(std::function<void(bool)>) override {}
        void Fetch(std::vector<RemoteKey>, std::function<void(const FetchResult&)> onFetched) override
        {
            // Answers within the call, so the expectations can follow at once without a wait. The
            // empty daily_reward must leave the stored "old" alone.
            onFetched({FetchResult::Status::Success, {{"sale_off", "new"}, {"daily_reward", ""}}});
        }
    };
    Do(R"(set {"daily_reward": "old"})");
    Services::Use(std::make_unique<Server>());
    LegacyRemoteConfManager::Instance();
    EXPECT_EQ(Setting("sale_off").Text(), "new");
    EXPECT_EQ(Setting("daily_reward").Text(), "old");
}

TEST(FixedContainers, RefuseToWritePastTheirEnd)
{
    TestList<int> list(1);
    EXPECT_TRUE(list.Add(7));
    EXPECT_FALSE(list.Add(8));
    EXPECT_FALSE(list.GetChildAt(1));

    TestQueue<int> queue(1);
    EXPECT_TRUE(queue.Enqueue(7));
    EXPECT_EQ(queue.Dequeue(), 7);
    // The one place stays used up after the 7 was taken out, so the empty queue still refuses.
    EXPECT_FALSE(queue.Enqueue(8));
    EXPECT_TRUE(queue.IsEmpty());
}

} // namespace
} // namespace Lumo
