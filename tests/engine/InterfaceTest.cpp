/*
 * Checks layout, touches, keys, scrolling and text entry on a canvas that the fixture builds for a
 * 540 by 960 screen. Tests place elements in interface units around the canvas centre, and
 * OnScreen turns such points into the pixels that Finger and Input work in. Buttons made by
 * AddButton write their names into one shared list, so a test can tell which were clicked and in
 * what order. Several tests run frames before they check, to give layout and animation time to
 * act.
 */
#include "engine/platform/Display.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TextField.h"
#include "support/Finger.h"

#include <gmock/gmock.h>

namespace Lumo
{
namespace
{

using testing::ElementsAre;
using testing::IsEmpty;

// Compares points with a small tolerance and prints the actual one when they differ.
MATCHER_P2(IsAt, x, y, "")
{
    *result_listener << "at " << arg.x << ", " << arg.y;
    return Distance(arg, {x, y}) < 0.01f;
}

/// The screen is 540 by 960, so a pixel is two interface units.
class InterfaceTest : public EngineTest
{
public:
    InterfaceTest()
    {
        Display::SetSize({540, 960});
        canvas.Add<Canvas>();
        canvas.FinishAssembly();
    }

    // The interface has its origin at the centre and the screen at a corner, so (300, 600) becomes
    // (150, 300) + (270, 480) = (420, 780).
    static Vec2 OnScreen(Vec2 interfacePoint) { return interfacePoint / 2.f + Vec2{270, 480}; }

    Button& AddButton(Object& parent, const std::string& name, Vec2 at = {0, 0})
    {
        Object& object = UiRect::Create(parent, name, at, {200, 200}).Owner();
        object.Add<TouchArea>();
        // The name is captured by value, because the handler outlives this call.
        return object.Add<Button>().OnClick([this, name] { clicks.push_back(name); });
    }

