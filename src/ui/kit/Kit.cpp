/*
 * Builds the widgets that the game's screens are made of: canvases, popup frames, buttons, texts,
 * panels, rows and reward items. The larger builders are put together from smaller ones, so Group,
 * Cover and Panel place most objects, and a change to them reaches nearly the whole interface.
 * Builders often return the part that callers will change, such as a label or a bar's fill, and
 * not its outer object. Some callers then climb to the parent, so the nesting matters as much as
 * the look.
 */
#include "ui/kit/Kit.h"

#include "core/SoundManager.h"
#include "core/TagManager.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TextField.h"
#include "ui/kit/CanvasResize.h"
#include "ui/popups/NoticePopups.h"
#include "ui/rewards/GUIRewardedItem.h"
#include "ui/screens/CancelTrigger.h"
#include "ui/screens/GUIBasePopup.h"
#include "ui/screens/ScreenManager.h"
#include "ui/widgets/GUICheckbox.h"

namespace Lumo::Kit
{
namespace
{

// What a tone means to a widget: the last part of its picture's path, and the outline that goes
// with it around the text.
struct Palette
{
    std::string_view name;
    Color outline;
};

/// In the order of `Tone`.
constexpr Palette PALETTES[] = {{"green", Ink::DARK_GREEN},
                                {"gold", Ink::DARK_GOLD},
                                {"red", Ink::DARK_RED},
                                {"blue", Ink::DARK_BLUE},
                                {"violet", Ink::DARK_VIOLET}};

// How far the paper lies inside the content's edge, which leaves the frame visible around it.
constexpr float FRAME_BORDER = 34;
/// The frame's picture has this much room around it for its shadow.
constexpr float FRAME_SHADOW = 30;
constexpr float RIBBON_HEIGHT = 190;
// Of a button, as fractions of its height.
constexpr float CAPTION_SIZE = 0.46f;
// Raises the row of icon and text above the middle of the face.
constexpr float CAPTION_LIFT = 0.05f;
// Kept free at each end of the button. It follows the height, so a wider button of the same height
// gains its whole extra width for text.
constexpr float CAPTION_MARGIN = 0.24f;
constexpr float BUTTON_ICON_SIZE = 0.62f;
constexpr float CAPTION_SPACING = 12;

// A new tone needs its own row in PALETTES, or this index runs past the end.
Color OutlineOf(Tone tone)
{
    return PALETTES[int(tone)].outline;
}

/// "ui/button/green"
std::string PictureOf(std::string_view family, Tone tone)
{
    return std::string("ui/").append(family).append("/").append(PALETTES[int(tone)].name);
}

/// "icons/close" is "close".
std::string NameOf(std::string_view picture)
{
    // A name without a slash comes back whole: rfind then gives npos, and adding 1 wraps it to 0.
    return std::string(picture.substr(picture.rfind('/') + 1));
}

// Stretches a new child over its parent. Negative margins let it reach beyond the parent's edges.
Object& Cover(Object& parent, std::string name, Margins margins = {})
{
    return UiRect::Create(parent, std::move(name)).Stretch(margins).Owner();
}

Object& FittedCanvas(Object& scene, std::string name, int order)
{
    Object& canvas = scene.AddChild(std::move(name));
    canvas.Add<Canvas>(order);
    // The canvas has no children yet, so this call sets the scaling but finds no "SafeArea" to
    // fit.
    canvas.Add<CanvasResize>().Initialize();
    return canvas;
}

Object& Line(Object& parent, std::string name, Axis axis, Vec2 at, float spacing)
{
    Object& object = Group(parent, std::move(name), at);
    auto& layout = object.Add<LineLayout>(axis, spacing);
    // The line takes its size from its entries, which is why its callers give a position and no
    // size.
    layout.fitWidth = layout.fitHeight = true;
    return object;
}

/// The row on a button that its icon and texts go into.
struct ButtonFace
{
    // These are references to objects of the scene, so the struct is meant for use while the
    // button is being built.
    Button& button;
    Object& row;
    Tone tone;
    Vec2 size;

