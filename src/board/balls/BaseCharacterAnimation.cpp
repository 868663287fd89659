/*
 * Plays queued clips on a skeleton through one routine. Adding an entry only appends it; the
 * routine takes entries from the front, waits out each clip's length, and starts the resting loop
 * once when the queue runs dry. Restarting stops the old routine and raises a count, by which a
 * run that is still inside its own callback knows to end.
 */
#include "board/balls/BaseCharacterAnimation.h"

#include "engine/skeleton/Skeleton.h"
#include "engine/tween/Tween.h"

namespace Lumo
{

void BaseCharacterAnimation::Configure(std::string_view skinName)
{
    m_animationQueue.clear();
    m_onAnimationEnd = {};
    m_currentLoopAnimationName = idleAnimation;
    // True means that the resting loop needs no start, so the routine leaves the skeleton alone
    // until an entry has been taken.
    m_useLoopAnimation = true;
    ConfigureSkin(skinName);
    HandleAnimations();
}

void BaseCharacterAnimation::AnimateIdle()
{
    AddAnimation(m_currentLoopAnimationName, true);
}

void BaseCharacterAnimation::ConfigureSkin(std::string_view skinName)
{
    characterAnimation->SetSkin(skinName);
}

void BaseCharacterAnimation::AddAnimation(std::string_view animationName, bool loop, Callback onAnimationEnd)
{
    m_animationQueue.push_back({std::string(animationName), loop});
    // One name and one callback are kept, so each new entry replaces those of the entry before,
    // even with an empty callback.
    m_checkingAnimationName = animationName;
    m_onAnimationEnd = std::move(onAnimationEnd);
}

void BaseCharacterAnimation::AddEmptyAnimation(std::string_view animationName, bool loop, Callback onAnimationEnd)
{
    m_animationQueue.clear();
    AddAnimation(animationName, loop, std::move(onAnimationEnd));
    HandleAnimations();
}

void BaseCharacterAnimation::SetLoopAnimation(std::string_view animationName)
{
    m_currentLoopAnimationName = animationName;
    // With entries waiting, only the name changes, and the routine turns to it once they are done,
    // unless a looping entry replaces it.
    if (m_animationQueue.empty())
        AnimateLoop(m_currentLoopAnimationName);
}

void BaseCharacterAnimation::HandleAnimations()
{
    m_animationRoutine.Stop();
    ++m_Restarts;
    m_animationRoutine = StartRoutine(DoHandleAnimations());
}

Routine BaseCharacterAnimation::DoHandleAnimations()
{
    // A callback may restart the queue; this run must then keep its hands off the skeleton.
    for (const int run = m_Restarts; run == m_Restarts;)
    {
        if (m_animationQueue.empty())
        {
            // Reading the flag also sets it, so the loop is started once and not again on each
            // idle frame.
            if (!std::exchange(m_useLoopAnimation, true))
                AnimateLoop(m_currentLoopAnimationName);
            co_await NextFrame();
            continue;
        }

        // Copied and removed before the wait, during which others may add to the queue or clear
        // it.
        const CustomAnimationData entry = m_animationQueue.front();
        m_animationQueue.pop_front();
        m_useLoopAnimation = false;
        if (entry.loop)
        {
            m_animationQueue.clear();
            m_currentLoopAnimationName = entry.animationName;
        }
        co_await Seconds(characterAnimation->Play(entry.animationName, entry.loop ? Playback::Loop : Playback::Once));

        // The callback is emptied before it runs, so it runs once, and a new one queued from
        // inside it is kept. Looping entries do not call back.
        if (!entry.loop && entry.animationName == m_checkingAnimationName)
            Invoke(std::exchange(m_onAnimationEnd, {}));
    }
}

void BaseCharacterAnimation::SetAlpha(float alpha)
{
    characterAnimation->SetAlpha(alpha);
}

void BaseCharacterAnimation::Fade(float toValue, float duration)
{
    if (characterAnimation->Alpha() != toValue)
        Tweens::Fade(*characterAnimation, toValue, duration).SetEase(Ease::Linear);
}

} // namespace Lumo
