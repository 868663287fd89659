#pragma once

#include "board/balls/BoardCharacter.h"
#include "engine/render/Drawable.h"

#include <deque>
#include <string>
#include <string_view>

namespace Lumo
{

/// A character that plays a queue of clips, one after another, and rests in a loop when the queue is empty.
class BaseCharacterAnimation : public BoardCharacter
{
public:
    /// Starts the queue. Until an entry has played, the skeleton goes on with the clip that it was built with.
    virtual void Configure(std::string_view skinName = "default");
    virtual void AnimateIdle();

    void ConfigureSkin(std::string_view skinName);

    /// A looping entry becomes the resting clip and drops the entries behind it. Only the last entry queued calls back.
    void AddAnimation(std::string_view animationName, bool loop, Callback onAnimationEnd = {});
    /// Replaces the queue and whatever is playing.
    void AddEmptyAnimation(std::string_view animationName, bool loop, Callback onAnimationEnd = {});
    void SetLoopAnimation(std::string_view animationName);
    /// Starts the queue's routine afresh.
    void HandleAnimations();

    void SetAlpha(float alpha);
    void Fade(float toValue, float duration);

protected:
    const std::string& LoopAnimation() const { return m_currentLoopAnimationName; }

private:
    struct CustomAnimationData
    {
        std::string animationName;
        bool loop;
    };

    Routine DoHandleAnimations();

    std::deque<CustomAnimationData> m_animationQueue;
    std::string m_currentLoopAnimationName;
    bool m_useLoopAnimation = true;
    RoutineHandle m_animationRoutine;
    int m_Restarts = 0;
    std::string m_checkingAnimationName;
    Callback m_onAnimationEnd;
};

} // namespace Lumo
