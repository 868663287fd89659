/*
 * Puts together the level's popups and the pause menu from Kit parts. Each builder makes a frame,
 * fills it with pictures, texts and buttons, and stores the parts that change later in the public
 * fields of the popup's component. Presses are bound to member functions of that same component,
 * so the look and the wiring live here and the behaviour lives in the popup classes.
 * BuildLevelPopups runs the popup builders on one parent, while BuildPauseMenu stands apart and
 * returns its menu. Positions are offsets within the parent, with y growing upwards.
 */
#include "level/popups/LevelPopupsLayout.h"

#include "core/Const.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "level/popups/GUIBuyMovesPopup.h"
#include "level/popups/GUIDeathBubblePopup.h"
#include "level/popups/GUILosePopup.h"
#include "level/popups/GUILostProgressTag.h"
#include "level/popups/GUIObjectivePopup.h"
#include "level/popups/GUIOutOfMovePopup.h"
#include "level/popups/GUIQuitIngamePopup.h"
#include "level/popups/GUITutorial.h"
#include "level/popups/GUIWarningLostProgressPopup.h"
#include "level/popups/PauseMenu.h"
#include "ui/kit/Kit.h"
#include "ui/widgets/PingPongButton.h"

#include <memory>

namespace Lumo
{

namespace
{

using Kit::Tone;

/// Two of these fit side by side on a popup.
const Vec2 HALF_BUTTON{370, 140};
const Vec2 WIDE_BUTTON{560, 140};

// Takes the last image found under the button's face for its icon, so the icon has to stay the
// last one there. The face must hold at least one image, as back() on an empty list is undefined.
Image& IconOf(const Button& roundButton)
{
    return *roundButton.face->GetAllInChildren<Image>().back();
}

void AddBasket(Object& content, Vec2 at)
{
    // The glow comes first so that it lies behind the basket.
    Kit::Glow(content, at, 640);
    Kit::Icon(content, "level/ball_basket", at, 440);
}

/// Gives the button for coins and the one for a video, which share a row.
std::pair<Button&, Button&> AddContinueButtons(GUIContinuePopup& popup, Object& content, Vec2 at)
{
    // Two half buttons of 370 and the gap of 24 take 764, which fits the 920 of both popups that
    // use this row.
    Object& row = Kit::Row(content, at, 24);
    // The video button is made first and so leads the row, yet the returned pair begins with the
    // coin button. The callers unpack the pair by position, so its order must not change.
    Button& video = Kit::VideoButton(row, "Free", {0, 0}, HALF_BUTTON);
    Button& buy = Kit::PriceButton(row, "Buy", {0, 0}, HALF_BUTTON);
    video.Owner().SetName("Watch Video");
    // Only the fields of the shared base class are set here; the callers bind the presses, because
    // each popup has handlers of its own.
    popup.adsButton = video.Owner();
    popup.coinAmountText = buy.label;
    return {buy, video};
}

void BuildObjectivePopup(Object& parent)
{
    auto [popup, content, title, close] = Kit::Popup<GUIObjectivePopup>(
        parent, Const::POPUP_OBJECTIVE,
        {.title = "Your goal", .size = {820, 620}, .closeButton = false, .shadowOpacity = 0.5f});
    // The message, the icon and the amount are kept by the popup, which can fill them for the
    // level at hand.
    popup.message = Kit::Body(content, "", {0, 140}, {700, 90}, 62);
    Object& inset = Kit::Inset(content, {0, -80}, {640, 310});
    popup.targetIcon = Kit::Icon(inset, "icons/babies", {-110, 0}, 270);
    popup.amount = Kit::Heading(inset, "", {160, -6}, 120, 250);

    // Made after the content and stretched over the popup's whole object, so a press anywhere
    // closes it. It replaces the close button turned off above, and its size of zero does not
    // matter once it is stretched.
    Button& anywhere = Kit::BlankButton(popup.Owner(), "Dismiss", {0, 0}, {0, 0});
    UiRect::Of(anywhere.Owner()).Stretch();
    popup.cancelSelection = anywhere.OnClick(popup, &GUIObjectivePopup::Close);
}

void BuildOutOfMovePopup(Object& parent)
{
    auto [popup, content, title, close] = Kit::Popup<GUIOutOfMovePopup>(
        parent, Const::POPUP_OUT_OF_MOVE, {.title = "Out of balls!", .size = {920, 1020}});
    AddBasket(content, {0, 160});
    popup.amountInfoText = Kit::Heading(content, "", {0, -95}, 84);
    Kit::Body(content, "and keep the rescue going!", {0, -190}, {760, 70});

    auto [buy, video] = AddContinueButtons(popup, content, {0, -345});
    buy.OnClick(popup, &GUIOutOfMovePopup::BuyMovesWithGold);
    video.OnClick(popup, &GUIOutOfMovePopup::WatchAds);
    // The label is kept here as well, so that the popup can replace the word "Free" on the video
    // button.
    popup.videoAmountText = video.label;
}

void BuildDeathBubblePopup(Object& parent)
{
    auto [popup, content, title, close] =
        Kit::Popup<GUIDeathBubblePopup>(parent, Const::POPUP_DEATH_BUBBLE, {.title = "Oh no!", .size = {920, 1020}});
    Kit::Rig(content, "death_bubble", {0, 160}, 0.8f);
    Kit::Body(content, "You popped a skull bubble!\nChase it away to play on.", {0, -150}, {760, 150});

    auto [buy, video] = AddContinueButtons(popup, content, {0, -345});
    buy.OnClick(popup, &GUIDeathBubblePopup::BuyLifeWithGold);
    video.OnClick(popup, &GUIDeathBubblePopup::WatchAds);
}

void BuildMoreMovesPopup(Object& parent)
{
    auto [popup, content, title, close] =
        Kit::Popup<GUIBuyMovesPopup>(parent, Const::POPUP_MORE_MOVES, {.title = "Running low?", .size = {880, 940}});
    AddBasket(content, {0, 120});
    popup.descriptionText = Kit::Heading(content, "", {0, -140}, 68, 740);

    // The price button and the free one below share a place and a handler. The popup is given both
    // objects so that it can show the one that applies; with both active they would cover each
    // other.
    const Button& buy = Kit::PriceButton(content, "Buy", {0, -305}).OnClick(popup, &GUIBuyMovesPopup::BuyMovesWithGold);
    popup.coinInfoGroup = buy.Owner();
    popup.priceText = buy.label;
    popup.freeGroup = Kit::TextButton(content, Tone::Green, "Free", {0, -305})
                          .OnClick(popup, &GUIBuyMovesPopup::BuyMovesWithGold)
                          .Owner();
}

void BuildLosePopup(Object& parent)
{
    auto [popup, content, title, close] =
        Kit::Popup<GUILosePopup>(parent, Const::POPUP_LOSE, {.title = "Chapter", .size = {880, 1180}});
    // Kept so that the popup can write over "Chapter", which is only a first text.
    popup.titleText = title;
    // This dereferences the close button, so the popup must not be built with closeButton set to
    // false.
    popup.closeButton = close->Owner();
    Kit::Heading(content, "Level failed", {0, 410}, 80);

    Object& stage = Kit::Inset(content, {0, 120}, {700, 440});
    // The inset is 440 tall and its lower edge is at -220, so both animals are placed 30 above
    // that edge.
    Kit::Rig(stage, "wolf", {150, -190}, 0.8f, "laugh");
    Kit::Rig(stage, "cat", {-145, -190}, 0.82f, "lose");
    Kit::Body(content, "The babies still need you!", {0, -155}, {720, 70});

    // Two buttons and a gap take 2 * 140 + 16 = 296; around -362 that reaches from -214 to -510,
    // clear of the text that ends at -190. All three would take 452 and reach up to -136, into the
    // text, so the popup gets each button's object to show them by need.
    Object& choices = Kit::Column(content, {0, -362}, 16);
    popup.retryButtonObject = Kit::TextButton(choices, Tone::Green, "Retry", {0, 0}, WIDE_BUTTON)
                                  .OnClick(popup, &GUILosePopup::Replay)
                                  .Owner();
    popup.okButtonObject = Kit::TextButton(choices, Tone::Green, "OK", {0, 0}, WIDE_BUTTON)
                               .OnClick(popup, &GUILosePopup::BackToMap)
                               .Owner();
    popup.retryWithBoosterButtonObject = Kit::VideoButton(choices, "With booster", {0, 0}, WIDE_BUTTON)
                                             .OnClick(popup, &GUILosePopup::ReplayWithBooster)
                                             .Owner();
}

void BuildQuitPopup(Object& parent)
{
    auto [popup, content, title, close] =
        Kit::Popup<GUIQuitIngamePopup>(parent, Const::POPUP_QUIT_IN_GAME, {.title = "Chapter", .size = {920, 960}});
    popup.levelText = title;
    Kit::Body(content, "Leave now, and the wolf wins!", {0, 300}, {780, 80}, 52);
    Kit::Rig(Kit::Inset(content, {-110, 20}, {540, 420}), "cat", {10, -180}, 0.88f, "fear_idle");
    // The switches get the icon inside each button and not the button itself, so that the picture
    // alone can follow the setting.
    popup.switches.soundImage = IconOf(Kit::RoundButton(content, Tone::Blue, "icons/sound", {285, 115}, 150)
                                           .OnClick(popup, &GUIQuitIngamePopup::ChangeSound));
    popup.switches.musicImage = IconOf(Kit::RoundButton(content, Tone::Blue, "icons/music", {285, -75}, 150)
                                           .OnClick(popup, &GUIQuitIngamePopup::ChangeMusic));

    Object& row = Kit::Row(content, {0, -315}, 24);
    Kit::TextButton(row, Tone::Red, "Quit", {0, 0}, HALF_BUTTON).OnClick(popup, &GUIQuitIngamePopup::Quit);
    Kit::TextButton(row, Tone::Green, "Resume", {0, 0}, HALF_BUTTON).OnClick(popup, &GUIQuitIngamePopup::Resume);
}

void BuildTutorialPopup(Object& parent)
{
    auto [popup, content, title, close] =
        Kit::Popup<GUITutorial>(parent, "Tutorial Popup", {.title = "How to play", .size = {880, 1040}});
    popup.skeletonAnimation = Kit::Rig(Kit::Inset(content, {0, 160}, {700, 440}), "cat", {0, -170});
    popup.descriptionText = Kit::Body(content, "", {0, -165});
    Kit::TextButton(content, Tone::Green, "Got it", {0, -355}).OnClick(popup, &GUITutorial::Close);
}

// The tag, the grid and the popup's row height all use these two sizes, so a change here keeps
// them in step.
const Vec2 TAG_SIZE{200, 270};
const Vec2 TAG_SPACING{14, 14};

// Runs for each tag made from the template, not once with the popup, so it may rely on nothing but
// the object it is given.
void BuildLostProgressTag(Object& object)
{
    UiRect::Of(object).SetSize(TAG_SIZE);
    auto& tag = object.Add<GUILostProgressTag>();
    tag.canvasGroup = object.Add<CanvasGroup>();
    Kit::Inset(object, {0, 0}, TAG_SIZE);
    tag.targetIconImage = Kit::Icon(object, "ui/star", {0, 62}, 120);
    tag.targetAmountText = Kit::Heading(object, "", {0, -38}, 58, 184);
    tag.targetNameText = Kit::Body(object, "", {0, -100}, {186, 50}, 34);
}

void BuildWarningPopup(Object& parent)
{
    // Above the tags, the ribbon and a line of text; below them, the button.
    constexpr float ABOVE = 290;
    constexpr float BELOW = 250;
    // Four tags of 200 and three gaps of 14 take 842 of the popup's width of 940.
    constexpr int TAGS_PER_ROW = 4;
    auto [popup, content, title, close] = Kit::Popup<GUIWarningLostProgressPopup>(
        parent, Const::POPUP_QUIT_IN_GAME_WITH_STREAK, {.title = "Give up?", .size = {940, ABOVE + BELOW}});
    popup.tagsPerRow = TAGS_PER_ROW;
    // A row is 270 + 14 = 284 tall. Five tags need two rows, which makes the popup 540 + 2 * 284 =
    // 1108 tall.
    popup.rowHeight = TAG_SIZE.y + TAG_SPACING.y;
    popup.heightWithoutTags = ABOVE + BELOW;

    // Tied to the upper edge, as the button is to the lower one, so that both keep their distance
    // from it when the popup grows.
    UiRect::Of(Kit::Body(content, "You would lose all of this:", {0, -205}, {780, 70}).Owner()).SetAnchor(Anchor::TOP);
    // The middle of the room between the two margins is (250 - 290) / 2 = -20 from the popup's
    // middle, whatever its height, so the grid needs no move when rows are added.
    popup.progressTagsContainer = Kit::Grid(content, {0, (BELOW - ABOVE) / 2}, TAGS_PER_ROW, TAG_SIZE, TAG_SPACING);
    popup.progressTagPrefab = Template("Lost Progress Tag", BuildLostProgressTag);
    Button& playOn = Kit::TextButton(content, Tone::Green, "Play on", {0, 130});
    UiRect::Of(playOn.Owner()).SetAnchor(Anchor::BOTTOM);
    popup.buttons = {playOn.OnClick(popup, &GUIBasePopup::Close).Owner().Add<PingPongButton>()};
}

} // namespace

void BuildLevelPopups(Object& parent)
{
    BuildObjectivePopup(parent);
    BuildOutOfMovePopup(parent);
    BuildDeathBubblePopup(parent);
    BuildMoreMovesPopup(parent);
    BuildLosePopup(parent);
    BuildQuitPopup(parent);
    BuildTutorialPopup(parent);
    BuildWarningPopup(parent);
}

// Leaves the menu put away: the shade is off, the plank is clear and the drawer's buttons are
// inactive. The pause button does nothing until canUseMenu is set, as PauseMenu::Configure does.
PauseMenu& BuildPauseMenu(Object& canvas)
{
    constexpr float SIZE = Kit::SMALL_ROUND_BUTTON_SIZE;
    constexpr float GAP = 20;
    // Must equal the number of addButton calls below, since the plank's length is reckoned from
    // it.
    constexpr int DRAWER_BUTTONS = 4;

    Object& root = UiRect::Create(canvas, "Pause Menu").Stretch().Owner();
    auto& menu = root.Add<PauseMenu>();

    // Over the board while the menu is out; a press on it puts the menu away.
    menu.shade = Kit::Shade(root, Ink::NIGHT.WithAlpha(0));
    menu.shade->SetEnabled(false);
    menu.shade->Owner().Add<Button>().OnClick(menu, &PauseMenu::OnBackgroundPressed);

    Object& bar = UiRect::Of(Kit::Group(root, "Bar", {110, -250})).SetAnchor(Anchor::TOP_LEFT).Owner();
    // The plank that the buttons slide out along, from behind the pause button.
    const float plankWidth = SIZE + GAP * 2 + (SIZE + GAP) * DRAWER_BUTTONS;
    // The plank starts GAP to the left of the pause button and ends GAP beyond the last button
    // once that has slid out. With the pivot on its left edge, scaling it stretches it to the
    // right only.
    menu.plank = Kit::Panel(bar, "ui/wood", {-SIZE / 2 - GAP, 0}, {plankWidth, SIZE + 2 * GAP});
    menu.plank->GetRect().SetPivot(Anchor::LEFT);
    menu.plank->SetColor(WHITE.WithAlpha(0));

    Object& drawer = Kit::Group(bar, "Drawer", {SIZE, 0});
    // The order of the calls is the order in menu.buttons, and so the order from left to right
    // when the menu is out.
    const auto addButton = [&](std::string_view icon, void (PauseMenu::*onPressed)()) -> Button& {
        Button& button = Kit::RoundButton(drawer, Tone::Blue, icon, {0, 0}, SIZE).OnClick(menu, onPressed);
        menu.buttons.emplace_back(button.Owner().Add<CanvasGroup>())->SetAlpha(0);
        button.Owner().SetActive(false);
        return button;
    };

    menu.switches.soundImage = IconOf(addButton("icons/sound", &PauseMenu::OnSoundPressed));
    menu.switches.musicImage = IconOf(addButton("icons/music", &PauseMenu::OnMusicPressed));
    addButton("icons/info", &PauseMenu::OnClickCredit);
    addButton("icons/home", &PauseMenu::OnBackPressed);
    // Added after the plank and the drawer, so it covers what slides out from behind it. It is not
    // in menu.buttons and therefore stays in place when the others fade.
    Kit::RoundButton(bar, Tone::Gold, "icons/pause", {0, 0}, SIZE).OnClick(menu, &PauseMenu::OnPausePressed);
    return menu;
}

} // namespace Lumo
