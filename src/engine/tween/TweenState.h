#pragma once

#include "engine/tween/Tween.h"

namespace Lumo
{

/// What a `Tween` handle names: one eased change, or a time line of member tweens. Internal to the tween code.
class TweenState
{
public:
    /// A new tween that plays by itself from the next update on.
    static std::shared_ptr<TweenState> Create(Object& owner, float duration);
    static void UpdateAll();
    static void KillIf(const std::function<bool(const Object&)>& isTarget);

    /// Takes the member out of the playing tweens and onto this time line.
    void AddMember(float start, std::shared_ptr<TweenState> member);

    bool IsAlive() const { return !killed && owner && (!guard || guard->IsAlive()); }
    bool IsFinished() const { return m_Finished; }
    /// With the delay and the loops; an endless tween counts as one loop.
    float TotalDuration() const { return delay + duration * float(std::max(loops, 1)); }

    /// Plays forward to that time since the start of the delay.
    void PlayTo(double time);
    /// Shows the first moment again, and lets the callbacks run anew.
    void Rewind();

    Ref<Object> owner;
    std::optional<LifeToken> guard;
    float duration = 0;
    float delay = 0;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::OutQuad;
    std::optional<Curve> curve;
    bool realTime = false;
    bool kept = false;
    bool paused = false;
    bool killed = false;
    float lastAppendedAt = 0;

    Callback begin;
    std::function<void(float)> apply;
    Callback onStart;
    Callback onUpdate;
    Callback onComplete;

private:
    struct Member
    {
        float start;
        std::shared_ptr<TweenState> tween;
    };

    /// A loop, and the time into it.
    struct Moment
    {
        int loop;
        float time;
    };

    Moment MomentAt(double time) const;
    bool RunsBackward(int loop) const { return loopType == LoopType::Yoyo && loop % 2 == 1; }
    void Play(Moment moment);
    void Pose(float time);
    void RewindMembers();
    void KillMatching(const std::function<bool(const Object&)>& isTarget);

    std::vector<Member> m_Members; // By start.
    double m_Elapsed = 0;
    int m_Loop = 0;
    unsigned m_Rewinds = 0;
    bool m_IsMember = false;
    bool m_Begun = false;
    bool m_Started = false;
    bool m_Finished = false;
};

} // namespace Lumo
