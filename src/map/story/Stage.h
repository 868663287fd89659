#pragma once

#include "engine/render/Picture.h"
#include "engine/scene/Component.h"

#include <string_view>

namespace Lumo
{

class Skeleton;
class Sprite;

/// A painted scene of 18 by 32 units with a camera of its own, kept fitted to the screen: by its height on a wide one,
/// by its width on a tall one. The splash, the home scene and the story are played on one.
class Stage : public Component
{
public:
    /// Sorting orders, from the back.
    enum Order
    {
        SKY,
        BEHIND_LAND,
        LAND,
        BACK_ROW,
        SHRUBS,
        ACTORS,
        BUBBLES,
        FOREGROUND
    };

    static Stage& Create(Object& scene);

    /// Sky, drifting clouds and a clearing whose grass begins near y = -3. Gives the sky.
    Sprite& PaintMeadow();
    Sprite& AddSprite(Picture picture, Vec2 at, Order order, float scale = 1);
    Skeleton& AddActor(std::string_view rig, std::string_view clip, Vec2 at, float scale, Order order = ACTORS);
    /// About 3 units across, with its middle at that point.
    Skeleton& AddBaby(std::string_view rig, std::string_view clip, Vec2 at);
    /// Puts a bubble around a baby, and gives it.
    static Object& Enclose(Skeleton& baby);
    /// Floats the object gently up and down, for ever.
    static void Bob(Object& object, float height, float seconds);

    void OnCreate() override;

private:
    void ConfigureScale();
};

} // namespace Lumo
