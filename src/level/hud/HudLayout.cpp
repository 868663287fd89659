/*
 * Assembles the display of a level in code. BuildHud puts the two bars and the pause menu on one
 * canvas, gives the focus strokes, the messages and the popups roots of their own, and stores what
 * the builders return in a BoardGUIManager. The builders create objects, wire the buttons and hand
 * out references to the parts that change; labels and gauges start blank or at zero. Button
 * handlers keep references to the board and the booster bar, so these must live as long as the
 * buttons can be pressed.
 */
#include "level/hud/HudLayout.h"

#include "board/BoardManager.h"
#include "engine/ui/Canvas.h"
#include "level/hud/BoardGUIManager.h"
#include "level/hud/BoardMessages.h"
#include "level/hud/BoardStatusBar.h"
#include "level/hud/GUIBooster.h"
#include "level/hud/GUIBoosterBar.h"
#include "level/hud/GUIFocusArea.h"
#include "level/popups/LevelPopupsLayout.h"
#include "level/popups/PauseMenu.h"
#include "shop/boosters/BoosterConfigures.h"
#include "shop/boosters/BoosterPopupsLayout.h"
#include "ui/kit/Kit.h"
#include "ui/screens/ScreenManager.h"
#include "ui/widgets/GUICustomMarkProgress.h"

