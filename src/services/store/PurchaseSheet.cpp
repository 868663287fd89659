/*
 * Lays out a purchase question on a dimmed screen and passes the player's choice to the callback
 * given to `Open`. Both buttons and the back key end in `Decide`, which closes the screen before
 * it reports.
 */
#include "services/store/PurchaseSheet.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiRect.h"
#include "services/simulation/SystemUi.h"

namespace Lumo
{

void PurchaseSheet::Open(std::string title, std::string price, Decision onDecided)
{
    using namespace SystemUi;
    constexpr float SLIDE_TIME = 0.25f;
    constexpr Color PALE = Color::Hex(0xE9EEF8);
    const Vec2 size{1020, 820};

    Object& screen = NewObject("Purchase Sheet", Color::Hex(0x0B1026, 0.6f));
    auto& sheet = screen.Add<PurchaseSheet>(std::move(onDecided));

    UiRect& rect = AddPlate(screen, {0, 0}, size, WHITE).GetRect();
    // The sheet starts with its middle 410 below the bottom edge, just out of sight, and rises to
    // 440 above it, which leaves a gap of 30 beneath.
    rect.SetAnchor(Anchor::BOTTOM).SetAnchoredPosition({0, -size.y / 2});
    Tweens::AnchoredMoveY(rect, size.y / 2 + 30, SLIDE_TIME).SetEase(Ease::OutCubic).UseRealTime();

    Object& panel = rect.Owner();
    AddText(panel, "Simulated store", {0, 330}, {900, 70}, 44, MUTED);

    Object& product = AddPlate(panel, {0, 130}, {920, 280}, PALE).Owner();
    AddPicture(product, "services/bag", {-320, 0}, {220, 220});
    AddText(product, std::move(title), {130, 50}, {600, 90}, 62, INK).SetAlign(TextAlign::Left);
    AddText(product, std::move(price), {130, -45}, {600, 90}, 76, ACCENT).SetAlign(TextAlign::Left);

    AddText(panel, "This is only pretend.\nNo money is charged.", {0, -105}, {900, 130}, 44, MUTED);
    AddButton(panel, "Cancel", {-237, -290}, {446, 140}, PALE, INK).OnClick([&sheet] { sheet.Decide(false); });
    AddButton(panel, "Buy", {237, -290}, {446, 140}, ACCENT, WHITE).OnClick([&sheet] { sheet.Decide(true); });
}

void PurchaseSheet::Decide(bool accepted)
{
    // `Close` skips the report once the screen is being destroyed, so a second tap gives no second
    // decision.
    Close([&] { m_OnDecided(accepted); });
}

} // namespace Lumo
