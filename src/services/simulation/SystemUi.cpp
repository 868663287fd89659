/*
 * Builds the plain widgets of the simulated screens, each on a new child object of the parent it
 * is given. Pictures are the base: a plate is a tinted picture, and a button is a plate with a
 * text on it.
 */
#include "services/simulation/SystemUi.h"

#include "engine/scene/Scenes.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiRect.h"

namespace Lumo::SystemUi
{

Object& NewOverlay(std::string name)
{
    constexpr int ABOVE_THE_GAME = 10'000;
    Object& object = Scenes::NewObject(std::move(name));
    // A scene load would otherwise take the overlay down with the scene.
    object.KeepAcrossLoads();
    UiRect::Of(object);
    object.Add<Canvas>(ABOVE_THE_GAME).Fit();
    return object;
}

Image& AddPicture(Object& parent, Picture picture, Vec2 at, Vec2 size, Color tint)
{
    auto& image = UiRect::Create(parent, "Picture", at, size).Owner().Add<Image>(picture);
    image.SetColor(tint);
    return image;
}

Image& AddPlate(Object& parent, Vec2 at, Vec2 size, Color color)
{
    return AddPicture(parent, "services/plate", at, size, color);
}

Label& AddText(Object& parent, std::string text, Vec2 at, Vec2 box, float fontSize, Color color)
{
    const TextStyle style{.size = fontSize, .color = color, .wrap = true};
    return UiRect::Create(parent, "Text", at, box).Owner().Add<Label>(std::move(text), style);
}

Button& AddButton(Object& parent, std::string caption, Vec2 at, Vec2 size, Color fill, Color ink)
{
    // The caption names the object here and is moved only into the label below, its last use.
    auto& button = UiRect::Create(parent, caption, at, size).Owner().Add<Button>();
    Image& plate = AddPlate(button.Owner(), {0, 0}, size, fill);
    plate.SetTakesTouches(true);
    button.face = plate.Owner();
    // The label is inset by 20 at each side and 10 above and below: a 446 by 140 button leaves it
    // 406 by 120.
    button.label = AddText(plate.Owner(), std::move(caption), {0, 0}, size - Vec2{40, 20}, 52, ink);
    return button;
}

} // namespace Lumo::SystemUi
