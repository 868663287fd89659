/*
 * Tests the clip queue of a character on a simple rig, then two worms with behaviour of their own.
 * The queue tests depend on the clip lengths given below: they sample the current clip at chosen
 * moments, so a changed length calls for new times. The worm tests use the plain board fixture and
 * wait for events or states within a time limit.
 */
#include "balls/BallsTest.h"
#include "board/balls/BaseCharacterAnimation.h"
#include "board/balls/quest/WormCharacter.h"
#include "board/balls/quest/WormWithBagCharacter.h"
#include "engine/core/Time.h"
#include "engine/skeleton/Skeleton.h"

namespace Lumo
{
namespace
{

/// A padlock: "rattle" lasts 0.7 s, "tug" 0.6 s.
class CharacterTest : public BallsTest
{
public:
    CharacterTest()
    {
        Object& object = Scenes::NewObject("Lock");
        skeleton = object.Add<Skeleton>("lock", "idle");
        character = object.Add<BaseCharacterAnimation>();
        character->characterAnimation = skeleton;
        object.FinishAssembly();
        // Follows `FinishAssembly`, so that the character is set up on a complete object.
        character->Configure();
    }

    Ref<Skeleton> skeleton;
    Ref<BaseCharacterAnimation> character;
};

TEST_F(CharacterTest, PlaysItsQueueInOrderAndOnlyTheLastEntryCallsBack)
{
    std::string calls;
    character->AddAnimation("rattle", false, [&] { calls += "rattle"; });
    character->AddAnimation("tug", false, [&] { calls += "tug"; });
    // The samples fall at 0.5, 1.0 and 1.5 s. Rattle ends at 0.7 and tug at 1.3, so each sees a
    // different clip, and the last sees the rest clip.
    for (const char* clip : {"rattle", "tug", "idle"})
    {
        RunSeconds(0.5f);
        EXPECT_EQ(skeleton->CurrentClip(), clip);
    }
    EXPECT_EQ(calls, "tug");
}

TEST_F(CharacterTest, ALoopBecomesItsRestAndDropsWhatIsBehindIt)
{
    character->AddAnimation("rattle", true);
    // The callback fails the test if this entry is ever played to its end.
    character->AddAnimation("tug", false, [] { FAIL(); });
    RunSeconds(3);
    EXPECT_EQ(skeleton->CurrentClip(), "rattle");
}

TEST_F(CharacterTest, ACallbackMayStartTheNextClip)
{
    bool ended = false;
    character->AddEmptyAnimation("rattle", false,
                                 [&] { character->AddEmptyAnimation("tug", false, [&] { ended = true; }); });
    // Rattle ends at 0.7 s and its callback queues tug, which runs until about 1.3 s. At 1 s tug
    // is therefore playing, with some 0.3 s left for the wait below.
    RunSeconds(1);
    EXPECT_EQ(skeleton->CurrentClip(), "tug");
    EXPECT_TRUE(RunUntil([&] { return ended; }, 0.5f));
}

TEST_F(CharacterTest, StandsStillAboveTheVisibleZone)
{
    character->Owner().SetPosition({0, 20});
    RunSeconds(1);
    // A little clip time is tolerated, but a second of normal play would be far over it.
    EXPECT_LT(skeleton->ClipTime(), 0.05f);
    character->Owner().SetPosition({0, 5});
    RunSeconds(1);
    EXPECT_GT(skeleton->ClipTime(), 0.9f);
}

TEST_F(BallsTest, AnAngryWormButtsItsBubbleFourTimes)
{
    const BaseBallView& ball = Spawn({.prefabPath = "Prefabs/Balls/QuestWorm"});
    std::vector<double> hits;
    ball.Owner().GetInChildren<WormCharacter>()->onHitBubble.Subscribe(*this, [&] { hits.push_back(Time::Now()); });
    // The long limit is for the first hit, whose moment is not fixed here.
    ASSERT_TRUE(RunUntil([&] { return !hits.empty(); }, 600));
    // Long enough for a fifth hit to show up, if there were one.
    RunSeconds(5);
    ASSERT_EQ(hits.size(), 4u);
    // Four hits have three gaps, so 2.1 s means 0.7 s between hits on average.
    EXPECT_NEAR(hits.back() - hits.front(), 2.1, 0.06);
}

TEST_F(BallsTest, ThePedlarWormComesAndGoesButNotAfterAWin)
{
    using enum WormWithBagCharacter::WormAndBagState;
    auto& worm = *Templates::Get("Prefabs/Characters/WormWithBag").Instantiate().Get<WormWithBagCharacter>();
    worm.Configure();
    worm.MoveIn();
    EXPECT_TRUE(RunUntil([&] { return worm.State() == IDLE; }, 4.1f));
    worm.OnLosing();
    EXPECT_EQ(worm.State(), MOVING_OUT_LOSING);
    // Leaving must finish first, so that the win below is told to a worm that is away.
    EXPECT_TRUE(RunUntil([&] { return worm.State() == NONE; }, 16));
    worm.OnWinning();
    worm.MoveIn();
    // After a win `MoveIn` must change nothing, so the state is still the one that `OnWinning`
    // set.
    EXPECT_EQ(worm.State(), WON);
}

} // namespace
} // namespace Lumo
