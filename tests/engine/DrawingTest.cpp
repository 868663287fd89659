/*
 * Draws small scenes in a 200 by 200 window and checks the colours that reach the screen. The
 * fixture packs a sheet of test pictures; a test then adds objects, calls Look to run frames and
 * take a screenshot, and reads single pixels through At. Positions are in world units with y
 * pointing up, so the numbers in a scene can be compared directly with those in its checks. The
 * batching test inspects a DrawList instead, because the grouping of draws does not show in the
 * pixels.
 */
#include "engine/ArtTest.h"
#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraFrame.h"
#include "engine/render/DrawList.h"
#include "engine/render/Painter.h"
#include "engine/render/ScenePainter.h"
#include "engine/render/Sprite.h"
#include "engine/render/WorldText.h"
#include "engine/scene/Scenes.h"
#include "support/Snapshot.h"

#include <gmock/gmock.h>

namespace Lumo
{
namespace
{

// Written as 0xRRGGBB, the form in which a snapshot's pixels are compared.
constexpr std::uint32_t RED = 0xFF0000;
constexpr std::uint32_t GREEN = 0x00FF00;
constexpr std::uint32_t BLUE = 0x0000FF;
constexpr std::uint32_t PAPER = 0xFFFFFF;
constexpr int SIDE = 200;

// Lets a test draw through a lambda instead of declaring a Drawable of its own. Whatever the
// lambda captures by reference must outlive the scene's last frame.
class Doodle : public Drawable
{
public:
    explicit Doodle(std::function<void(Painter&)> draw) : m_Draw(std::move(draw)) {}
    void Draw(Painter& painter) const override { m_Draw(painter); }

private:
    std::function<void(Painter&)> m_Draw;
};

/// A white screen on which a world unit is a pixel, with the origin in the middle.
class DrawingTest : public ArtTest
{
protected:
    DrawingTest()
    {
        // Each group becomes a picture of its own, named like "test/shapes/square". At one unit to
        // the pixel, the 80 wide square covers -40 to 40 around its object. Square and disc are
        // white so that a tint shows as its exact colour.
        WriteSvg("art/test/shapes.svg", R"(width="80" height="80" data-sheet="true" data-unit="1")", R"(
            <g id="square"><rect width="80" height="80" fill="#fff"/></g>
            <g id="disc"><circle cx="40" cy="40" r="30" fill="#fff"/></g>
            <g id="corner"><rect x="50" y="10" width="20" height="20" fill="#f00"/></g>
            <g id="panel" data-slice="10 10 10 10">
              <rect width="80" height="80" fill="#f00"/><rect x="10" y="10" width="60" height="60" fill="#00f"/></g>)");
        EXPECT_EQ(Pack().status, 0);
        camera.background = WHITE;
    }

    static Sprite& AddSquare(Object& object, std::uint32_t color)
    {
        auto& sprite = object.Add<Sprite>("test/shapes/square");
        sprite.SetColor(Color::Hex(color));
        return sprite;
    }
    static Sprite& AddSquare(std::uint32_t color) { return AddSquare(Scenes::NewObject("Square"), color); }

    void Look()
    {
        RunFrames();
        window.SaveScreenshot(assets.Path() + "/seen.png");
        seen = Snapshot::FromPng(assets.Path() + "/seen.png");
    }
    // Snapshot rows run downwards while world y runs upwards. At(0, 0) reads column 100, row 99,
    // the pixel whose lower left corner is the origin. Both coordinates may run from -100 to 99.
    std::uint32_t At(int x, int y) const { return seen.At(SIDE / 2 + x, SIDE / 2 - 1 - y); }
    // The comma makes sure the new screenshot is taken before the pixel is read.
    std::uint32_t LookAtMiddle() { return Look(), At(0, 0); }

