/*
 * Draws an advertisement as a full-screen card with a countdown, or as a strip for a banner. Open
 * lays the card out once and keeps references to the parts that change, and OnUpdate then sets
 * those from the elapsed time. Both buttons and the cancel action end in Leave, which reports
 * whether the time had run out.
 */
#include "services/ads/AdCard.h"

#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiRect.h"
#include "services/simulation/SystemUi.h"

#include <fmt/core.h>

namespace Lumo
{

using namespace SystemUi;

namespace
{

constexpr Color SHADE = Color::Hex(0x0B1026, 0.4f);

/// The product, swaying before a slowly turning sunburst.
void AddShowpiece(Object& parent, Picture picture, Vec2 at)
{
    Object& rays = AddPicture(parent, "services/sunburst", at, {1700, 1700}, WHITE.WithAlpha(0.35f)).Owner();
    // A full turn ends at the angle where it began, so the endless repeat shows no jump.
    Tweens::Rotate(rays, 360, 40).SetEase(Ease::Linear).SetLoops(Tween::FOREVER).UseRealTime();

    Object& product = AddPicture(parent, picture, at, {800, 800}).Owner();
    // Starts small and tilted: it grows to full size in half a second, while the yoyo swings it
    // between -3 and 3, taking 1.2 seconds each way.
    product.SetLocalScale(0.4f);
    product.SetLocalRotation(-3);
    Tweens::Scale(product, 1.f, 0.5f).SetEase(Ease::OutBack).UseRealTime();
    Tweens::Rotate(product, 3, 1.2f).SetEase(Ease::InOutSine).SetLoops(Tween::FOREVER, LoopType::Yoyo).UseRealTime();
}

} // namespace

void AdCard::Open(const Advertisement& advertisement, float seconds, Reports reports)
{
    Object& screen = NewObject("Ad Card", advertisement.color);
    auto& card = screen.Add<AdCard>(seconds, std::move(reports));

    AddShowpiece(screen, advertisement.picture, {0, 250});
    Object& copy = AddPlate(screen, {0, -430}, {920, 500}, WHITE).Owner();
    AddText(copy, std::string(advertisement.headline), {0, 155}, {840, 120}, 96, INK);
    Label& tagline = AddText(copy, std::string(advertisement.tagline), {0, 40}, {840, 90}, 46, MUTED);
    // The handler holds references to the card and the label, which hang from the same screen as
    // the button. A click leaves the ad open and the countdown running.
    AddButton(copy, "Learn more", {0, -130}, {480, 130}, advertisement.color, WHITE).OnClick([&card, &tagline] {
        tagline.SetText("We made it up. It is not for sale!");
        Invoke(card.m_Reports.onClicked);
    });

    Object& top = UiRect::Create(screen, "Top").Dock(Anchor::TOP, 200).Owner();
    Object& mark = AddPlate(top, {-225, 0}, {550, 120}, SHADE).Owner();
    AddText(mark, fmt::format("Simulated ad by {}", advertisement.network), {0, 0}, {490, 60}, 42, WHITE);
    // Skip and Close share one place, so just one of them may be active at a time; OnUpdate swaps
    // them at the end.
    card.m_SkipButton =
        AddButton(top, "Skip", {370, 0}, {260, 120}, SHADE, WHITE).OnClick(card, &AdCard::Leave).Owner();
    card.m_CloseButton =
        AddButton(top, "Close", {370, 0}, {260, 120}, WHITE, INK).OnClick(card, &AdCard::Leave).Owner();
    card.m_CloseButton->SetActive(false);

    Object& bottom = UiRect::Create(screen, "Bottom").Dock(Anchor::BOTTOM, 220).Owner();
    card.m_Countdown = AddText(bottom, "", {0, 35}, {920, 70}, 46, WHITE);
    AddPicture(bottom, "services/track", {0, -35}, {920, 24}, SHADE);
    card.m_Progress = AddPicture(bottom, "services/track", {0, -35}, {920, 24});
    card.m_Progress->SetFillMethod(FillMethod::FromLeft);
    card.m_Progress->SetFillAmount(0);
}

// The strip has no AdCard behind it, so it neither counts down nor reports. The caller keeps the
// returned overlay to show and hide it.
Object& AdCard::NewBanner(const Advertisement& advertisement)
{
    Object& overlay = NewOverlay("Ad Banner");
    auto& strip = UiRect::Create(overlay, "Strip").Dock(Anchor::BOTTOM, 150).Owner().Add<Image>();
    strip.SetColor(advertisement.color);
    strip.SetTakesTouches(true);

    Object& content = strip.Owner();
    AddPicture(content, advertisement.picture, {-430, 0}, {140, 140});
    AddText(content, std::string(advertisement.headline), {-60, 0}, {560, 110}, 70, WHITE).SetAlign(TextAlign::Left);
    AddText(AddPlate(content, {375, 0}, {290, 90}, SHADE).Owner(), "Simulated ad", {0, 0}, {250, 50}, 36, WHITE);
    return overlay;
}

void AdCard::OnUpdate()
{
    m_Elapsed += Time::RealDelta();
    m_Progress->SetFillAmount(m_Elapsed / m_Duration);
    // Rounded up, so a running ad shows at least 1. With 3.2 of 5 seconds gone, the bar stands at
    // 0.64 and the text says 2.
    m_Countdown->SetText(HasEnded() ? "Thanks for watching!"
                                    : fmt::format("Ends in {}", std::ceil(m_Duration - m_Elapsed)));
    m_SkipButton->SetActive(!HasEnded());
    m_CloseButton->SetActive(HasEnded());
}

void AdCard::Leave()
{
    // onClosed is called without a check, so it must be set. Whether the ad has ended is read when
    // the callback runs.
    Close([this] { m_Reports.onClosed(HasEnded()); });
}

} // namespace Lumo
