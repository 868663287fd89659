/*
 * Drives the sprites and the counter of the ammunition box. Configure hides the burst box and the
 * highlight and starts the endless arrow animation. Highlight and Break both run a list of fade
 * steps through Flicker, which switches the sprite off at the end.
 */
#include "cannon/ammo/AmmoBox.h"

#include "engine/render/Sprite.h"
#include "engine/render/WorldText.h"

#include <span>

namespace Lumo::Cannon
{
namespace
{

struct FadeStep
{
    float alpha;
    float seconds;
};

// Alpha to reach, then seconds to reach it: the flash lasts 5 * 0.2 + 1 = 2 seconds.
constexpr FadeStep HIGHLIGHT_FLASH[] = {{1, 0.2f}, {0.5f, 0.2f}, {1, 0.2f}, {0.8f, 0.2f}, {1, 0.2f}, {0, 1}};
constexpr FadeStep BREAKING_FLICKER[] = {{0, 0.2f}, {1, 0.5f}, {0, 0.2f}, {0.8f, 0.3f}, {0, 0.4f}};

/// Shows the sprite, takes it through the steps and hides it.
Tween Flicker(Sprite& sprite, std::span<const FadeStep> steps)
{
    sprite.SetEnabled(true);
    const Sequence sequence(sprite.Owner());
    for (const FadeStep& step : steps)
        sequence.Append(Tweens::Fade(sprite, step.alpha, step.seconds));
    return sequence.OnComplete([&sprite] { sprite.SetEnabled(false); });
}

} // namespace

void AmmoBox::Configure()
{
    brokenBox->SetEnabled(false);
    highlight->SetEnabled(false);
    TurnSwapArrows();
}

void AmmoBox::ShowAmount(int shots)
{
    ballAmountText->SetText(std::to_string(shots));
}

void AmmoBox::Highlight()
{
    // An older flash would fade the same sprite and switch it off in the middle of the new one.
    m_Highlight.Kill();
    highlight->SetAlpha(0);
    m_Highlight = Flicker(*highlight, HIGHLIGHT_FLASH);
}

void AmmoBox::Break()
{
    Highlight();
    // A box that is already broken only flashes again.
    if (brokenBox->IsEnabled())
        return;
    brokenBox->SetEnabled(true);
    Flicker(*normalBox, BREAKING_FLICKER);
}

void AmmoBox::TurnSwapArrows()
{
    constexpr float PAUSE = 3;
    constexpr float TURN = 10;
    constexpr float FADE = 3;

    // One loop lasts 13 seconds. The arrows fade in from second 3 and out from 3 + 10 - 3 = 10, so
    // they are invisible when the loop starts over.
    swapArrows->SetAlpha(0);
    Sequence(swapArrows->Owner())
        .AppendInterval(PAUSE)
        .Append(Tweens::Rotate(swapArrows->Owner(), -540, TURN).SetEase(Ease::Linear))
        .Join(Tweens::Fade(*swapArrows, 1, FADE).SetEase(Ease::Linear))
        .Insert(PAUSE + TURN - FADE, Tweens::Fade(*swapArrows, 0, FADE).SetEase(Ease::Linear))
        .SetLoops(Tween::FOREVER);
}

} // namespace Lumo::Cannon
