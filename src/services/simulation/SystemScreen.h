#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Color.h"
#include "engine/render/Picture.h"
#include "engine/scene/Component.h"
#include "engine/ui/UiInput.h"

#include <string>

namespace Lumo
{

class Button;
class Image;
class Label;

/// Stands in for a screen that the phone would put over the game. It covers everything, takes every touch and the back
/// key, outlives scene loads, and holds the focus until it closes.
class SystemScreen : public Component, public ICancelHandler
{
public:
    /// An object for one, filled with the backdrop's colour.
    static Object& NewObject(std::string name, Color backdrop);
    /// The phone shows one at a time.
    static bool IsOpen() { return s_Open.Get() != nullptr; }

    SystemScreen() { s_Open = this; }
    void OnStart() override;

protected:
    /// Gives the focus back, and only then reports.
    void Close(const Callback& report);

private:
    static inline Ref<SystemScreen> s_Open;
};

/// The plain widgets of such screens, which should not pass for the game's own. Each is `at` an offset from the middle
/// of its parent.
namespace SystemUi
{

inline constexpr Color INK = Color::Hex(0x25304F);
inline constexpr Color MUTED = Color::Hex(0x6B7694);
inline constexpr Color ACCENT = Color::Hex(0x2F7BEA);

/// A canvas that lies over all of the game's.
Object& NewOverlay(std::string name);
Image& AddPicture(Object& parent, Picture picture, Vec2 at, Vec2 size, Color tint = WHITE);
Image& AddPlate(Object& parent, Vec2 at, Vec2 size, Color color);
Label& AddText(Object& parent, std::string text, Vec2 at, Vec2 box, float fontSize, Color color);
Button& AddButton(Object& parent, std::string caption, Vec2 at, Vec2 size, Color fill, Color ink);

} // namespace SystemUi
} // namespace Lumo
