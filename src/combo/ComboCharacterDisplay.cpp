/*
 * Tracks how full one combo character is and which of three states it is in; the state decides
 * whether the bar, the use button or the combine button shows. Feed raises the level until
 * GotCombo completes it, and a tap then leads to UsePowerUp, which empties it and sends the
 * companion off. LoseCombo empties it without a reward and leaves the visual clean-up to a
 * routine. Configure has to run first, since it sets the manager and the fill amount on which
 * IsActive rests.
 */
#include "combo/ComboCharacterDisplay.h"

#include "board/BoardSpawner.h"
#include "combo/ComboCharacterAnimation.h"
#include "combo/ComboManager.h"
#include "combo/PowerUpCharacters.h"
#include "core/PrefabManager.h"
#include "core/SoundManager.h"
#include "engine/core/Time.h"
#include "engine/particles/Particles.h"
#include "ui/widgets/ProgressBar.h"

namespace Lumo::Combo
{
namespace
{

/// The carrot comes up only when the rabbit has finished cheering.
constexpr float CARROT_DELAY = 1.2f;
/// What rounding may leave missing from a sum of fills that should make 1.
constexpr float ROUNDING = 1e-4f;
/// The gloom of a lost combo lingers this long after the bar has emptied.
constexpr float GLOOM_AFTERGLOW = 0.5f;

Tween Pulse(Object& button)
{
    // A pulse that was killed halfway may have left the button enlarged.
    button.SetLocalScale(1);
    return Sequence(button)
        .AppendInterval(2)
        .Append(Tweens::Scale(button, 1.2f, 0.3f).SetEase(Ease::OutBack))
        .Append(Tweens::Scale(button, 1, 0.3f))
        .SetLoops(Tween::FOREVER);
}

} // namespace

void ComboCharacterDisplay::Configure(ComboManager& manager, float fillAmount)
{
    m_Manager = manager;
    m_FillAmount = fillAmount;
    Owner().SetActive(IsActive());
    // A character with no fill amount stays switched off and never subscribes to its companion.
    if (!IsActive())
        return;

    powerUpCharacter->Configure();
    powerUpCharacter->OnCompletedPowerUp.Subscribe(*this, [this] { m_Manager->CombinePowerUp(type); });
    powerUpFX->SetActive(false);
    progressBar->Configure(1);
    animation->AnimateIdle();
    SetState(State::NOT_FULL);
}

void ComboCharacterDisplay::SetState(State state)
{
    m_State = state;
    progressBar->Owner().SetActive(state == State::NOT_FULL);
    useButton->SetActive(state == State::GOT_POWERUP);
    combineButton->SetActive(state == State::SOMEONE_USED_POWERUP);

    m_Pulse.Kill();
    if (state != State::NOT_FULL)
        m_Pulse = Pulse(state == State::GOT_POWERUP ? *useButton : *combineButton);
}

void ComboCharacterDisplay::SetProgress(float progress)
{
    m_Progress = progress;
    progressBar->UpdateProgress(progress);
}

void ComboCharacterDisplay::Feed()
{
    if (!IsActive() || m_State != State::NOT_FULL)
        return;

    // With a fill of 0.25, the fourth feed reaches 0.75 + 0.25 and completes the combo. GotCombo
    // then sets exactly 1, so that IsFullCombo holds even when the sum fell slightly short.
    if (m_Progress + m_FillAmount >= 1 - ROUNDING)
        GotCombo();
    else
        SetProgress(m_Progress + m_FillAmount);
    // Several feeds in one turn share one munching animation; HandleBeforeNextTurn clears the
    // flag.
    if (!std::exchange(m_AnimatedFeeding, true))
        animation->AnimateFeed();
}

void ComboCharacterDisplay::GotCombo()
{
    if (!IsActive())
        return;

    // An earlier power-up may still be on its way, and the same companion is needed for the new
    // one.
    SkipPowerUp();
    SetProgress(1);
    SetState(State::GOT_POWERUP);
    animation->AnimateCombo();
    powerUpFX->SetActive(true);
    SoundManager::Instance().PlayGotComboUp();

    // A delayed entrance from before must not fire on top of this one.
    m_Appearing.Stop();
    if (type == PowerUpType::Carrot)
        m_Appearing = After(CARROT_DELAY, [this] { powerUpCharacter->Appear(); });
    else
        powerUpCharacter->Appear();
    m_Manager->OnGotPowerUp.Raise(type);
}

void ComboCharacterDisplay::LoseCombo()
{
    if (!IsActive())
        return;
    // The routine takes the old progress as its argument, because SetProgress(0) below wipes it
    // before the routine has finished waiting.
    StartRoutine(DoLoseCombo(m_Progress));
    m_Appearing.Stop();
    SetState(State::NOT_FULL);
    SetProgress(0);
}

Routine ComboCharacterDisplay::DoLoseCombo(float lostProgress)
{
    BoardSpawner& spawner = BoardSpawner::Instance();
    const Ref<Object> gloom = spawner.SpawnOutsidePool(PrefabManager::DarkComboParticle, Owner().Position());
    // As long as the bar takes to empty, at one step a frame.
    co_await Seconds(lostProgress / progressBar->valueStep * Time::Delta());
    // The effect may be gone after the wait, so the reference is tested each time.
    if (gloom)
        gloom->Get<Particles>()->Stop();
    co_await Seconds(GLOOM_AFTERGLOW);
    if (gloom)
        spawner.Despawn(*gloom);

    // It may have been filled again, or have sent its power-up off, in the meantime.
    if (IsFullCombo() || IsAnimatingPowerUp())
        co_return;
    animation->AnimateIdle();
    powerUpFX->SetActive(false);
    powerUpCharacter->Disappear(0);
}

void ComboCharacterDisplay::ActiveCombine()
{
    // Even a full character shows the combine button for the rest of the turn; its progress is
    // untouched.
    if (IsActive())
        SetState(State::SOMEONE_USED_POWERUP);
}

void ComboCharacterDisplay::HandleBeforeNextTurn()
{
    m_AnimatedFeeding = false;
    // The level has outlasted the combine state, so it tells which state to go back to.
    if (m_State == State::SOMEONE_USED_POWERUP)
        SetState(IsFullCombo() ? State::GOT_POWERUP : State::NOT_FULL);
}

void ComboCharacterDisplay::HandleSelected()
{
    // While its power-up is on its way, there is no second one to sell.
    if (!IsActive() || IsAnimatingPowerUp())
        return;
    // This asks for the level and not the state, so a full character whose combine button shows
    // gives its power-up as well.
    if (IsFullCombo())
        UsePowerUp();
    else
        m_Manager->ShowPowerUpPopup(type);
}

void ComboCharacterDisplay::GotComboAndActive()
{
    if (!IsActive())
        return;
    // Unlike GotCombo, this path needs no feeding, skips the cheer and the carrot's delay, and
    // does not raise OnGotPowerUp.
    SkipPowerUp();
    powerUpCharacter->ForceAppear();
    UsePowerUp();
}

void ComboCharacterDisplay::UsePowerUp()
{
    // A tap within the carrot's 1.2 seconds comes before its entrance, so the companion is brought
    // out at once.
    if (m_Appearing.IsRunning())
        powerUpCharacter->ForceAppear();
    m_Appearing.Stop();

    // This comes before SetState, so that this character ends as NOT_FULL even if the manager
    // offers the combination to all of them.
    m_Manager->ActiveCombine(type);
    SetState(State::NOT_FULL);
    SetProgress(0);
    progressBar->Reset();
    powerUpFX->SetActive(false);
    animation->AnimatePowerUp();
    powerUpCharacter->PowerUp();
    SoundManager::Instance().PlayGotComboRewarded();
}

bool ComboCharacterDisplay::IsAnimatingPowerUp() const
{
    return powerUpCharacter->IsAnimatingPowerUp();
}

void ComboCharacterDisplay::SkipPowerUp()
{
    powerUpCharacter->SkipPowerUp();
}

} // namespace Lumo::Combo