namespace Lumo
{

namespace
{

/// A short board's first row begins just below it.
constexpr float STATUS_BAR_HEIGHT = 160;
constexpr float BOOSTER_BAR_HEIGHT = 150;

// Both strokes start inactive and stay so until GUIFocusArea::Configure gets a margin of at least
// 1.
GUIFocusArea& BuildFocusArea(Object& scene)
{
    // Among the sprites: behind the balls and characters, in front of the scenery.
    Object& root = scene.AddChild("Focus Area");
    root.Add<Canvas>().SetSorting(SortingLayer::Default, -1);
    const auto addStroke = [&root](std::string name, float facing) -> UiRect& {
        UiRect& stroke = UiRect::Create(root, std::move(name));
        stroke.Owner().Add<Image>("level/wall");
        // A facing of -1 mirrors the picture, so one wall image serves both sides.
        stroke.Owner().SetLocalScale({facing, 1});
        stroke.Owner().SetActive(false);
        return stroke;
    };

    auto& area = root.Add<GUIFocusArea>();
    area.leftStrokeTrans = addStroke("Left Stroke", 1);
    area.rightStrokeTrans = addStroke("Right Stroke", -1);
    return area;
}

// Nests the parts as track, fill, sockets and stars, so that moving the track moves the whole
// gauge.
void AddScoreGauge(BoardStatusBar& bar, Vec2 at)
{
    Object& track = Kit::Panel(bar.Owner(), "level/score_track", at, {532, 48}).Owner();
    Image& fill = Kit::Panel(track, "level/score_fill", {0, 1}, {SCORE_GAUGE_WIDTH, 33});
    // The fill keeps its full width and is uncovered from the left, so the gauge grows by its fill
    // amount and not by its size.
    fill.SetFillMethod(FillMethod::FromLeft);
    fill.SetFillAmount(0);
    bar.customProgress = track.Add<GUICustomMarkProgress>();
    bar.customProgress->progressBar = fill;

    // The marks are not placed here. They all start at the same spot and wait for the level's star
    // scores.
    for (BoardStatusBar::StarMark& mark : bar.starMarks)
    {
        Image& socket = Kit::Icon(fill.Owner(), "ui/star_empty", {0, 0}, STAR_SIZE);
        socket.SetColor(Color::Hex(0xD8B088));
        // Anchored to the left end of the fill, so a mark's x counts from where the gauge begins:
        // a star at half of the last star's score belongs at 260 of 520.
        mark.socket = socket.GetRect().SetAnchor(Anchor::LEFT);
        // The star is a child of its socket, so placing the socket places both.
        mark.star = Kit::Icon(socket.Owner(), "ui/star", {0, 0}, STAR_SIZE);
    }
}

// Builds the plank at the top with the target, the score and the quit button. The bar's fields
// must all be set here, since the BoardStatusBar is added bare.
BoardStatusBar& BuildStatusBar(Object& canvas, Board::BoardManager& board)
{
    Object& plank = Kit::Plank(canvas, "Status Bar", "level/top_bar", Anchor::TOP, STATUS_BAR_HEIGHT);
    auto& bar = plank.Add<BoardStatusBar>();

    // The icon and the amount are children of this panel, so they move and hide with it.
    Object& target = Kit::Panel(plank, "level/hollow", {-375, 4}, {290, 116}).Owner();
    bar.targetPanel = target;
    bar.targetIcon = Kit::Icon(target, "icons/babies", {-84, 2}, 116);
    bar.targetAmountLabel = Kit::Heading(target, "", {54, 2}, 60, 150);

    AddScoreGauge(bar, {66, -28});
    // Clear of the purse, which comes out over the left end of the bar.
    bar.scoreLabel = Kit::Heading(plank, "0", {0, 40}, 54, 300).SetAlign(TextAlign::Left);

    Button& quit = Kit::CloseButton(plank, {462, 4});
    quit.Owner().SetName("Quit Level");
    // The button only asks the board for the quit popup; it does not end the level itself.
    quit.OnClick(board, &Board::BoardManager::ShowQuitPopup);
    return bar;
}

// Builds one button whose press goes back to the bar with the booster's type. GUIBooster receives
// the parts that it has to change: the picture, the amount badge and the banner for free use.
GUIBooster& AddBoosterButton(Object& row, GUIBoosterBar& bar, InventoryItemType type)
{
    // The same id names the button's object and finds the booster in the shop's catalogue.
    const std::string id = Inventory::GetItemId(type);
    Button& button = Kit::BlankButton(row, id, {0, 0}, {170, 140});
    // The type is captured by value because the parameter is gone once this function returns; the
    // bar is captured by reference.
    button.OnClick([&bar, type] { bar.Press(type); });
    Object& face = *button.face;

    auto& booster = button.Owner().Add<GUIBooster>();
    Kit::Panel(face, "level/hollow", {0, -4}, {124, 124});
    // The catalogue may have no entry for the id, so the icon is read only when there is one. The
    // button is built either way.
    const BoosterField* entry = BoosterConfigures::Get().GetBoosterById(id);
    booster.boosterImage = Kit::Icon(face, entry ? entry->icon : "", {0, 2}, 144);
    // The number is a child of the badge, so hiding the group hides both.
    booster.amountGroup = Kit::Panel(face, "level/badge", {62, -38}, {68, 56}).Owner();
    booster.boosterAmountText = Kit::Heading(*booster.amountGroup, "", {0, 2}, 40, 56, Ink::DARK_GREEN);
    // The group is the parent of the object that Kit::Tag hands back, so switching it covers the
    // tag as a whole.
    booster.freeBannerGroup = Kit::Tag(face, "Free", {0, -46}, 150).Owner().Parent();
    return booster;
}

GUIBoosterBar& BuildBoosterBar(Object& canvas)
{
    // The component sits on the canvas and not on the plank, so it is not switched off itself when
    // Configure hides the container.
    auto& bar = canvas.Add<GUIBoosterBar>();
    bar.container = Kit::Plank(canvas, "Booster Bar", "level/bottom_bar", Anchor::BOTTOM, BOOSTER_BAR_HEIGHT);
    Object& row = Kit::Row(*bar.container, {0, 6}, 50);
    // Button i must be built for BOOSTERS[i], because the bar later looks up a type's place there
    // and uses it as the index of the button.
    for (std::size_t i = 0; i < bar.buttons.size(); ++i)
        bar.buttons[i] = AddBoosterButton(row, bar, GUIBoosterBar::BOOSTERS[i]);
    return bar;
}

BoardMessages& BuildMessages(Object& scene)
{
    Object& root = scene.AddChild("Board Messages");
    auto& messages = root.Add<BoardMessages>();
    messages.shadowCanvas = root.Add<Canvas>();
    // The shade starts both transparent and disabled, so whoever darkens the board has to enable
    // it as well as raise its alpha.
    messages.shadowBackground = Kit::Shade(root, Ink::NIGHT.WithAlpha(0));
    messages.shadowBackground->SetEnabled(false);
    return messages;
}

} // namespace

// Builds everything once and returns the manager, which lives on the board's object and not on the
// canvas. Any popup that hides on the popup canvas makes the booster bar read its stock again,
// whichever popup it was.
BoardGUIManager& BuildHud(Object& scene, Board::BoardManager& board)
{
    // Unlike the kit's canvases, this one keeps the board's proportions on every screen.
    Object& canvas = scene.AddChild("Hud");
    canvas.Add<Canvas>(CanvasOrder::SCENE);

    auto& display = board.Owner().Add<BoardGUIManager>();
    display.focusAreaController = BuildFocusArea(scene);
    display.boardStatusBar = BuildStatusBar(canvas, board);
    display.boosterBar = BuildBoosterBar(canvas);
    display.messages = BuildMessages(scene);
    // The menu is built with the rest but stays hidden until something activates it.
    BuildPauseMenu(canvas).Owner().SetActive(false);

    // The popup canvas must exist before the two calls below, which build their popups into its
    // object.
    display.popupManager = Kit::PopupCanvas(scene);
    BuildLevelPopups(display.popupManager->Owner());
    BuildBoosterPopups(display.popupManager->Owner());
    // The coin shop and the offers sell boosters too.
    display.popupManager->onScreenHide.Subscribe(*display.boosterBar,
                                                 [&bar = *display.boosterBar](BaseScreen&) { bar.RefreshAmounts(); });
    return display;
}

} // namespace Lumo
