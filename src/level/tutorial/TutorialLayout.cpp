#include "level/tutorial/TutorialLayout.h"

#include "cannon/CannonLayout.h"
#include "core/PrefabManager.h"
#include "core/TagManager.h"
#include "engine/physics/Collider.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Template.h"
#include "engine/skeleton/Skeleton.h"
#include "level/tutorial/BounceDemonstration.h"
#include "level/tutorial/GUIMiniTutorialPopup.h"
#include "level/tutorial/TutorialLessons.h"
#include "level/tutorial/TutorialMaskController.h"
#include "ui/kit/Kit.h"

namespace Lumo
{
namespace
{

void BuildMask(TutorialMaskController& overlay)
{
    Object& layout = UiRect::Create(overlay.Owner(), "Lesson Mask").Stretch().Owner();
    auto& mask = layout.Add<SoftMask>();
    mask.SetColor(Color::Hex(0x000000).WithAlpha(0.6f));
    mask.cutOut = "ui/hole";
    layout.Add<Button>().OnClick(overlay, &TutorialMaskController::OnBackgroundPressed);

    mask.hole = UiRect::Create(layout, "Lesson Hole", {0, 0}, TutorialMaskController::HOLE_SIZE);
    Object& hole = mask.hole->Owner();
    hole.Add<Button>().OnClick(overlay, &TutorialMaskController::OnHighlightPressed);

    overlay.highlightLayout = layout;
    overlay.shadowImage = mask;
    overlay.highlightImage = hole.Add<TouchArea>();
    layout.SetActive(false);
}

GUIMiniTutorialPopup& BuildBubble(Object& canvas, const Object& ceiling)
{
    // The cat's tail swings out to 170 left of her middle, which stands far enough in for it to stay on the screen.
    // Her ears reach up to 226 above the bubble's middle as she waves, and to a little more as the bubble grows in.
    constexpr float CAT_EARS_HEIGHT = 232;
    Object& object = Kit::Group(canvas, "Lesson Bubble", {0, 0}, {1040, 250});
    auto& bubble = object.Add<GUIMiniTutorialPopup>();
    bubble.ceiling = ceiling;
    bubble.reachAbove = CAT_EARS_HEIGHT;
    Kit::Panel(object, "level/speech", {135, 0}, {770, 250});
    Kit::Rig(object, "cat", {-350, -130}, 0.8f, "wave").UseRealTime();
    bubble.messageBox = {650, 190};
    bubble.messageText = Kit::Body(object, "", {157, 6}, bubble.messageBox, 50);
    bubble.continueHint = Kit::Heading(object, "Tap to continue", {157, -165}, 42).Owner();
    object.SetActive(false);
    return bubble;
}

/// Its parent shrinks with the board, so that the bounce lesson's point is by the wall on every screen.
Object& BuildTouchCollider(Object& scene)
{
    constexpr float RADIUS = 1.1f;
    Object& origin = Cannon::AddGround(scene, "Lesson Ground").AddChild("Origin", {0, -6});
    Object& spot = origin.AddChild("Lesson Spot", {-50, -50});
    Cannon::AddTapArea(spot, TagManager::TUTORIAL_COLLIDER, {1, 1}).SetCircle(RADIUS);
    spot.SetLocalDepth(-2); // In front of all else that can be tapped.
    return spot;
}

void BuildHand(Object& object)
{
    // The finger reaches up and to the left, onto what the hand is put beside.
    object.AddChild("Fingertip", {-0.5f, 0.5f}).Add<Skeleton>("hand", "tap").UseRealTime();
}

void BuildBounceDemonstration(Object& object)
{
    constexpr int LIGHTS = 18;
    auto& demonstration = object.Add<BounceDemonstration>();
    for (int i = 0; i < LIGHTS; ++i)
    {
        auto& light = object.AddChild("Light").Add<Sprite>("cannon/dot/white");
        light.SetSize(Vec2{0.7f, 0.7f});
        light.SetColor(Ink::GOLD);
        light.SetSorting(SortingLayer::UI, LessonOrder::MASK + 1);
        demonstration.lights.emplace_back(light.Owner());
    }
}

} // namespace

TutorialMaskController& BuildTutorial(Object& scene, const Object& ceiling)
{
    // Like the bars' canvas, this one keeps the board's proportions on every screen.
    Object& canvas = scene.AddChild("Tutorial");
    auto& overlay = canvas.Add<TutorialMaskController>();
    overlay.containerCanvas = canvas.Add<Canvas>(LessonOrder::MASK);
    BuildMask(overlay);
    overlay.tutorialPopup = BuildBubble(canvas, ceiling);

    overlay.lessons = canvas.Add<TutorialLessons>();
    overlay.lessons->overlay = overlay;
    overlay.lessons->touchTutorialCollider = BuildTouchCollider(scene);
    return overlay;
}

void RegisterTutorialTemplates()
{
    Templates::Register(PrefabManager::HandAnimation, BuildHand);
    Templates::Register(PrefabManager::BouncingTutorialAnimation, BuildBounceDemonstration);
}

} // namespace Lumo
