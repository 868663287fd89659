#pragma once

#include "engine/scene/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/UiRect.h"
#include "ui/kit/Theme.h"

#include <array>
#include <string>
#include <string_view>

namespace Lumo
{
class GUIBasePopup;
class GUICheckbox;
class GUIRewardList;
class GUIRewardedItem;
class GUINoticePopup;
class ScreenManager;
class ScrollView;
class Skeleton;
class TextField;
} // namespace Lumo

/// The themed widgets that every layout is made of. Each function adds one child to `parent`, `at` an offset from the
/// parent's middle in interface units, y up; what is added later is drawn in front. See docs/popups.md.
namespace Lumo::Kit
{

/// Green goes on, gold spends, red closes; blue is for videos and whatever is none of these.
enum class Tone
{
    Green,
    Gold,
    Red,
    Blue,
    Violet
};

// Canvases

/// A canvas that fits any screen, and is never smaller than 1080 by 1620. Gives its safe area, to put things in.
Object& SceneCanvas(Object& scene, std::string name, int order = CanvasOrder::SCENE);
/// The scene's "Popup Canvas". Build popups under the manager's `Owner()`.
ScreenManager& PopupCanvas(Object& scene);
/// Covers `parent` and is sorted on its own, at that order of the "UI" layer.
Canvas& Layer(Object& parent, std::string name, int order);

// Popups

struct PopupStyle
{
    /// No ribbon without one. Every popup's ribbon is pink, as on the style sheet.
    std::string title;
    /// Of the frame, at most 1000 by 1480. The paper is 40 smaller on each side, and the ribbon hides its top 70.
    Vec2 size{860, 900};
    /// The red button in the corner. It and the back key call the popup's `Close`.
    bool closeButton = true;
    /// Without a frame there is only the shadow and the content that slides.
    bool frame = true;
    float shadowOpacity = 0.7f;
};

struct Frame
{
    /// What slides; its middle is the frame's.
    Object& content;
    Label* title;
    Button* close;
};

template <class T>
struct PopupParts
{
    T& popup;
    Object& content;
    Label* title;
    Button* close;
};

/// Gives a popup, on an empty object, its shadow and frame.
Frame Dress(GUIBasePopup& popup, const PopupStyle& style);

/// `auto [popup, content, title, close] = Kit::Popup<GUIQuitPopup>(parent, "Quit Popup", {.title = "Quit?"});`
template <class T>
PopupParts<T> Popup(Object& parent, std::string name, const PopupStyle& style)
{
    T& popup = parent.AddChild(std::move(name)).template Add<T>();
    const Frame frame = Dress(popup, style);
    return {popup, frame.content, frame.title, frame.close};
}

/// A popup that tells one thing: a picture over a message, and OK, which closes it.
struct NoticeStyle
{
    std::string title;
    /// Or one that the moment decides, given with `GUINoticePopup::SetMessage`.
    std::string message;
    /// An icon, or a rig that plays the clip.
    std::string_view icon;
    std::string_view rig;
    std::string_view clip = "idle";
    /// A longer message needs a taller box, and the popup grows with it.
    float messageHeight = 160;
};

GUINoticePopup& Notice(Object& parent, std::string name, const NoticeStyle& style);

// Buttons. All click, and their objects are named after their caption or icon.

inline const Vec2 BUTTON_SIZE{400, 140};
inline constexpr float ROUND_BUTTON_SIZE = 120;
/// A round button this size has a face 110 across inside its outline, the least that a finger finds at once.
inline constexpr float SMALL_ROUND_BUTTON_SIZE = 132;

Button& TextButton(Object& parent, Tone tone, std::string caption, Vec2 at, Vec2 size = BUTTON_SIZE);
/// An icon, then the caption.
Button& IconTextButton(Object& parent, Tone tone, std::string_view icon, std::string caption, Vec2 at,
                       Vec2 size = BUTTON_SIZE);
/// Blue, with the video icon.
Button& VideoButton(Object& parent, std::string caption, Vec2 at, Vec2 size = BUTTON_SIZE);
/// Gold: the caption (which may be empty), a coin, and the price, which is the button's `label`.
Button& PriceButton(Object& parent, std::string caption, Vec2 at, Vec2 size = BUTTON_SIZE);
Button& RoundButton(Object& parent, Tone tone, std::string_view icon, Vec2 at, float size = ROUND_BUTTON_SIZE);
/// Red, with a cross, as small as a button may be.
Button& CloseButton(Object& parent, Vec2 at);
/// A button with nothing on it: put your own art under its `face`.
Button& BlankButton(Object& parent, std::string name, Vec2 at, Vec2 size);

// Texts. Each is centred in its box, and shrinks if it must.

/// White with a dark outline, on one line: headings and numbers.
Label& Heading(Object& parent, std::string text, Vec2 at, float fontSize = 64, float width = 700,
               Color outline = Ink::DARK_WOOD);
/// Brown, wrapped: for paper.
Label& Body(Object& parent, std::string text, Vec2 at, Vec2 box = {700, 160}, float fontSize = 50);
/// From now on the label breaks its text only where the text says so, and shrinks it to fit.
Label& Unwrapped(Label& label);
/// A ribbon; gives the title on it.
Label& Ribbon(Object& parent, std::string title, Vec2 at, float width = 780, Tone tone = Tone::Red);

// Pictures and panels

/// An empty rectangle, to keep things together.
Object& Group(Object& parent, std::string name, Vec2 at = {0, 0}, Vec2 size = {0, 0});
/// Fitted into a square, keeping its shape.
Image& Icon(Object& parent, std::string_view picture, Vec2 at, float size = 120);
/// Stretched to the size, by its nine slices if it has them: "ui/frame", "ui/wood", "ui/card", "ui/bubble", "ui/pill".
Image& Panel(Object& parent, std::string_view picture, Vec2 at, Vec2 size);
/// A bar docked along an edge of the canvas that takes the touches on it; its picture may overhang it.
Object& Plank(Object& canvas, std::string name, Picture picture, Vec2 edge, float height);
/// A darker well in the paper.
Object& Inset(Object& parent, Vec2 at, Vec2 size);
/// One colour over all of the parent, which takes touches.
Image& Shade(Object& parent, Color color);
/// Slowly turning rays of light, for behind a prize.
Image& Glow(Object& parent, Vec2 at, float size = 520);
/// A rig, one SVG pixel to an interface unit at scale 1, looping the clip if one is given.
Skeleton& Rig(Object& parent, std::string_view rig, Vec2 at, float scale = 1, std::string_view clip = "idle");
/// A trough; gives the image in it, which is empty until `SetFillAmount`.
Image& Bar(Object& parent, Vec2 at, Vec2 size = {600, 56}, Tone tone = Tone::Green);
/// An arc of three empty sockets; gives the stars in them, left to right, to be switched on and off.
std::array<Ref<Object>, 3> Stars(Object& parent, Vec2 at, float size = 190);
/// A dark pill with an icon over its left end; gives the number in it.
Label& Counter(Object& parent, std::string_view icon, Vec2 at, float width = 280);
/// A small disc for a count or a "!"; gives its text, whose parent is the disc.
Label& Badge(Object& parent, std::string text, Vec2 at, Tone tone = Tone::Red);
/// A small banner, as for "Free" or "Best value"; gives its text, whose parent is the banner.
Label& Tag(Object& parent, std::string text, Vec2 at, float width = 220, Tone tone = Tone::Red);
GUICheckbox& Checkbox(Object& parent, Vec2 at);
TextField& Field(Object& parent, std::string placeholder, Vec2 at, Vec2 size = {500, 110});

// Arrangement. These place their active children, centred on `at`.

Object& Row(Object& parent, Vec2 at, float spacing = 20);
Object& Column(Object& parent, Vec2 at, float spacing = 20);
Object& Grid(Object& parent, Vec2 at, int columns, Vec2 cellSize, Vec2 spacing = {20, 20});
/// A list that scrolls. Add its entries to `content->Owner()`.
ScrollView& ScrollList(Object& parent, Vec2 at, Vec2 size, float spacing = 20, Axis axis = Axis::Vertical);

// Rewards

/// An icon with its amount under it.
GUIRewardedItem& RewardItem(Object& parent, Vec2 at, float size = 160);
/// A centred row of them, which shrinks to stay within the width.
GUIRewardList& RewardRow(Object& parent, Vec2 at, float itemSize = 160, float width = 700);

} // namespace Lumo::Kit
