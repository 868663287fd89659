/*
 * Sets up a painted scene and supplies the pieces played on it. Everything added becomes a child
 * of the stage, so positions are in stage units and one scale on the stage fits the whole picture
 * to the screen. That scale is set at creation and again whenever the display is resized.
 */
#include "map/story/Stage.h"

#include "engine/platform/Display.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/tween/Tween.h"

namespace Lumo
{

namespace
{

const Vec2 STAGE_SIZE{18, 32};
/// Width over height, above which the screen counts as wide.
constexpr float WIDE_ASPECT = 0.65f;
constexpr float BABY_SCALE = 3.6f;

} // namespace

Stage& Stage::Create(Object& scene)
{
    // The camera comes first, because the stage measures the main view as soon as it is created.
    scene.AddChild("Main Camera").Add<Camera>();
    return scene.AddChild("Stage").Add<Stage>();
}

void Stage::OnCreate()
{
    ConfigureScale();
    Display::OnResized().Subscribe(*this, &Stage::ConfigureScale);
}

void Stage::ConfigureScale()
{
    // On a 3:4 screen the height decides: all 32 units fit, and 24 units of width are in view. At
    // 9:20 the width decides: 18 units across, and 40 in height.
    const Vec2 fit = Camera::MainView().Size() / STAGE_SIZE;
    Owner().SetLocalScale(Display::Aspect() > WIDE_ASPECT ? fit.y : fit.x);
}

Sprite& Stage::PaintMeadow()
{
    struct Cloud
    {
        Vec2 at;
        float scale;
        // Signed distance of one 16-second pass. The first cloud sways between x = -6 and x = -3.
        float drift;
    };
    for (const Cloud& cloud : {Cloud{{-6, 14.5f}, 0.9f, 3}, Cloud{{7, 11}, 0.7f, -2.5f}, Cloud{{-5, 3.5f}, 0.6f, 2},
                               Cloud{{4, 18.5f}, 1, -3}})
    {
        Object& object = AddSprite("home/cloud", cloud.at, BEHIND_LAND, cloud.scale).Owner();
        Tweens::LocalMoveX(object, cloud.at.x + cloud.drift, 16)
            .SetEase(Ease::InOutSine)
            .SetLoops(Tween::FOREVER, LoopType::Yoyo);
    }
    AddSprite("home/meadow", {0, -8.5f}, LAND);
    return AddSprite("home/sky", {0, 8}, SKY);
}

Sprite& Stage::AddSprite(Picture picture, Vec2 at, Order order, float scale)
{
    Object& object = Owner().AddChild(picture.Name(), at);
    object.SetLocalScale(scale);
    return object.Add<Sprite>(picture, order);
}

Skeleton& Stage::AddActor(std::string_view rig, std::string_view clip, Vec2 at, float scale, Order order)
{
    Object& object = Owner().AddChild(std::string(rig), at);
    object.SetLocalScale(scale);
    auto& actor = object.Add<Skeleton>(rig, clip);
    actor.SetOrder(order);
    return actor;
}

Skeleton& Stage::AddBaby(std::string_view rig, std::string_view clip, Vec2 at)
{
    return AddActor(rig, clip, at, BABY_SCALE);
}

// As a child, the bubble travels with the baby and shares its scale: 1.2 units here are 4.32 on
// the stage for a baby from AddBaby.
Object& Stage::Enclose(Skeleton& baby)
{
    Object& bubble = baby.Owner().AddChild("Bubble");
    bubble.Add<Sprite>("home/bubble", BUBBLES).SetSize(Vec2{1.2f, 1.2f});
    return bubble;
}

// Rises from the height the object has now and returns to it, never below. Call it once the object
// has arrived at its place.
void Stage::Bob(Object& object, float height, float seconds)
{
    Tweens::LocalMoveY(object, object.LocalPosition().y + height, seconds)
        .SetEase(Ease::InOutSine)
        .SetLoops(Tween::FOREVER, LoopType::Yoyo);
}

} // namespace Lumo
