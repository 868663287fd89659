#include "engine/render/WorldText.h"
#include "engine/scene/Scenes.h"
#include "level/effects/FloatingScore.h"
#include "scenario/BoardScenario.h"

#include <map>

namespace Lumo
{
namespace
{

/// On a screen of each shape, for the balls are smaller on a tall one.
class ReadsTheScores : public BoardScenario, public testing::WithParamInterface<Vec2>
{
protected:
    ReadsTheScores() { options.size = GetParam(); }
};

INSTANTIATE_TEST_SUITE_P(Screens, ReadsTheScores, testing::Values(Vec2{540, 960}, Vec2{768, 1024}, Vec2{540, 1260}),
                         [](const auto& info) { return fmt::format("{}x{}", int(info.param.x), int(info.param.y)); });

// Five babies side by side, each worth 1020 after the greens' match: each number stands apart from its neighbours
// from the moment it springs up until it floats away, where it was drawn.
TEST_P(ReadsTheScores, OfOneShotEachApartFromTheNext)
{
    Open(Draw(R"(Bs Bs Bs Bs Bs .  .  .  G  G  G
                   .  .  .  .  .  .  .  .  .  .)",
              "GB"));
    ShootInto(Cell(1, 8));
    Do("wait 2.5");

    LaunchInto(Cell(1, 2));
    std::map<const FloatingScore*, float> startingHeights;
    std::size_t seen = 0;
    for (int moment = 0; moment < 80; ++moment, Do("wait 0.05"))
    {
        std::vector<const FloatingScore*> standing;
        for (const FloatingScore* score : Scenes::FindAll<FloatingScore>())
        {
            if (score->textMesh->Text().empty())
                continue;
            const float y = score->Owner().Position().y;
            const float start = startingHeights.try_emplace(score, y).first->second;
            if (y == start)
                standing.push_back(score);
        }
        seen = std::max(seen, startingHeights.size());
        for (std::size_t i = 0; i < standing.size(); ++i)
            for (std::size_t j = i + 1; j < standing.size(); ++j)
                EXPECT_FALSE(standing[i]->textMesh->WorldBounds().Overlaps(standing[j]->textMesh->WorldBounds()))
                    << standing[i]->textMesh->Text() << " runs into " << standing[j]->textMesh->Text() << " at "
                    << moment;
    }
    EXPECT_EQ(seen, 6u) << "five babies and the blue ball";
}

} // namespace
} // namespace Lumo
