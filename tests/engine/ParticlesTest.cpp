/*
 * Runs particle effects written as small JSON texts and checks their counts, their places and
 * their end. Start writes the text as the effect "test" and puts it on a new object, so a test
 * that needs pictures must pack them first.
 */
#include "engine/particles/Particles.h"

#include "engine/ArtTest.h"
#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/ScenePainter.h"
#include "engine/scene/Scenes.h"

namespace Lumo
{
namespace
{

class ParticlesTest : public ArtTest
{
protected:
    Particles& Start(std::string_view json)
    {
        assets.Write("effects/test.json", json);
        return Scenes::NewObject("Effect").Add<Particles>("test");
    }
};

TEST_F(ParticlesTest, EmitsForItsDurationAndStartsAfreshWhenReactivated)
{
    // A copy of the game's generator. If it still agrees with the original at the end, the effect
    // has drawn no numbers from it.
    Random untouched = Random::Game();
    Particles& effect = Start(R"({"duration": 1, "emitters": [{"burst": 5, "rate": 10, "life": [1.5, 2]}]})");
    RunFrames();
    EXPECT_EQ(effect.Count(), 5);
    RunSeconds(1.2f);
    // The burst of 5 and ten a second for one second make 15. The shortest life is 1.5 seconds, so
    // none has died after 1.2.
    EXPECT_NEAR(effect.Count(), 15, 1);
    EXPECT_FALSE(effect.IsEmitting());

    effect.Owner().SetActive(false);
    effect.Owner().SetActive(true);
    RunFrames();
    // A fresh start shows the burst alone, with nothing left over from before.
    EXPECT_EQ(effect.Count(), 5);
    effect.Stop();
    RunSeconds(effect.Lifetime());
    EXPECT_FALSE(effect.IsAlive());
    EXPECT_EQ(Random::Game().Float(), untouched.Float());
}

TEST_F(ParticlesTest, ATrailIsLaidEvenlyAlongTheWayAndStaysThere)
{
    WriteSvg("art/test/dot.svg", R"(width="8" height="8")", R"(<rect width="8" height="8"/>)");
    ASSERT_EQ(Pack().status, 0);
    const Particles& trail =
        Start(R"({"duration": 1, "loop": true, "emitters": [{"picture": "test/dot", "perUnit": 1}]})");
    RunFrames();
    trail.Owner().SetPosition({0, 4});
    RunFrames();
    // No frame follows this move, so it must neither lay new particles nor carry along the four
    // already laid.
    trail.Owner().SetPosition({5, 5});

    DrawList list;
    ScenePainter::Paint(list);
    ASSERT_EQ(list.Batches().size(), 1u);
    ASSERT_EQ(trail.Count(), 4);
    float height = 0;
    // Corners 0 and 2 are opposite, so their mean is the quad's centre. Each centre should lie one
    // unit further along than the last.
    for (const Quad& quad : list.Batches()[0].quads)
        EXPECT_LT(Distance((quad[0].position + quad[2].position) / 2.f, Camera::WorldToScreen({0, -++height})), 0.1f);
}

TEST_F(ParticlesTest, ABrokenEffectIsLoggedAndEnds)
{
    const Particles& effect = Start("[");
    RunFrames();
    EXPECT_FALSE(effect.IsAlive());
    EXPECT_EQ(LogCount("Effects/test"), 1);
}

} // namespace
} // namespace Lumo
