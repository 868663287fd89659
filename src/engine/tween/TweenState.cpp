/*
 * Plays tweens and sequences through time. `UpdateAll` hands each top-level tween its new time;
 * `PlayTo` runs the callbacks due, and `MomentAt` splits the time into a loop and a place in it.
 * `Play` then either goes forward, where members run their own `PlayTo`, or calls `Pose`, which
 * shows a time silently. `Rewind` undoes it all but keeps the starting values.
 */
#include "engine/tween/TweenState.h"

#include "engine/core/Contain.h"
#include "engine/core/Time.h"

#include <algorithm>

namespace Lumo
{
namespace
{

/// Frame times add up with rounding; this keeps an end that is due from slipping to the next frame.
constexpr double SLACK = 1e-5;

// Owns the top-level tweens; handles only refer to them weakly.
std::vector<std::shared_ptr<TweenState>> s_Playing;

} // namespace

std::shared_ptr<TweenState> TweenState::Create(Object& owner, float duration)
{
    const auto& tween = s_Playing.emplace_back(std::make_shared<TweenState>());
    tween->owner = owner;
    tween->duration = duration > 0 ? duration : 0;
    return tween;
}

void TweenState::UpdateAll()
{
    // By index, because callbacks make new tweens; those begin with the next frame.
    for (std::size_t i = 0, count = s_Playing.size(); i < count; ++i)
        if (TweenState& tween = *s_Playing[i]; !tween.m_IsMember && !tween.paused)
            Contain([&] { tween.PlayTo(tween.m_Elapsed + (tween.realTime ? Time::RealDelta() : Time::Delta())); });

    // Removal waits for the loop to end, so the indexes above stay valid. Members leave the list
    // too, as their sequence now holds them.
    std::erase_if(s_Playing, [](const auto& tween) {
        return tween->m_IsMember || !tween->IsAlive() || (tween->m_Finished && !tween->kept);
    });
}

void TweenState::KillIf(const std::function<bool(const Object&)>& isTarget)
{
    for (const auto& tween : s_Playing)
        tween->KillMatching(isTarget);
}

void TweenState::KillMatching(const std::function<bool(const Object&)>& isTarget)
{
    killed |= owner && isTarget(*owner);
    for (const Member& member : m_Members)
        member.tween->KillMatching(isTarget);
}

void TweenState::AddMember(float start, std::shared_ptr<TweenState> member)
{
    member->m_IsMember = true;
    duration = std::max(duration, start + member->TotalDuration());
    // Members with the same start stay in the order they were added.
    m_Members.insert(std::ranges::upper_bound(m_Members, start, {}, &Member::start), {start, std::move(member)});
}

TweenState::Moment TweenState::MomentAt(double time) const
{
    // The end belongs to the last loop, not to the start of one more.
    if (loops != Tween::FOREVER && time + SLACK >= TotalDuration())
        return {loops - 1, duration};
    if (duration == 0 || time <= delay)
        return {0, 0};
    // With a delay of 0.5 and a duration of 1, time 2.75 is loop 2 at 0.25.
    const double loop = std::floor((time - delay) / duration);
    return {int(std::min(loop, 1e9)), float(time - delay - loop * duration)};
}

void TweenState::PlayTo(double time)
{
    if (m_Finished || !IsAlive())
        return;
    m_Elapsed = time;
    if (time + SLACK < delay)
        return;

    // Any callback below may kill, complete or restart this tween.
    const auto interrupted = [this, rewinds = m_Rewinds] { return m_Finished || !IsAlive() || m_Rewinds != rewinds; };

    // The flag is set before the call, so a callback that plays this tween again cannot start it
    // twice.
    if (!std::exchange(m_Started, true))
        Invoke(onStart);
    if (!std::exchange(m_Begun, true))
        Invoke(begin);

    const Moment now = MomentAt(time);
    if (now.loop != m_Loop && !m_Members.empty() && !interrupted())
    {
        // The old loop is played to its end first, so that members and callbacks left in it are
        // not skipped.
        Play({m_Loop, duration});
        if (!RunsBackward(now.loop) && !interrupted())
            RewindMembers();
    }
    if (interrupted())
        return;
    m_Loop = now.loop;
    Play(now);

    if (onUpdate && !interrupted())
        onUpdate();
    if (loops != Tween::FOREVER && time + SLACK >= TotalDuration() && !interrupted())
    {
        // Set before the callback, so that a restart from inside it can clear the flag again.
        m_Finished = true;
        Invoke(onComplete);
    }
}

void TweenState::Play(Moment moment)
{
    if (RunsBackward(moment.loop))
        return Pose(duration - moment.time);
    if (apply)
        return Pose(moment.time);

    const unsigned rewinds = m_Rewinds;
    for (std::size_t i = 0; i < m_Members.size() && IsAlive() && m_Rewinds == rewinds; ++i)
        m_Members[i].tween->PlayTo(moment.time - m_Members[i].start);
}

// Shows a time within one loop, with no callbacks.
void TweenState::Pose(float time)
{
    // Before `begin` has run there is no starting value to show.
    if (!m_Begun || !IsAlive())
        return;
    if (apply)
    {
        // A zero-length tween has no middle: -1 shows its start, and 0 or later its end.
        const float t = duration > 0 ? Clamp01(time / duration) : float(time >= 0);
        apply(curve ? curve->Evaluate(t) : Evaluate(ease, t));
    }

    // Those still to come are undone, last first; then the others lay their values over them.
    for (auto member = m_Members.rbegin(); member != m_Members.rend(); ++member)
        if (time < member->start)
            member->tween->Pose(-1);
    for (const auto& [start, tween] : m_Members)
        if (time >= start)
        {
            const Moment moment = tween->MomentAt(time - start);
            tween->Pose(tween->RunsBackward(moment.loop) ? tween->duration - moment.time : moment.time);
        }
}

void TweenState::Rewind()
{
    if (apply)
        Pose(-1);
    RewindMembers();
    // Tells a `PlayTo` or `Play` further up the stack to stop. `m_Begun` stays set, so `begin`
    // does not run again.
    ++m_Rewinds;
    m_Elapsed = 0;
    m_Loop = 0;
    m_Started = false;
    m_Finished = false;
}

void TweenState::RewindMembers()
{
    // Last first, so the earliest value wins: for moves 0 to 5 and 5 to 9 of one object, this ends
    // at 0, the other order at 5.
    for (auto member = m_Members.rbegin(); member != m_Members.rend(); ++member)
        member->tween->Rewind();
}

} // namespace Lumo
