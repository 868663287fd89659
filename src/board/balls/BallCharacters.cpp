/*
 * Plays the clips of the ball characters whose steps need more than one call. A switch or colour
 * change plays once, then goes over to the matching idle loop and reports to its caller. The
 * coloured characters share one table that turns a ball's subtype into a skin.
 */
#include "board/balls/BallCharacters.h"

#include "engine/core/Random.h"
#include "engine/skeleton/Skeleton.h"

namespace Lumo
{
namespace
{

// The index is the subtype, so 0 is "Blue" and 4 is "Pink"; reordering the table recolours the
// characters.
constexpr const char* COLOR_SKINS[] = {"Blue", "Green", "Yellow", "Red", "Pink"};

// A subtype outside the table, such as -1 or 5, gets the fallback skin.
const char* SkinOf(int subtype, const char* otherwise)
{
    return subtype >= 0 && subtype < std::ssize(COLOR_SKINS) ? COLOR_SKINS[subtype] : otherwise;
}

} // namespace

void SwitchSpikeAnimation::AnimateSwitchMetal(Callback onFinish)
{
    // The caller hears of the end before the idle loop is requested; MaskAnimation does it the
    // other way round.
    AddAnimation("switch_metal", false, [this, onFinish] {
        Invoke(onFinish);
        AnimateIdleMetal();
    });
}

void SwitchSpikeAnimation::AnimateSwitchNormal(Callback onFinish)
{
    AddAnimation("switch_normal", false, [this, onFinish] {
        Invoke(onFinish);
        AnimateIdleNormal();
    });
}

void MaskAnimation::AnimateSwitchMask(Callback onComplete)
{
    AddAnimation("switch_mask", false, [this, onComplete] {
        AnimateMaskIdle();
        Invoke(onComplete);
    });
}

void MaskAnimation::AnimateSwitchNormal(Callback onComplete)
{
    AddAnimation("switch_normal", false, [this, onComplete] {
        AnimateNonMaskIdle();
        Invoke(onComplete);
    });
}

void PrickyCharacter::Configure(int sortingOrder, float scale)
{
    ConfigureSortingOrder(sortingOrder);
    ConfigureScale(scale);
}

void ColorChangeAnimation::Configure(int sortingOrder, float scale, int subtype)
{
    ConfigureSortingOrder(sortingOrder);
    ConfigureScale(scale);
    characterAnimation->SetSkin(SkinOf(subtype, "Blue"));
}

// The new skin goes on when the change clip is over, because that clip wears a skin of its own.
void ColorChangeAnimation::ChangeColor(int subtype, Callback onComplete)
{
    AnimateChangeColor([this, subtype, onComplete] {
        characterAnimation->SetSkin(SkinOf(subtype, "Blue"));
        AnimateIdle();
        Invoke(onComplete);
    });
}

void ColorChangeAnimation::AnimateChangeColor(Callback onComplete)
{
    constexpr float SPEED = 2;
    characterAnimation->SetSkin("ChangeColor");
    characterAnimation->SetTimeScale(SPEED);
    // The clip's length is for normal speed, so a clip of 1 second calls back after 0.5.
    After(characterAnimation->Play("change_color") / SPEED, std::move(onComplete));
}

void MagicBallAnimation::Configure(int sortingOrder, float scale, int subtype)
{
    ConfigureSortingOrder(sortingOrder);
    ConfigureScale(scale);
    characterAnimation->SetSkin(SkinOf(subtype, "default"));
    AnimateIdle();
}

void MagicBallAnimation::AnimateIdle()
{
    // Stops the clip first, so the character stands still during the random wait.
    characterAnimation->Stop();
    After(Random::Effects().Float(), [this] { AnimateLoop(idleAnimation); });
}

Routine MagicBallAnimation::AnimatePopping()
{
    co_await Play("pop");
}

} // namespace Lumo
