/*
 * Builds single widgets on a small canvas, lets frames or seconds pass, and compares what they
 * show with figures worked out by hand. Widgets that move are stepped through time, often to just
 * before and just after the moment that matters, while layouts and texture work are called
 * directly. Events are counted or collected in order through subscriptions made with the fixture
 * itself. Where one test has several steps on the same widget, later steps build on the state that
 * the earlier ones left.
 */
#include "core/Utils.h"
#include "engine/platform/Display.h"
#include "engine/scene/Scenes.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "events/widgets/GUIEventIcon.h"
#include "support/EngineTest.h"
#include "ui/kit/CanvasResize.h"
#include "ui/kit/Kit.h"
#include "ui/rewards/GUIRewardedItem.h"
#include "ui/widgets/CombineTextures.h"
#include "ui/widgets/FlexibleTableGroup.h"
#include "ui/widgets/GUICustomMarkProgress.h"
#include "ui/widgets/PingPongButton.h"
#include "ui/widgets/PlayAnimationRandom.h"
#include "ui/widgets/ProgressBar.h"
#include "ui/widgets/ProgressBarWithFollower.h"

#include <gmock/gmock.h>

namespace Lumo
{
namespace
{

using testing::ElementsAre;

class WidgetsTest : public EngineTest, public Tracked
{
public:
    // Made anew for each test, since gtest constructs a fixture object per test.
    Object& parent = Kit::SceneCanvas(Scenes::NewObject("Scene"), "Canvas");
};

TEST_F(WidgetsTest, AProgressBarCreepsToFullAndSaysSoOnce)
{
    auto& bar = parent.Add<ProgressBar>();
    bar.progressImage = Kit::Bar(parent, {});
    bar.progressText = Kit::Heading(parent, "", {});
    int completions = 0;
    bar.onComplete.Subscribe(*this, [&] { ++completions; });
    bar.Configure(100);
    bar.UpdateProgress(56.7f);
    RunFrames(40);
    // 56.7 of 100 reads 56%: the text cuts the fraction off.
    EXPECT_EQ(bar.progressText->Text(), "56%");

    // Beyond the maximum of 100. Completion is reported when the creeping fill arrives, not when
    // the value is set, so 15 frames are too few and 45 are enough. The fill stops at 1.
    bar.UpdateProgress(150);
    RunFrames(15);
    EXPECT_EQ(completions, 0);
    RunFrames(30);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(bar.progressImage->FillAmount(), 1);
}

TEST_F(WidgetsTest, AFollowerRidesTheEndOfTheFillWhicheverWayItGrows)
{
    auto& bar = UiRect::Create(parent, "Bar", {}, {300, 60}).Owner().Add<Image>();
    auto& follower = bar.Owner().Add<ProgressBarWithFollower>();
    follower.followerPoint = UiRect::Create(bar.Owner(), "Follower", {5, 7}, {10, 10});
    using enum FillMethod;
    // The follower moves by the fill times the bar's side, positive from the left or bottom and
    // negative from the right or top: 0.5 of 300 is 150, 0.25 of 60 from the top is -15. The other
    // coordinate keeps what it had, so -75 from the second step is still there in the later ones,
    // and Clockwise changes neither. The order of the steps therefore matters.
    const std::tuple<FillMethod, float, Vec2> steps[] = {
        {FromLeft, 0.5f, {150, 7}},   {FromRight, 0.25f, {-75, 7}},  {FromBottom, 0.5f, {-75, 30}},
        {FromTop, 0.25f, {-75, -15}}, {Clockwise, 0.8f, {-75, -15}},
    };
    for (const auto& [method, fill, at] : steps)
    {
        bar.SetFillMethod(method);
        bar.SetFillAmount(fill);
        RunFrames();
        EXPECT_EQ(follower.followerPoint->AnchoredPosition(), at) << int(method);
    }
}

TEST_F(WidgetsTest, AMarkedBarReportsEachMarkItPassesAndThenTheNext)
{
    auto& bar = parent.Add<GUICustomMarkProgress>();
    bar.progressBar = Kit::Bar(parent, {});
    bar.Configure({0, 10, 30}, {0, 0.4f, 1}, 0);
    // Between two marks the fill is interpolated: 20 lies halfway from 10 to 30, so it gives 0.4 +
    // 0.6 / 2 = 0.7. Points outside the marks are held at 0 and 1.
    for (const auto& [point, fill] : {std::pair{-5, 0.f}, {10, 0.4f}, {20, 0.7f}, {40, 1.f}})
        EXPECT_FLOAT_EQ(bar.GetTargetProgress(point), fill);

    std::vector<std::string> reports;
    bar.onPassMark.Subscribe(*this, [&](int mark) { reports.push_back("passed " + std::to_string(mark)); });
    bar.onAnimateCompleted.Subscribe(*this, [&](int mark) { reports.push_back("next " + std::to_string(mark)); });
    // The first 20 passes marks 0 and 1 and then names 2 as next. The same value again passes
    // nothing but still reports the next mark. At 30 the last mark is passed, and the next
    // reported is 0.
    for (const int point : {20, 20, 30})
    {
        bar.UpdateProgress(point);
        RunSeconds(1);
    }
    EXPECT_THAT(reports, ElementsAre("passed 0", "passed 1", "next 2", "next 2", "passed 2", "next 0"));
}

TEST_F(WidgetsTest, ARestartedPingPongRestsInItsOwnShape)
{
    Object& button = Kit::Group(parent, "Button");
    auto& pingPong = button.Add<PingPongButton>();
    RunSeconds(0.9f + 1.1f);
    // Makes sure that the restart happens while the button is swollen; otherwise the check below
    // would prove nothing about the shape it goes back to.
    ASSERT_GT(button.LocalScale().x, 1.05f);
    pingPong.Configure(true);
    RunSeconds(0.85f);
    // The loop runs a frame after each check, so the scale must be exactly 1 throughout the rest
    // and not only at its end.
    for (int frame = 0; frame < 54; ++frame, RunFrames())
        ASSERT_EQ(button.LocalScale(), Vec2(1, 1));
}

TEST_F(WidgetsTest, ACharacterFidgetsWithTheClipsOfItsRig)
{
    for (const bool allOnce : {false, true})
    {
        auto& rig = Scenes::NewObject("Frog").Add<Skeleton>("frog");
        auto& fidget = rig.Owner().Add<PlayAnimationRandom>();
        // Lists every clip of the rig by index as one that plays once.
        if (allOnce)
            for (int i = 0; i < std::ssize(rig.ClipNames()); ++i)
                fidget.listAnimDontLoop.push_back(i);

        // The first clip starts about 4 s in: none at 3.95 s, one at 4.05 s.
        RunSeconds(3.95f);
        EXPECT_EQ(rig.CurrentClip(), "");
        RunSeconds(0.1f);
        EXPECT_TRUE(rig.HasClip(rig.CurrentClip()));
        if (allOnce)
        {
            // This makes 6.2 s in all. A clip begun at about 4 s is followed at about 6 s, so the
            // new one has run for some 0.2 s.
            RunSeconds(2.15f);
            EXPECT_LT(rig.ClipTime(), 0.25f) << "a clip that plays once is followed after 2 s";
        }
        else
        {
            RunSeconds(3.5f);
            EXPECT_FALSE(rig.IsFinished()) << rig.CurrentClip() << " loops";
        }
        rig.Owner().Destroy();
    }
}

TEST_F(WidgetsTest, ATableAlignsItsShortLastRowOnItsOwn)
{
    auto& table = Kit::Group(parent, "Table", {}, {400, 400}).Add<FlexibleTableGroup>();
    table.columnWidths = {100, 100, 100};
    table.columnSpacing = table.rowSpacing = 10;
    // Seven cells in three columns make rows of 3, 3 and 1, and cell 1 alone makes the first row
    // 52 high.
    for (int i = 0; i < 7; ++i)
        Kit::Group(table.Owner(), "Cell", {}, {0, i == 1 ? 52 : 0});
    const auto place = [&](int i) { return table.Owner().Children()[i]->LocalPosition(); };

    table.Arrange();
    // The figures fit rows of 52, 32 and 32 with two gaps of 10, which is 136 in all. The first
    // row's centre is then 68 - 26 = 42 and the last one's -68 + 16 = -52. Cell 6, alone in its
    // row, sits at x = 0 and not under the first column at -110.
    EXPECT_EQ(place(0), Vec2(-110, 42));
    EXPECT_EQ(place(6), Vec2(0, -52));

    table.startCorner = FlexibleTableGroup::Corner::LowerRight;
    table.Arrange();
    // Starting from the opposite corner mirrors both coordinates.
    EXPECT_EQ(place(0), Vec2(110, -42));
}

TEST_F(WidgetsTest, ARewardRowReusesItsItemsAndStaysWithinItsWidth)
{
    GUIRewardList& list = Kit::RewardRow(parent, {}, 160, 700);
    for (const int count : {6, 2})
    {
        list.Clear();
        for (int i = 0; i < count; ++i)
            list.AddReward("rainbow", 3);
        EXPECT_EQ(int(list.Items().size()), count);
        // The width as seen, which is the row's own size times the scale that shrinks it to fit.
        EXPECT_LE(UiRect::Of(*list.row).Size().x * list.row->LocalScale().x, 700.01f);
    }
    // Two rewards are in use, yet the six objects of the first round are still there to be filled
    // again.
    EXPECT_EQ(list.row->Children().size(), 6u);
    EXPECT_EQ(list.Items().front()->image->GetPicture(), Picture("icons/rainbow"));
}

TEST_F(WidgetsTest, ACanvasMatchesATabletsHeightAndAPhonesWidthAndClearsTheHomeBar)
{
    RunFrames();
    Display::SetSize({600, 900});
    EXPECT_EQ(UiRect::Of(parent).Size(), Vec2(1280, 1920));
    Display::SetSize({1080, 1836});
    EXPECT_NEAR(UiRect::Of(parent).Size().y, 1836, 0.01f);

    parent.Parent()->Get<CanvasResize>()->ApplySafeArea({{0, 30}, {1080, 1800}});
    // The screen's lower edge is at -1836 / 2 = -918 from the centre, and the canvas must end 55
    // above it.
    EXPECT_NEAR(parent.LocalPosition().y + UiRect::Of(parent).LocalRect().min.y, -918 + 55, 0.01f);
}

TEST_F(WidgetsTest, CombinedTexturesBlendWhereTheirAreasOverlap)
{
    auto& tool = Kit::Group(parent, "Tool").Add<CombineTextures>();
    // The areas span x from -1 to 1 and from 0 to 2, so the result is three pixels wide. Both draw
    // the same texture, and in the middle the first one's blue meets the second one's red: the
    // plain average of the two, alpha included, is (0.5, 0, 0.5, 0.75).
    tool.area1 = UiRect::Create(parent, "First", {0, 0}, {2, 1});
    tool.area2 = UiRect::Create(parent, "Second", {1, 0}, {2, 1});
    tool.standardTexture = {2, 1, {{1, 0, 0, 0.5f}, {0, 0, 1, 1}}};
    tool.Combine();
    EXPECT_THAT(tool.Result().pixels,
                ElementsAre(Color{1, 0, 0, 0.5f}, Color{0.5f, 0, 0.5f, 0.75f}, Color{0, 0, 1, 1}));
}

// On a map plate the hours, minutes and seconds always make the second line, with or without days or a prefix.
TEST_F(WidgetsTest, AnEventsCountdownKeepsItsClockOnALineOfItsOwn)
{
    constexpr double HOUR = 3600;
    auto& icon = parent.Add<GUIEventIcon>();
    icon.timeLeftText = Kit::Heading(parent, "", {});
    // 30 hours are one day and 6 hours. With no whole day the day part goes, and with no prefix
    // either the line break goes too.
    const std::tuple<double, bool, std::string> cases[] = {
        {30 * HOUR, true, "End in 1D\n06h:00m:00s"},
        {HOUR, true, "End in\n01h:00m:00s"},
        {50 * HOUR, false, "2D\n02h:00m:00s"},
        {HOUR, false, "01h:00m:00s"},
    };
    for (const auto& [duration, described, text] : cases)
    {
        // Half a second more, so that the whole second shows however the clock has moved.
        icon.Configure(Utils::GetTimeUTCInSecond(), duration + 0.5, described);
        RunFrames();
        EXPECT_EQ(icon.timeLeftText->Text(), text);
    }
}

} // namespace
} // namespace Lumo