    // On a button of 460 by 150 this is 460 - 2 * 36 = 388.
    float Room() const { return size.x - 2 * CAPTION_MARGIN * size.y; }
    // At a height of 150 the icon takes 93 and the gap 12, so 105 of those 388 are gone and 283
    // remain for text.
    float IconRoom() const { return BUTTON_ICON_SIZE * size.y + CAPTION_SPACING; }
    void AddIcon(std::string_view icon) const { Icon(row, icon, {}, BUTTON_ICON_SIZE * size.y); }
    Label& AddText(std::string text, float maxWidth) const
    {
        // The label shrinks to its text, up to maxWidth, so the row can set it close to the icon
        // and PriceButton can measure it.
        return Heading(row, std::move(text), {}, CAPTION_SIZE * size.y, maxWidth, OutlineOf(tone)).HugText(maxWidth);
    }
};

ButtonFace PillButton(Object& parent, Tone tone, std::string name, Vec2 at, Vec2 size)
{
    Button& button = BlankButton(parent, std::move(name), at, size);
    button.face->Add<Image>(PictureOf("button", tone));
    return {button, Row(*button.face, {0, CAPTION_LIFT * size.y}, CAPTION_SPACING), tone, size};
}

} // namespace

// Canvases

Object& SceneCanvas(Object& scene, std::string name, int order)
{
    // Returns the child and not the canvas, so that widgets added by the caller keep clear of
    // notches. CanvasResize looks the child up by this exact name.
    return Cover(FittedCanvas(scene, std::move(name), order), "SafeArea");
}

ScreenManager& PopupCanvas(Object& scene)
{
    Object& canvas = FittedCanvas(scene, "Popup Canvas", CanvasOrder::POPUPS);
    canvas.SetTag(TagManager::POPUP_CANVAS);
    // This child is not called "SafeArea", so it covers the whole canvas, and the shadow behind a
    // popup reaches the screen's edges too.
    return Cover(canvas, "Popups").Add<ScreenManager>();
}

Canvas& Layer(Object& parent, std::string name, int order)
{
    return Cover(parent, std::move(name)).Add<Canvas>(order);
}

// Popups

Frame Dress(GUIBasePopup& popup, const PopupStyle& style)
{
    // The root covers the whole parent and carries the shadow, while the visible popup is the
    // "Content" below it, with the style's size.
    Object& root = popup.Owner();
    UiRect::Of(root).Stretch();
    root.Add<CancelTrigger>();
    // Outside the canvas group, so that it keeps touches from the scene while the content is still sliding.
    auto& shadow = root.Add<Image>();
    shadow.SetColor(Ink::NIGHT.WithAlpha(style.shadowOpacity));
    // Touches beside the content end here instead of reaching what lies behind the popup.
    shadow.SetTakesTouches(true);

    popup.layerPriority = LayerPriority::Popup;
    popup.popupContent = UiRect::Create(root, "Content", {0, 0}, style.size);
    // Title and close stay null when the style leaves them out, so code that uses such a style
    // must not follow them.
    Frame frame{popup.popupContent->Owner(), nullptr, nullptr};
    frame.content.Add<CanvasGroup>();
    if (style.frame)
    {
        // The picture is larger than the content and the paper smaller. For a content of 960 by
        // 1160 the frame takes 1020 by 1220 and the paper 892 by 1092.
        Cover(frame.content, "Frame", Margins::All(-FRAME_SHADOW)).Add<Image>("ui/frame");
        Cover(frame.content, "Paper", Margins::All(FRAME_BORDER)).Add<Image>("ui/paper");
    }
    if (!style.title.empty())
    {
        // A popup 920 wide gets a ribbon of 770; one of 960 would get 810 and is held at 800.
        const float width = std::min(style.size.x - 150, 800.f);
        frame.title = &Ribbon(frame.content, style.title, {0, -10}, width);
        // Ribbon returns the label, so the banner to be anchored is its parent. Anchoring the
        // label would move the text alone.
        UiRect::Of(*frame.title->Owner().Parent()).SetAnchor(Anchor::TOP);
    }
    if (style.closeButton)
    {
        frame.close = &CloseButton(frame.content, {-28, -22}).OnClick(popup, &GUIBasePopup::Close);
        UiRect::Of(frame.close->Owner()).SetAnchor(Anchor::TOP_RIGHT);
        popup.cancelSelection = frame.close;
    }
    return frame;
}

// The popup grows with the message while the gaps inside stay the same. With a messageHeight of
// 100 it is 840 tall, the well's centre is at 130 and its lower edge at -30, the message starts at
// -50 and the button sits at -260.
GUINoticePopup& Notice(Object& parent, std::string name, const NoticeStyle& style)
{
    constexpr float WIDTH = 860;
    /// All that is not the message: the picture's well, the button and the margins.
    constexpr float HEIGHT_BESIDE_MESSAGE = 740;
    constexpr Vec2 WELL{660, 320};
    constexpr float ICON_SIZE = 270;
    constexpr float RIG_SCALE = 1.05f;
    /// The message hangs 20 under the well, which rises as the message grows; the button sinks as much.
    constexpr float MESSAGE_Y = -100;
    constexpr float BUTTON_Y = -210;

    const float message = style.messageHeight;
    auto [popup, content, title, close] = Popup<GUINoticePopup>(
        parent, std::move(name), {.title = style.title, .size = {WIDTH, HEIGHT_BESIDE_MESSAGE + message}});
    Object& well = Inset(content, {0, 80 + (message / 2)}, WELL);
    // A rig takes the place of the icon, so the style's icon is not used when both are given.
    if (style.rig.empty())
        Icon(well, style.icon, {0, 0}, ICON_SIZE);
    else
        Rig(well, style.rig, {0, 0}, RIG_SCALE, style.clip);
    popup.messageText = Body(content, style.message, {0, MESSAGE_Y}, {700, message});
    TextButton(content, Tone::Green, "OK", {0, BUTTON_Y - (message / 2)}).OnClick(popup, &GUINoticePopup::Close);
    return popup;
}

// Buttons

Button& BlankButton(Object& parent, std::string name, Vec2 at, Vec2 size)
{
    // The buttons of this file are all made through here, which gives them the same press sound.
    // The object itself takes the touches, and what is seen goes on the "Face" child.
    Object& object = Group(parent, std::move(name), at, size);
    object.Add<TouchArea>();
    auto& button = object.Add<Button>();
    button.face = Cover(object, "Face");
    return button.OnClick([] { SoundManager::Instance().PlayButtonPressed(); });
}

Button& TextButton(Object& parent, Tone tone, std::string caption, Vec2 at, Vec2 size)
{
    // The caption also names the object, so it is copied here and moved into the label only
    // afterwards.
    const ButtonFace face = PillButton(parent, tone, caption, at, size);
    face.button.label = face.AddText(std::move(caption), face.Room());
    return face.button;
}

Button& IconTextButton(Object& parent, Tone tone, std::string_view icon, std::string caption, Vec2 at, Vec2 size)
{
    const ButtonFace face = PillButton(parent, tone, caption, at, size);
    // The row places its entries in the order they are added, so the icon goes in before the text.
    face.AddIcon(icon);
    face.button.label = face.AddText(std::move(caption), face.Room() - face.IconRoom());
    return face.button;
}

Button& VideoButton(Object& parent, std::string caption, Vec2 at, Vec2 size)
{
    return IconTextButton(parent, Tone::Blue, "icons/video", std::move(caption), at, size);
}

// Shows an optional caption, a coin and the price, in that order. The button's label is the price,
// which reads "0" until the caller sets it. An empty caption adds no text, and the object is then
// named "Buy".
Button& PriceButton(Object& parent, std::string caption, Vec2 at, Vec2 size)
{
    const ButtonFace face = PillButton(parent, Tone::Gold, caption.empty() ? "Buy" : caption, at, size);
    // The caption may take 65 percent of the room, and the price gets what is really left. On a
    // button of 460 by 150 with a caption that measures 120, the price has 283 - 120 - 12 = 151.
    float room = face.Room() - face.IconRoom();
    if (!caption.empty())
        room -= face.AddText(std::move(caption), room * 0.65f).GetRect().Size().x + CAPTION_SPACING;
    face.AddIcon("icons/coin");
    face.button.label = face.AddText("0", room);
    return face.button;
}

Button& RoundButton(Object& parent, Tone tone, std::string_view icon, Vec2 at, float size)
{
    Button& button = BlankButton(parent, NameOf(icon), at, {size, size});
    button.face->Add<Image>(PictureOf("round", tone));
    // The icon is raised slightly, like the caption of a pill button: for a size of 100 it is 60
    // wide and sits 3.5 above the middle.
    Icon(*button.face, icon, {0, size * 0.035f}, size * 0.6f);
    return button;
}

Button& CloseButton(Object& parent, Vec2 at)
{
    Button& button = RoundButton(parent, Tone::Red, "icons/close", at, SMALL_ROUND_BUTTON_SIZE);
    button.Owner().SetName("Close");
    return button;
}

// Texts

Label& Heading(Object& parent, std::string text, Vec2 at, float fontSize, float width, Color outline)
{
    const TextStyle style{.size = fontSize, .outline = 0.09f, .outlineColor = outline, .shadow = 0.06f};
    // The box is one line high, at one and a half times the font size, so a heading of 44 gets 66.
    return Group(parent, "Text", at, {width, fontSize * 1.5f}).Add<Label>(std::move(text), style);
}

Label& Body(Object& parent, std::string text, Vec2 at, Vec2 box, float fontSize)
{
    // The text wraps, so the box has to be given in both directions.
    const TextStyle style{.size = fontSize, .color = Ink::BROWN, .wrap = true};
    return Group(parent, "Text", at, box).Add<Label>(std::move(text), style);
}

Label& Unwrapped(Label& label)
{
    // Works on a copy of the style, so size, colour and outline stay as the label had them.
    TextStyle style = label.Style();
    style.wrap = false;
    label.SetStyle(style);
    return label;
}

Label& Ribbon(Object& parent, std::string title, Vec2 at, float width, Tone tone)
{
    Object& ribbon = Panel(parent, PictureOf("ribbon", tone), at, {width, RIBBON_HEIGHT}).Owner();
    ribbon.SetName("Ribbon");
    // The text keeps to the middle 72 percent, clear of the ribbon's ends: 576 on a ribbon 800
    // wide. It must be a direct child of the ribbon, since Dress finds the ribbon as the label's
    // parent.
    return Heading(ribbon, std::move(title), {0, 22}, 78, width * 0.72f, OutlineOf(tone));
}

// Pictures and panels

Object& Group(Object& parent, std::string name, Vec2 at, Vec2 size)
{
    return UiRect::Create(parent, std::move(name), at, size).Owner();
}

Object& Plank(Object& canvas, std::string name, Picture picture, Vec2 edge, float height)
{
    Object& plank = UiRect::Create(canvas, std::move(name)).Dock(edge, height).Owner();
    plank.Add<TouchArea>();
    // The picture may be taller than the plank and then hangs out below it. A picture of 220 on a
    // plank of 180 gets a bottom margin of -40, so it is not squeezed, while the plank and its
    // touch area stay 180 high.
    const float overhang = picture.Size().y - height;
    UiRect::Create(plank, "Wood").Stretch({.bottom = -overhang}).Owner().Add<Image>(picture);
    return plank;
}

Image& Panel(Object& parent, std::string_view picture, Vec2 at, Vec2 size)
{
    return Group(parent, NameOf(picture), at, size).Add<Image>(picture);
}

Image& Icon(Object& parent, std::string_view picture, Vec2 at, float size)
{
    Image& image = Panel(parent, picture, at, {size, size});
    // A picture that is not square is fitted into the square instead of being stretched.
    image.SetKeepAspect(true);
    return image;
}

Object& Inset(Object& parent, Vec2 at, Vec2 size)
{
    return Panel(parent, "ui/inset", at, size).Owner();
}

Image& Shade(Object& parent, Color color)
{
    auto& image = Cover(parent, "Shade").Add<Image>();
    image.SetColor(color);
    // Holds for a fully transparent colour too, so an invisible shade still blocks what lies under
    // it.
    image.SetTakesTouches(true);
    return image;
}

Image& Glow(Object& parent, Vec2 at, float size)
{
    constexpr float SECONDS_A_TURN = 16;
    Image& rays = Icon(parent, "ui/rays", at, size);
    // Linear easing keeps the speed even, at 22.5 degrees a second; with another ease the rays
    // would slow down or jerk at each new turn.
    Tweens::Rotate(rays.Owner(), -360, SECONDS_A_TURN).SetEase(Ease::Linear).SetLoops(Tween::FOREVER);
    return rays;
}

Skeleton& Rig(Object& parent, std::string_view rig, Vec2 at, float scale, std::string_view clip)
{
    Object& object = Group(parent, std::string(rig), at);
    // The scale applies to the whole object, so whatever is added under the rig later is scaled
    // with it.
    object.SetLocalScale(scale);
    return object.Add<Skeleton>(rig, clip);
}

Image& Bar(Object& parent, Vec2 at, Vec2 size, Tone tone)
{
    Object& trough = Panel(parent, "ui/trough", at, size).Owner();
    // The margin is an eighth of the height, so a bar of 680 by 66 has a fill of 663.5 by 49.5.
    // The fill is what callers get, and its amount starts at 0.
    auto& fill = Cover(trough, "Fill", Margins::All(size.y * 0.125f)).Add<Image>(PictureOf("fill", tone));
    fill.SetFillMethod(FillMethod::FromLeft);
    fill.SetFillAmount(0);
    return fill;
}

std::array<Ref<Object>, 3> Stars(Object& parent, Vec2 at, float size)
{
    constexpr float SIDE_SCALE = 0.8f;
    constexpr float SIDE_TILT = 14;
    Object& arc = Group(parent, "Stars", at, {size * 2.7f, size * 1.2f});
    std::array<Ref<Object>, 3> stars;
    for (int i = 0; i < 3; ++i)
    {
        // Side is -1, 0 and 1 from left to right. At a size of 100 the middle star is 100 wide at
        // {0, 10}, and the others are 80 wide at {-95, -10} and {95, -10}, turned by 14 and -14
        // degrees.
        const auto side = float(i - 1);
        const float own = side == 0 ? size : size * SIDE_SCALE;
        Object& socket = Icon(arc, "ui/star_empty", Vec2{side * 0.95f, side == 0 ? 0.1f : -0.1f} * size, own).Owner();
        socket.SetLocalRotation(-side * SIDE_TILT);
        // The full star lies on its empty socket and only the full ones are returned, so hiding
        // one leaves the socket in view.
        stars[i] = Icon(socket, "ui/star", {0, 0}, own).Owner();
    }
    return stars;
}

Label& Counter(Object& parent, std::string_view icon, Vec2 at, float width)
{
    Object& pill = Panel(parent, "ui/pill", at, {width, 84}).Owner();
    // The icon is larger than the pill and sticks out on the left. At a width of 440 its centre is
    // at -200 and its left edge at -255, 35 beyond the pill. The text is moved right and narrowed
    // to make up for it.
    Icon(pill, icon, {-width / 2 + 20, 0}, 110);
    return Heading(pill, "0", {24, 2}, 52, width - 110);
}

Label& Badge(Object& parent, std::string text, Vec2 at, Tone tone)
{
    Object& disc = Icon(parent, PictureOf("round", tone), at, 68).Owner();
    // Panel names an object after its picture, which here would be the tone's name, so the badge
    // gets its own.
    disc.SetName("Badge");
    return Heading(disc, std::move(text), {0, 4}, 40, 56, OutlineOf(tone));
}

Label& Tag(Object& parent, std::string text, Vec2 at, float width, Tone tone)
{
    Object& banner = Panel(parent, PictureOf("tag", tone), at, {width, 64}).Owner();
    banner.SetName("Tag");
    return Heading(banner, std::move(text), {0, 3}, 36, width - 52, OutlineOf(tone));
}

GUICheckbox& Checkbox(Object& parent, Vec2 at)
{
    Object& object = Group(parent, "Checkbox", at, {110, 110});
    auto& checkbox = object.Add<GUICheckbox>();
    // The checkbox component has to exist first, because the rig starts with the clip that it
    // names.
    checkbox.animation = Rig(object, "checkbox", {0, 0}, 1, checkbox.normalAnimation);
    return checkbox;
}

TextField& Field(Object& parent, std::string placeholder, Vec2 at, Vec2 size)
{
    Image& card = Panel(parent, "ui/card", at, size);
    card.SetTakesTouches(true);
    // The placeholder is copied as the object's name here, before it is moved into the field
    // below.
    card.Owner().SetName(placeholder);
    auto& field = card.Owner().Add<TextField>();
    // The text box is 60 narrower and 30 lower than the card, which leaves 30 free on the left and
    // right and 15 above and below.
    field.label = Body(card.Owner(), {}, {0, 0}, size - Vec2{60, 30}, 44).SetAlign(TextAlign::Left);
    field.placeholder = std::move(placeholder);
    return field;
}

// Arrangement

Object& Row(Object& parent, Vec2 at, float spacing)
{
    return Line(parent, "Row", Axis::Horizontal, at, spacing);
}

Object& Column(Object& parent, Vec2 at, float spacing)
{
    return Line(parent, "Column", Axis::Vertical, at, spacing);
}

Object& Grid(Object& parent, Vec2 at, int columns, Vec2 cellSize, Vec2 spacing)
{
    Object& object = Group(parent, "Grid", at);
    auto& layout = object.Add<GridLayout>();
    layout.columns = columns;
    layout.cellSize = cellSize;
    layout.spacing = spacing;
    // The grid's size follows its cells, as with Line, so none is passed in.
    layout.fitWidth = layout.fitHeight = true;
    return object;
}

ScrollView& ScrollList(Object& parent, Vec2 at, Vec2 size, float spacing, Axis axis)
{
    Object& window = Group(parent, "List", at, size);
    // The window keeps the given size and cuts off what reaches past it, while the entries inside
    // grow freely.
    window.Add<ClipRect>();
    window.Add<TouchArea>();
    Object& entries = Line(window, "Entries", axis, {0, 0}, spacing);
    entries.Get<LayoutGroup>()->padding = Margins::All(spacing);

    // Anchor and pivot both lie at the start of the axis, so a list that gains entries grows
    // downward or to the right and its first entry stays in place. With a pivot in the middle it
    // would grow both ways.
    const Vec2 start = axis == Axis::Vertical ? Anchor::TOP : Anchor::LEFT;
    auto& view = window.Add<ScrollView>();
    view.axis = axis;
    view.content = UiRect::Of(entries).SetAnchor(start).SetPivot(start);
    return view;
}

// Rewards

namespace
{

GUIRewardedItem& FillRewardItem(Object& object, float size)
{
    // The count under the icon, clear of its rim, and large enough to read on the smallest cell.
    UiRect::Of(object).SetSize({size, size * 1.25f});
    auto& item = object.Add<GUIRewardedItem>();
    item.image = Icon(object, {}, {0, size * 0.2f}, size * 0.82f);
    // The font follows the cell but never falls below 40: a size of 200 gives 84, while 80 would
    // give 33.6 and gets 40. The text may be 1.3 times as wide as the cell, so long counts reach
    // past it.
    item.text = Heading(object, {}, {0, -size * 0.42f}, std::max(size * 0.42f, 40.f), size * 1.3f);
    return item;
}

} // namespace

GUIRewardedItem& RewardItem(Object& parent, Vec2 at, float size)
{
    return FillRewardItem(Group(parent, "Reward", at), size);
}

GUIRewardList& RewardRow(Object& parent, Vec2 at, float itemSize, float width)
{
    Object& object = Group(parent, "Rewards", at, {width, itemSize * 1.25f});
    auto& list = object.Add<GUIRewardList>();
    // The gap follows the items: 30 between items of 200.
    list.row = Row(object, {0, 0}, itemSize * 0.15f);
    // Items are filled just as RewardItem fills its own, so both look alike. The size is captured
    // by value, since the template can be used after this function has returned.
    list.itemTemplate = Template("Reward", [itemSize](Object& item) { FillRewardItem(item, itemSize); });
    return list;
}

} // namespace Lumo::Kit
