/*
 * Packs a small drawn robot with a two-bone rig, then plays its clips and checks events, bone
 * positions, bounds and error handling. The fixture's listeners note each event and each ended
 * clip in heard, so tests compare the order of both in one list. Expected positions follow from
 * the rig's numbers: 100 drawing units make one world unit, measured from the origin with y
 * pointing up.
 */
#include "engine/skeleton/Skeleton.h"

#include "engine/ArtTest.h"
#include "engine/scene/Scenes.h"

#include <gmock/gmock.h>

namespace Lumo
{
namespace
{

using testing::ElementsAre;

MATCHER_P2(IsAt, x, y, "")
{
    return Distance(arg, Vec2(x, y)) < 0.01f;
}

class SkeletonTest : public ArtTest
{
protected:
    SkeletonTest()
    {
        WriteSvg("characters/robot.svg", R"(width="200" height="200" data-sheet="true" data-unit="100")",
                 R"(<g id="arm"><rect x="100" y="80" width="50" height="20"/></g>
                    <g id="long_arm"><rect x="100" y="80" width="90" height="20"/></g>)");
        // Relative to the origin (100, 200) the arm pivots at (0, 100) and the hand at (50, 100),
        // so the hand circles the arm at a distance of 50.
        assets.Write("characters/robot.json", R"({
            "origin": [100, 200],
            "bones": [{"name": "arm", "pivot": [100, 100]}, {"name": "hand", "parent": "arm", "pivot": [150, 100]}],
            "slots": [{"name": "arm", "bone": "arm"}],
            "skins": {"long": {"arm": "long_arm"}},
            "clips": {
                "idle": {"duration": 0.5, "events": [[0, "tick"]]},
                "hide": {"duration": 1, "slots": {"arm": {"part": [[0.5, ""]]}}},
                "raise": {"duration": 1, "bones": {"arm": {"rotate": [[0, 0], [1, 90, "Linear"]]}},
                          "events": [[0.5, "half"], [1, "up"]]}}})");
        EXPECT_EQ(Pack().status, 0);
        robot.SetRig("robot");
        robot.onEvent.Subscribe(robot, [this](const std::string& name) { heard.push_back(name); });
        robot.onComplete.Subscribe(robot, [this](const std::string& name) { heard.push_back(name + " ended"); });
    }

    // Member initialisers run before the constructor's body, so the component exists first and
    // gets its rig only once the art is packed.
    Skeleton& robot = Scenes::NewObject("Robot").Add<Skeleton>();
    std::vector<std::string> heard;
};

TEST_F(SkeletonTest, PlaysItsQueueInOrderWithEveryEventOnce)
{
    robot.Loop("idle");
    robot.Queue("raise");
    robot.Queue("idle", Playback::Loop);
    // idle gives way after one round at 0.5, raise ends at 1.5, and idle then starts again at 2.0,
    // which leaves the clip at 0.2.
    RunSeconds(2.2f);
    EXPECT_THAT(heard, ElementsAre("tick", "idle ended", "half", "up", "raise ended", "tick", "idle ended", "tick"));
    EXPECT_NEAR(robot.ClipTime(), 0.2f, 0.001f);
}

TEST_F(SkeletonTest, AListenerMayChangeTheClip)
{
    // Runs after the fixture's listener, so "half" is noted first. Playing hide then drops both
    // the rest of raise, including "up", and the queued idle.
    robot.onEvent.Subscribe(robot, [this](const std::string&) { robot.Play("hide"); });
    robot.Play("raise");
    robot.Queue("idle");
    robot.SetTimeScale(100);
    RunFrames(3);
    EXPECT_THAT(heard, ElementsAre("half", "hide ended"));
    EXPECT_TRUE(robot.IsFinished());
}

TEST_F(SkeletonTest, BonesFollowTheirParentsTheFlipAndTheGame)
{
    robot.Owner().SetPosition({10, 0});
    EXPECT_EQ(robot.Play("raise"), 1);
    // A third of the way to 90 degrees is 30: the hand stands at (50 cos 30, 100 + 50 sin 30) =
    // (43.3, 125).
    robot.SetClipTime(1.f / 3);
    EXPECT_THAT(robot.BonePosition("hand"), IsAt(43.3f, 125));
    RunSeconds(2);
    EXPECT_THAT(robot.BoneWorldPosition("hand"), IsAt(10, 1.5f));

    robot.SetFlipped(true);
    // The flip mirrors x: the target lies 2 units right of the robot at x = 10, which is -200 in
    // the rig.
    robot.SetBonePosition("hand", robot.WorldToRig({12, 3}));
    EXPECT_THAT(robot.BonePosition("hand"), IsAt(-200, 300));
    EXPECT_THAT(robot.BoneWorldPosition("hand"), IsAt(12, 3));
    robot.SetBonePosition("hand", std::nullopt);
    robot.Stop();
    EXPECT_THAT(robot.BoneWorldPosition("hand"), IsAt(9.5f, 1));
}

TEST_F(SkeletonTest, SkinsAndClipsChooseThePartsAndACanvasTheUnits)
{
    EXPECT_NEAR(robot.LocalBounds().max.x, 0.5f, 0.05f);
    robot.SetSkin("long");
    robot.Play("hide");
    EXPECT_NEAR(robot.LocalBounds().max.x, 0.9f, 0.05f);
    robot.Owner().Add<DrawGroup>();
    // Under a DrawGroup the bounds are no longer divided by 100, so 0.9 becomes 90.
    EXPECT_NEAR(robot.LocalBounds().max.x, 90, 5);
    robot.SetClipTime(0.5f);
    EXPECT_EQ(robot.LocalBounds(), Rect{});
}

TEST_F(SkeletonTest, ARigCanExtendAnother)
{
    assets.Write("characters/giant.json", R"({"extends": "robot", "sheet": "robot",
        "bones": [{"name": "hand", "pivot": [190, 100]}], "clips": {"idle": {"duration": 3}}})");
    robot.SetRig("giant");
    EXPECT_EQ(robot.Duration("idle"), 3);
    // Play returns the clip's length, so this jumps to the end of raise. The moved hand keeps its
    // inherited parent and ends 90 above the arm's pivot.
    robot.SetClipTime(robot.Play("raise"));
    EXPECT_THAT(robot.BonePosition("hand"), IsAt(0, 190));
}

TEST_F(SkeletonTest, WhatIsMissingOrBrokenIsLoggedAndKeepsNobodyWaiting)
{
    assets.Write("characters/torn.json", "{");
    assets.Write("characters/circular.json", R"({"extends": "circular", "slots": [{"name": "a", "bone": "none"}]})");
    for (const char* rig : {"robot", "absent", "torn", "circular"})
    {
        heard.clear();
        robot.SetRig(rig);
        robot.SetSkin("fur");
        // A missing clip lasts 0 seconds but still reports its end once, so a caller that waits
        // for it goes on.
        EXPECT_EQ(robot.Loop("dance"), 0);
        RunFrames(2);
        robot.LocalBounds();
        EXPECT_THAT(heard, ElementsAre("dance ended"));
        EXPECT_EQ(LogCount(fmt::format(R"("{}" has no clip "dance")", rig)), 1);
    }
}

} // namespace
} // namespace Lumo
