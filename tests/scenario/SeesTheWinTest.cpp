/*
 * Wins a level by autoplay at several window shapes, then measures the end scene. It joins the
 * world rectangles of the active buttons, finds the lowest point of the active characters, and
 * compares both with the camera's view. The measuring starts only after "Next" has appeared and a
 * further wait.
 */
#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiRect.h"
#include "level/complete/GameCompleteController.h"
#include "scenario/ScenarioTest.h"

namespace Lumo
{
namespace
{

struct Win
{
    const char* level;
    Vec2 size;
};

class SeesTheWin : public ScenarioTest, public testing::WithParamInterface<Win>
{
protected:
    SeesTheWin() { options.size = GetParam().size; }
};

// The buttons stand in a row in the middle, whichever of them the level has, and nearer the characters than the foot
// of the screen.
TEST_P(SeesTheWin, WithItsButtonsCentredUnderTheCharacters)
{
    Do(fmt::format("level {}", GetParam().level));
    EXPECT_EQ(Do("autoplay")["result"].Text(), "win");
    Do("until scene GameComplete");
    Do("until text Next");
    Do("wait 1");

    const GameCompleteController& scene = *Scenes::Find<GameCompleteController>();
    // Empty until the first button sets it, so no meaningless rectangle is joined in. With no
    // active button it stays empty, and the assertion stops the test before it is read.
    std::optional<Rect> buttons;
    for (const Button* button : scene.buttons->Owner().GetAllInChildren<Button>(Search::ActiveOnly))
    {
        const Rect rect = UiRect::Of(button->Owner()).WorldRect();
        buttons = buttons ? buttons->Union(rect) : rect;
    }
    ASSERT_TRUE(buttons);
    const Rect view = Camera::MainView();
    EXPECT_NEAR(buttons->Center().x, view.Center().x, 0.01f);

    // Starts at the top of the view and is lowered by each character that reaches further down.
    float feet = view.max.y;
    for (const Skeleton* character : scene.animationGroup->GetAllInChildren<Skeleton>(Search::ActiveOnly))
        feet = std::min(feet, character->WorldBounds().min.y);
    // With feet at 0, buttons from -3 to -1 and the view's foot at -5, the gap above is 1 and the
    // gap below is 2, which passes.
    EXPECT_LE(feet - buttons->max.y, buttons->min.y - view.min.y);
}

INSTANTIATE_TEST_SUITE_P(SeesTheWin, SeesTheWin,
                         testing::Values(Win{"1", {540, 1260}}, Win{"1 3 climb_tree", {540, 960}},
                                         Win{"1 3 climb_tree", {540, 1260}}, Win{"1", {768, 1024}}),
                         [](const auto& info) {
                             // The index keeps the names unique, as the test library requires: two
                             // of the cases share the size 540x1260.
                             return fmt::format("{}_{}x{}", info.index, info.param.size.x, info.param.size.y);
                         });

} // namespace
} // namespace Lumo