    Object& canvas = Scenes::NewObject("Canvas");
    std::vector<std::string> clicks;
};

TEST_F(InterfaceTest, ACornerStaysInTheCornerOfEveryScreen)
{
    const UiRect& corner = UiRect::Create(canvas, "Corner", {-100, -50}, {10, 10}).SetAnchor(Anchor::TOP_RIGHT);
    const UiRect& bar = UiRect::Create(canvas, "Bar").Dock(Anchor::BOTTOM, 200);
    // The canvas shows at least 1080 by 1920 units and grows along the axis where the screen has
    // room to spare: wider at 768 by 1024, taller at 540 by 1260.
    const std::pair<Vec2, Vec2> screens[] = {
        {{540, 960}, {1080, 1920}}, {{768, 1024}, {1440, 1920}}, {{540, 1260}, {1080, 2520}}};
    for (const auto& [pixels, units] : screens)
    {
        Display::SetSize(pixels);
        RunFrames();
        // At 768 by 1024 a unit is 768 / 1440 = 0.533 pixels, so the corner element is expected at
        // about (714.7, 997.3).
        const Vec2 expected = pixels - Vec2{100, 50} * (pixels.x / units.x);
        EXPECT_THAT(Camera::WorldToScreen(corner.Owner().Position()), IsAt(expected.x, expected.y));
        EXPECT_THAT(bar.Size(), IsAt(units.x, 200));
        EXPECT_THAT(Camera::WorldToScreen(bar.WorldRect().min), IsAt(0, 0));
    }
}

TEST_F(InterfaceTest, AKeptCanvasFollowsWhicheverCameraIsMain)
{
    canvas.KeepAcrossLoads();
    AddButton(canvas, "Kept", {300, 600});
    // The new camera differs in place and size from the usual one, so a canvas still tied to the
    // old view would miss the tap.
    Scenes::Register("Elsewhere", [](Object& scene) { scene.AddChild("Camera", {40, -7}).Add<Camera>(5.f); });
    Scenes::Load("Elsewhere");
    RunFrames();
    Finger::Tap(OnScreen({300, 600}));
    // Moving the camera must carry the canvas along: the same screen point has to hit the button
    // again.
    Camera::Main()->Owner().SetPosition({0, 300});
    Finger::Tap(OnScreen({300, 600}));
    EXPECT_THAT(clicks, ElementsAre("Kept", "Kept"));
}

TEST_F(InterfaceTest, AnElementMovedInTheWorldKeepsItsPlaceWhenReparentedAndFollowsTheNewParent)
{
    UiRect& panel = UiRect::Create(canvas, "Panel", {100, 0}, {400, 400});
    const UiRect& icon = UiRect::Create(canvas, "Icon", {0, 0}, {10, 10}).SetAnchor(Anchor::RIGHT);
    icon.Owner().SetPosition({5, 1});
    icon.Owner().SetParent(&panel.Owner());
    // Here a world unit is 60 interface units. The icon's x of 5 is 300, exactly the panel's right
    // edge at 100 + 200, which leaves an offset of 0; its y of 1 is 60.
    EXPECT_THAT(icon.AnchoredPosition(), IsAt(0, 60));
    panel.SetSize({520, 400});
    // The right edge moves to 100 + 260 = 360 units, which is 6 in the world, and the icon keeps
    // its offset from it.
    EXPECT_THAT(icon.Owner().Position(), IsAt(6, 1));
}

TEST_F(InterfaceTest, ATouchGoesToTheFrontMostThingThatTakesIt)
{
    Object& raised = UiRect::Create(canvas, "Raised").Owner();
    // The higher order puts this canvas in front, although its button was made first.
    raised.Add<Canvas>(1);
    AddButton(raised, "Raised");
    AddButton(canvas, "Back");
    Button& front = AddButton(canvas, "Front");
    // This image is the last added and the largest, but it has no touch area and so must not block
    // the buttons beneath.
    UiRect::Create(canvas, "Decoration", {0, 0}, {500, 500}).Owner().Add<Image>();
    const auto tap = [] { Finger::Tap(OnScreen({0, 0})); };

    tap();
    raised.Add<CanvasGroup>().SetTakesTouches(false);
    tap();
    // A button that cannot be used still takes the touch. This tap is lost instead of reaching the
    // one behind, and so four taps give three clicks.
    front.SetInteractable(false);
    tap();
    // Raised refuses touches, Front is not interactable and Back is covered, so no button can be
    // pressed.
    EXPECT_THAT(UiSurvey::Buttons(), IsEmpty());
    front.Owner().SetActive(false);
    tap();
    EXPECT_THAT(clicks, ElementsAre("Raised", "Front", "Back"));
}

TEST_F(InterfaceTest, AButtonGivesUnderTheFingerAndIsNotClickedIfTheFingerLeaves)
{
    Button& button = AddButton(canvas, "Button");
    button.face = button.Owner().AddChild("Face");
    Input::FingerDown(OnScreen({0, 0}));
    RunFrames(10);
    EXPECT_LT(button.face->LocalScale().x, 1);
    // The button ends 100 units from the centre, so the finger is well outside when it lifts.
    Input::FingerMove(OnScreen({300, 0}));
    Input::FingerUp();
    RunSeconds(0.5f);
    // The face must come back to exactly 1, not merely close to it.
    EXPECT_EQ(button.face->LocalScale().x, 1);
    EXPECT_THAT(clicks, IsEmpty());
}

TEST_F(InterfaceTest, TheTouchThatRemovesAButtonDoesNotFallThroughToTheGame)
{
    Button& button = AddButton(canvas, "Button");
    button.OnClick([&] { button.Owner().Destroy(); });
    Finger::Tap(OnScreen({0, 0}));
    // The button is gone by now, but the touch that began on it still belongs to the interface.
    // The next tap finds nothing there.
    EXPECT_TRUE(UiInput::IsTouchOverInterface());
    Finger::Tap(OnScreen({0, 0}));
    EXPECT_FALSE(UiInput::IsTouchOverInterface());
}

TEST_F(InterfaceTest, ARowClosesUpAroundAHiddenChildButLeavesAnAnimatedOneAlone)
{
    Object& row = UiRect::Create(canvas, "Row").Owner();
    row.Add<LineLayout>(Axis::Horizontal, 20.f).fitWidth = true;
    const Object& first = UiRect::Create(row, "First", {}, {100, 50}).Owner();
    Object& second = UiRect::Create(row, "Second", {}, {200, 50}).Owner();
    Object& third = UiRect::Create(row, "Third", {}, {100, 80}).Owner();
    RunFrames();
    // The row is 100 + 20 + 200 + 20 + 100 = 440 wide, so the first child's centre lies at -220 +
    // 50 = -170.
    EXPECT_THAT(first.LocalPosition(), IsAt(-170, 0));

    second.SetActive(false);
    RunFrames();
    // Without the second child and its gap the row is 220 wide, and the third child's centre lies
    // at 110 - 50 = 60.
    EXPECT_THAT(third.LocalPosition(), IsAt(60, 0));

    third.SetLocalPosition({60, 30});
    RunFrames();
    // No size or child has changed, so the layout must not write over a position that something
    // else has set.
    EXPECT_THAT(third.LocalPosition(), IsAt(60, 30));
}

TEST_F(InterfaceTest, AListScrollsWithoutClickingAndHidesWhatIsOutsideIt)
{
    Object& window = UiRect::Create(canvas, "List", {0, 0}, {200, 400}).Owner();
    window.Add<ClipRect>();
    auto& list = window.Add<ScrollView>();
    list.content = UiRect::Create(window, "Entries").SetAnchor(Anchor::TOP).SetPivot(Anchor::TOP);
    list.content->Owner().Add<LineLayout>(Axis::Vertical).fitHeight = true;
    for (const char* name : {"1", "2", "3", "4"})
        AddButton(list.content->Owner(), name);
    RunFrames();

    // The window ends at -200. The third entry's centre lies at -300 but is clipped away, so it
    // must not be clicked there.
    Finger::Tap(OnScreen({0, -300}));
    // The drag begins on the second entry, and moving this far makes it a scroll instead of a
    // click.
    Finger::Drag(OnScreen({0, -100}), OnScreen({0, 150}));
    EXPECT_THAT(clicks, IsEmpty());

    RunSeconds(2);
    // Four entries of 200 are 800 high in a window of 400, which leaves 400 to scroll.
    EXPECT_FLOAT_EQ(list.Offset(), 400) << "flung to the end, and no further";
    // Scrolled by 400, the last entry spans 0 to -200, so this point is its centre.
    Finger::Tap(OnScreen({0, -100}));
    EXPECT_THAT(clicks, ElementsAre("4"));
}

TEST_F(InterfaceTest, AFieldTakesTypingOnlyFromATapUntilEnter)
{
    Object& object = UiRect::Create(canvas, "Field", {0, 0}, {400, 100}).Owner();
    object.Add<TouchArea>();
    auto& field = object.Add<TextField>();
    field.label = object.Add<Label>();
    std::vector<std::string> answers;
    field.onEndEdit.Subscribe(field, [&](const std::string& text) { answers.push_back(text); });

    // Nothing has been tapped yet, so this text must not turn up in the field later.
    Input::Type("unheard");
    Finger::Tap(OnScreen({0, 0}));
    Input::Type("café");
    RunFrames();
    // The last letter takes two bytes in UTF-8, and erasing must remove both.
    Finger::PressKey(Key::Erase);
    Finger::PressKey(Key::Submit);
    Input::Type("unheard");
    RunFrames();
    EXPECT_THAT(answers, ElementsAre("caf"));
    EXPECT_THAT(UiSurvey::Texts(), ElementsAre("caf"));
}

TEST_F(InterfaceTest, ArrowKeysWalkTheButtonsAndEnterPressesOne)
{
    AddButton(canvas, "Left", {-300, 0});
    AddButton(canvas, "Right", {300, 0});
    AddButton(canvas, "Middle", {0, 0});
    for (const Key key : {Key::Right, Key::Right, Key::Submit})
        Finger::PressKey(key);
    // Middle was added last but stands between the other two, so the keys follow positions and not
    // the order of creation.
    EXPECT_THAT(clicks, ElementsAre("Middle"));
}

TEST_F(InterfaceTest, TheSurveyLeavesOutTextsThatCannotBeSeen)
{
    const auto add = [&](const char* text, Vec2 at = {0, 0}) -> Object& {
        return UiRect::Create(canvas, text, at, {100, 50}).Owner().Add<Label>(text).Owner();
    };
    add("seen");
    // Half the canvas is 960 units high, so a text at 1200 lies wholly outside it.
    add("off screen", {0, 1200});
    add("inactive").SetActive(false);
    add("faded").Add<CanvasGroup>().SetAlpha(0);
    add("shrunk").SetLocalScale(0);
    RunFrames();
    EXPECT_THAT(UiSurvey::Texts(), ElementsAre("seen"));
}

} // namespace
} // namespace Lumo
