/*
 * Lays out six popups from the same kit: two plain notices come whole from Kit::Notice, and the
 * other four take a frame from Kit::Popup and add their own content. Those four wire their buttons
 * to methods of the popup's class. No answer callbacks are set here, so a caller passes its own
 * through Configure where the class has one.
 */
#include "core/Const.h"
#include "ui/kit/Kit.h"
#include "ui/popups/GUIQuitPopup.h"
#include "ui/popups/NoticePopups.h"
#include "ui/popups/RatingGUI.h"

namespace Lumo
{

using Kit::Tone;

GUINoConnectionPopup& BuildNoConnectionPopup(Object& parent)
{
    // The return type is an alias of GUINoticePopup, as for BuildCannotSavePopup, so one
    // Kit::Notice can serve both.
    return Kit::Notice(parent, Const::POPUP_NO_CONNECTION,
                       {.title = "No Connection",
                        .message = "Please check your internet connection and try again.",
                        .icon = "icons/no_connection"});
}

GUICannotSavePopup& BuildCannotSavePopup(Object& parent)
{
    return Kit::Notice(parent, Const::POPUP_CANNOT_SAVE,
                       {.title = "Not Saved",
                        .message = "Your progress cannot be saved right now. If your device is short of space, free "
                                   "some, and keep the game open: it saves as soon as it can.",
                        .rig = "sheep",
                        .clip = "sad",
                        .messageHeight = 260});
}

GUIWelcomeBackPopup& BuildWelcomeBackPopup(Object& parent)
{
    // The class has its own OnAnimationOutEnd, so the frame must be made for GUIWelcomeBackPopup,
    // not for the plain notice.
    auto [popup, content, title, close] = Kit::Popup<GUIWelcomeBackPopup>(
        parent, Const::POPUP_WELCOME_BACK, {.title = "Welcome Back!", .size = {860, 1000}});
    Kit::Glow(content, {0, 130}, 520);
    Kit::Rig(content, "cat", {0, -60}, 0.9f, "cheer");
    Kit::Body(content, "We missed you! The babies are waiting to be saved.", {0, -160});
    Kit::TextButton(content, Tone::Green, "Continue", {0, -340}).OnClick(popup, &GUIWelcomeBackPopup::Close);
    return popup;
}

GUICreditPopup& BuildCreditPopup(Object& parent)
{
    constexpr std::pair<const char*, const char*> CREDITS[] = {
        {"Game, art and music", "The Lumo team"},
        {"Lettering", "Quicksand, by the Quicksand Project Authors"},
        {"Instruments", "FluidR3, by Frank Wen"},
    };

    auto [popup, content, title, close] =
        Kit::Popup<GUICreditPopup>(parent, Const::POPUP_CREDIT, {.title = "Credits", .size = {860, 1180}});
    Object& babies = Kit::Row(content, {0, 385}, 10);
    for (const char* icon : {"icons/sheep", "icons/bird", "icons/pig", "icons/porcupine"})
        Kit::Icon(babies, icon, {}, 140);
    Object& column = Kit::Column(content, {0, 10}, 18);
    for (const auto& [role, name] : CREDITS)
    {
        Object& inset = Kit::Inset(column, {}, {700, 180});
        Kit::Heading(inset, role, {0, 42}, 50, 640);
        Kit::Body(inset, name, {0, -38}, {660, 90}, 38);
    }
    Kit::Body(content, "Thank you for playing!", {0, -325}, {700, 70});
    Kit::TextButton(content, Tone::Green, "OK", {0, -450}).OnClick(popup, &GUICreditPopup::Close);
    return popup;
}

GUIQuitPopup& BuildQuitPopup(Object& parent)
{
    auto [popup, content, title, close] =
        Kit::Popup<GUIQuitPopup>(parent, GUIQuitPopup::NAME, {.title = "Leaving?", .size = {860, 900}});
    Kit::Rig(Kit::Inset(content, {0, 160}, {660, 320}), "sheep", {0, 0}, 1.05f, "sad");
    Kit::Body(content, "Do you really want to quit the game?", {0, -100}, {620, 160});
    // Quit stands on the left but is button 2 of ActionState, and Stay is button 1. With the
    // handlers swapped, Stay would report Quit.
    Kit::TextButton(content, Tone::Red, "Quit", {-185, -290}, {330, 140})
        .OnClick(popup, &GUIQuitPopup::OnPressedButton2);
    Kit::TextButton(content, Tone::Green, "Stay", {185, -290}, {330, 140})
        .OnClick(popup, &GUIQuitPopup::OnPressedButton1);
    return popup;
}

RatingGUI& BuildRatingPopup(Object& parent)
{
    constexpr int STAR_COUNT = 5;
    auto [popup, content, title, close] =
        Kit::Popup<RatingGUI>(parent, RatingGUI::NAME, {.title = "Rate Lumo", .size = {860, 560}});
    Kit::Body(content, "How do you like the game?", {0, 80});
    Object& row = Kit::Row(content, {0, -90}, 6);
    for (int i = 0; i < STAR_COUNT; ++i)
    {
        Button& star = Kit::BlankButton(row, "Star " + std::to_string(i + 1), {}, {135, 135});
        // The index is copied because the loop goes on to change it, and the popup is held by
        // reference, since OnClickStar must reach the real one.
        star.OnClick([&rating = popup, i] { rating.OnClickStar(i); });
        Kit::Icon(*star.face, "ui/star_empty", {}, 135);
        // The order of starFills must follow the star numbers, as FillStars lights the first
        // entries: a press on the third star, i = 2, lights entries 0 to 2. The empty star is not
        // listed, so it stays on when the full one is switched off.
        popup.starFills.emplace_back(Kit::Icon(*star.face, "ui/star", {}, 135).Owner());
    }
    return popup;
}

} // namespace Lumo
