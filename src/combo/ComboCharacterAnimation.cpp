/*
 * Plays the acts of a combo character as routines, one at a time. Each act goes through Act, which
 * stops the running routine and starts the next, and each ends in an idle loop that lasts until
 * another act replaces it. A flag remembers whether the character is full, so that feeding cannot
 * interrupt its cheer.
 */
#include "combo/ComboCharacterAnimation.h"

#include "cannon/characters/IdleLoop.h"
#include "engine/skeleton/Skeleton.h"

namespace Lumo::Combo
{
namespace
{

constexpr std::string_view IDLE_CLIPS[] = {"idle", "idle_2"};
constexpr std::string_view FULL_CLIPS[] = {"combo_idle", "combo_idle_2"};
constexpr IdleClips HUNGRY{IDLE_CLIPS, 5, 7};
constexpr IdleClips FULL{FULL_CLIPS, 5, 7};

} // namespace

void ComboCharacterAnimation::AnimateIdle()
{
    Act(IdleLoop(skeleton, HUNGRY), false);
}

void ComboCharacterAnimation::AnimateFeed()
{
    if (!m_HoldsCombo)
        Act(PlayThenIdle("feed"), false);
}

void ComboCharacterAnimation::AnimateCombo()
{
    Act(Cheer(), true);
}

void ComboCharacterAnimation::AnimatePowerUp()
{
    Act(PlayThenIdle("use_combo"), false);
}

void ComboCharacterAnimation::Act(Routine act, bool holdsCombo)
{
    m_HoldsCombo = holdsCombo;
    // Idle loops never end by themselves, so an old one would fight the new act over the skeleton.
    StopAllRoutines();
    StartRoutine(std::move(act));
}

Routine ComboCharacterAnimation::PlayThenIdle(std::string_view clip)
{
    co_await Seconds(skeleton->Play(clip));
    co_await IdleLoop(skeleton, HUNGRY);
}

Routine ComboCharacterAnimation::Cheer()
{
    co_await Seconds(skeleton->Play("got_combo"));
    co_await Seconds(skeleton->Play("combo_transition"));
    co_await IdleLoop(skeleton, FULL);
}

} // namespace Lumo::Combo