    Window window{Vec2(SIDE, SIDE)};
    // Half the view's height is 100 units, so 200 units fill 200 pixels. As a member initialiser
    // this runs before the constructor's body, which already uses the camera.
    Camera& camera = Scenes::NewObject("Camera").Add<Camera>(SIDE / 2);
    Snapshot seen;
};

TEST_F(DrawingTest, SortsByLayerThenOrderThenDepthThenHierarchy)
{
    Sprite& red = AddSquare(RED);
    Sprite& green = AddSquare(GREEN);
    // With layer, order and depth all equal, the object made later is in front. Each change below
    // then lets a stronger rule overturn the result before it.
    EXPECT_EQ(LookAtMiddle(), GREEN);
    // A smaller depth is nearer to the viewer.
    red.Owner().SetLocalDepth(-1);
    EXPECT_EQ(LookAtMiddle(), RED);
    green.SetOrder(1);
    EXPECT_EQ(LookAtMiddle(), GREEN);
    // The layer outranks the order, so red wins even with -5 against 1.
    red.SetSorting(SortingLayer::UI, -5);
    EXPECT_EQ(LookAtMiddle(), RED);
    red.SetEnabled(false);
    EXPECT_EQ(LookAtMiddle(), GREEN);
    green.Owner().SetLayer("Hidden");
    // Green is still enabled, but its layer is not in the camera's mask, so only the background is
    // left.
    camera.layers = LayerMask::Default();
    EXPECT_EQ(LookAtMiddle(), PAPER);
}

TEST_F(DrawingTest, AGroupIsOneItemThatFadesAndClipsItsSubtree)
{
    // A group that passes its own limits down to its children through the draw state, to show that
    // a subclass can add to what DrawGroup hands down.
    struct Porthole : DrawGroup
    {
        void HandDown(DrawState& state) const override
        {
            DrawGroup::HandDown(state);
            state.alpha *= Alpha();
            state.ClipTo({{-10, -10}, {10, 20}});
        }
    };
    Object& root = Scenes::NewObject("Group");
    auto& group = root.Add<Porthole>();
    Sprite& first = AddSquare(root.AddChild("First"), RED);
    first.SetOrder(9);
    AddSquare(root.AddChild("Second"), GREEN);
    AddSquare(BLUE).SetOrder(1);
    // The group sorts as a whole with its own order of 0, so the 9 on its first child does not
    // lift that child above blue's 1.
    EXPECT_EQ(LookAtMiddle(), BLUE);

    group.SetOrder(2);
    // Inside the group the later child is in front: the first child's order of 9 does not count
    // until it sorts apart.
    EXPECT_EQ(LookAtMiddle(), GREEN);
    // The clip reaches from -10 up to 20, so y = 19 is the last row inside it and y = -11 the
    // first row below it, where blue shows again.
    EXPECT_EQ(At(0, 19), GREEN);
    EXPECT_EQ(At(0, -11), BLUE);
    first.SetSortsApart(true);
    EXPECT_EQ(LookAtMiddle(), RED);
    group.SetAlpha(0);
    // Sorting apart changes a child's place in the order but does not free it from the group's
    // fade.
    EXPECT_EQ(LookAtMiddle(), BLUE);
}

TEST_F(DrawingTest, ATrimmedPictureKeepsItsPlaceWhenFlippedAndTurned)
{
    auto& sprite = Scenes::NewObject("Corner").Add<Sprite>("test/shapes/corner");
    Look();
    // In the 80 unit picture the rectangle spans x 50 to 70 and y 10 to 30 from the top. Measured
    // from the centre that is 10 to 30 on both axes, so these are its first and last pixels, and x
    // = 9 is already outside.
    EXPECT_EQ(At(10, 10), RED);
    EXPECT_EQ(At(29, 29), RED);
    EXPECT_EQ(At(9, 20), PAPER);
    sprite.SetFlip(true);
    sprite.Owner().SetLocalRotation(90);
    Look();
    // The flip moves the rectangle's middle from (20, 20) to (-20, 20), and a quarter turn
    // counter-clockwise takes it to (-20, -20). Flip and turn must both work around the full
    // picture's centre, not that of the visible part.
    EXPECT_EQ(At(-20, -20), RED);
}

TEST_F(DrawingTest, ReducedPicturesHaveNoFringesAndTilesNoSeams)
{
    for (const float scale : {1.f, 0.53f, 0.3f, 0.12f})
    {
        Object& disc = Scenes::NewObject("Disc");
        // The fractional height puts the edges between pixels, where filtering mixes in the
        // transparent surroundings.
        disc.SetPosition({scale * 100 - 50, 50.3f});
        disc.SetLocalScale(scale);
        disc.Add<Sprite>("test/shapes/disc");
    }
    for (int i = 0; i < 4; ++i)
    {
        Object& tile = AddSquare(RED).Owner();
        // Each tile is 80 * 0.3 = 24 wide and they stand 24 apart, so they meet exactly, but at
        // fractional places such as -24.3 and -0.3.
        tile.SetPosition({float(i) * 24 - 36.3f, -50});
        tile.SetLocalScale(0.3f);
    }
    Look();
    // The first half of the rows is the upper half of the screen, which holds white discs on
    // white. A dark fringe would bring the red channel below 0xFE.
    EXPECT_THAT(std::span(seen.pixels).first(SIDE * SIDE / 2), testing::Each(testing::Ge(0xFE0000u)));
    // The row of tiles reaches from -48.3 to 47.7, so this range stays clear of its outer edges
    // and crosses each joint.
    for (int x = -45; x < 45; ++x)
        ASSERT_EQ(At(x, -50), RED) << x;
}

TEST_F(DrawingTest, SlicesKeepTheirBordersAndAdditiveLightAdds)
{
    Scenes::NewObject("Panel").Add<Sprite>("test/shapes/panel").SetSize(Vec2{180, 40});
    AddSquare(GREEN).SetAdditive(true);
    Look();
    // The panel spans -90 to 90 by -20 to 20, and its border stays 10 wide despite the stretching.
    // So x = 82 is border and 77 is inside, while y = 12 is border and 21 is outside.
    EXPECT_EQ(At(82, 0), RED);
    EXPECT_EQ(At(77, 0), BLUE);
    EXPECT_EQ(At(60, 12), RED);
    EXPECT_EQ(At(60, 21), PAPER);
    // The green square ends at 40, so it leaves the points above alone. Here it is added to the
    // blue: 0x0000FF and 0x00FF00 give 0x00FFFF.
    EXPECT_EQ(At(0, 0), BLUE | GREEN);
}

TEST_F(DrawingTest, FillsGrowTheirOwnWay)
{
    struct Case
    {
        FillMethod method;
        float amount;
        /// Clockwise from the top right.
        std::string_view quarters;
    };
    Case current{};
    // The lambda holds `current` by reference, so the one object draws whichever case the loop has
    // stored last.
    Scenes::NewObject("Fill").Add<Doodle>([&](Painter& painter) {
        painter.Tinted(Color::Hex(RED))
            .DrawFilled("test/shapes/disc", {{-80, -80}, {80, 80}}, current.method, current.amount);
    });
    for (const Case& next : {Case{FillMethod::FromLeft, 0.5f, "..##"}, Case{FillMethod::FromTop, 0.5f, "#..#"},
                             Case{FillMethod::Clockwise, 0.25f, "#..."}, Case{FillMethod::Clockwise, 1, "####"},
                             Case{FillMethod::CounterClockwise, 0.75f, ".###"}})
    {
        current = next;
        Look();
        std::string quarters;
        // Drawn at twice its size the disc has a radius of 60, and these points are about 36 from
        // the centre, so each lies well inside its quarter. Both round fills begin at the top: a
        // clockwise quarter covers the top right, and three quarters the other way leave just that
        // one empty.
        for (const std::uint32_t color : {At(30, 20), At(30, -20), At(-30, -20), At(-30, 20)})
            quarters += color == RED ? '#' : '.';
        EXPECT_EQ(quarters, current.quarters);
    }
}

TEST_F(DrawingTest, AFrameShowsWhatItsCameraSees)
{
    // The square covers x from -80 to 0, far above the main camera's view, so it can reach the
    // screen only through the frame.
    AddSquare(RED).Owner().SetPosition({-40, 1000});
    Object& eye = Scenes::NewObject("Eye");
    eye.SetPosition({0, 1000});
    auto& inset = eye.Add<Camera>(10, Camera::Role::Inset);
    inset.background = Color::Hex(BLUE);
    // The inset camera sees 20 units in height and the frame is 60 high, so everything appears
    // three times as large. The square ends at the middle of that view: red on the left half, the
    // inset's own background on the right.
    Scenes::NewObject("Frame").Add<CameraFrame>(inset, Vec2{60, 60});
    Look();
    EXPECT_EQ(At(-20, 0), RED);
    EXPECT_EQ(At(20, 0), BLUE);
    EXPECT_EQ(At(-35, 0), PAPER);
    eye.SetActive(false);
    // With its camera inactive the frame draws nothing, not even the background.
    EXPECT_EQ(LookAtMiddle(), PAPER);
}

TEST_F(DrawingTest, AnOutlineLiesEvenlyAroundACentredLetter)
{
    const TextStyle style{.size = 100, .color = Color::Hex(RED), .outline = 0.1f, .outlineColor = Color::Hex(BLUE)};
    auto& text = Scenes::NewObject("Text").Add<WorldText>("", style);
    for (const char* letter : {"j", "\u00C9", "H"})
    {
        text.SetText(letter);
        Look();
        std::map<std::uint32_t, Rect> extents;
        for (int y = -SIDE / 2; y < SIDE / 2; ++y)
            for (int x = -SIDE / 2; x < SIDE / 2; ++x)
            {
                const Rect pixel{Vec2(x, y), Vec2(x + 1, y + 1)};
                // The first pixel of a colour starts its extent and later ones widen it. Blended
                // edge pixels are colours of their own, so they do not disturb the pure red and
                // blue extents.
                Rect& extent = extents.try_emplace(At(x, y), pixel).first->second;
                extent = extent.Union(pixel);
            }
        EXPECT_LT(Distance(extents[RED].Center(), extents[BLUE].Center()), 1.2f) << letter;
        // An outline of 0.1 at size 100 is 10 on each side, so the outlined letter is 20 taller.
        EXPECT_NEAR(extents[BLUE].Size().y - extents[RED].Size().y, 20, 2) << letter;
        // The dotted j and the accented letter are not even about their line, so only H is
        // expected in the middle of the screen.
        if (letter[0] == 'H')
            EXPECT_LT(Length(extents[RED].Center()), 2);
    }
}

TEST_F(DrawingTest, QuadsShareADrawCallOnlyWhereThatKeepsTheirOrder)
{
    std::vector<Object*> cards;
    for (const float x : {-45.f, 45.f})
    {
        Object& card = *cards.emplace_back(&AddSquare(RED).Owner());
        card.SetPosition({x, 0});
        card.Add<WorldText>("A", TextStyle{.size = 20});
    }
    DrawList list;
    RunFrames();
    ScenePainter::Paint(list);
    // The cards span -85 to -5 and 5 to 85. Nothing overlaps, so both squares can go in one batch
    // and both letters in another.
    EXPECT_EQ(list.Batches().size(), 2u);
    cards[1]->SetPosition({-40, 0});
    ScenePainter::Paint(list);
    // Now the second square covers the first letter. Sharing a batch with the first square would
    // put it beneath that letter, so square, letter, square and letter must each be drawn in turn.
    EXPECT_EQ(list.Batches().size(), 4u);
}

TEST_F(DrawingTest, AMissingPictureAndABrokenPageAreLoggedOnceAndDrawNothing)
{
    // The fixture has already packed the pictures, so this overwrites the finished page before
    // anything has been drawn from it.
    assets.Write("atlas/test/0.page", "rubbish");
    AddSquare(RED);
    Scenes::NewObject("Ghost").Add<Sprite>("test/ghost");
    Look();
    // Drawing a second time would show a message that is repeated with every frame.
    EXPECT_EQ(LookAtMiddle(), PAPER);
    EXPECT_EQ(LogCount("test/ghost"), 1);
    EXPECT_EQ(LogCount("Atlas/test/0"), 1);
}

} // namespace
} // namespace Lumo
