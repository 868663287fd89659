/*
 * Builds tweens and carries changes from handles to the shared state. A handle holds a weak
 * reference, so a setter locks the state, changes it and returns the handle for chaining, or does
 * nothing once the state is gone. A `Sequence` is a state with no `apply`, which plays the members
 * on its time line instead. The functions of `Tweens` that make a tween come down to `Custom`,
 * directly or through `Value`: `begin` notes the starting value when the tween first plays, and
 * `apply` sets what follows from it.
 */
#include "engine/tween/Tween.h"

#include "engine/core/Random.h"
#include "engine/tween/TweenState.h"

namespace Lumo
{
namespace
{

/// Changes a tween's state if it still has one, and passes the handle on.
template <class Handle, class Change>
Handle Edit(const Handle& handle, const std::weak_ptr<TweenState>& state, Change change)
{
    if (const auto tween = state.lock())
        change(*tween);
    return handle;
}

} // namespace

Tween Tween::SetEase(Ease ease) const
{
    return Edit(*this, m_State, [&](TweenState& tween) { tween.ease = ease; });
}

Tween Tween::SetEase(Curve curve) const
{
    // While a curve is set it is used in place of the ease, whichever was set last.
    return Edit(*this, m_State, [&](TweenState& tween) { tween.curve = std::move(curve); });
}

Tween Tween::SetDelay(float seconds) const
{
    return Edit(*this, m_State, [&](TweenState& tween) { tween.delay = std::max(seconds, 0.f); });
}

Tween Tween::SetLoops(int count, LoopType type) const
{
    return Edit(*this, m_State, [&](TweenState& tween) {
        // Any negative count means forever, and 0 still plays once.
        tween.loops = count < 0 ? FOREVER : std::max(count, 1);
        tween.loopType = type;
    });
}

Tween Tween::UseRealTime() const
{
    return Edit(*this, m_State, [](TweenState& tween) { tween.realTime = true; });
}

Tween Tween::KeepAfterCompletion() const
{
    // The state then stays in the update list after finishing, where it costs one early return per
    // frame. Without this it is dropped at the end of that update and the handle goes dead.
    return Edit(*this, m_State, [](TweenState& tween) { tween.kept = true; });
}

Tween Tween::EndWith(const Tracked& owner) const
{
    return Edit(*this, m_State, [&](TweenState& tween) { tween.guard = owner.Life(); });
}

Tween Tween::OnStart(Callback callback) const
{
    return Edit(*this, m_State, [&](TweenState& tween) { tween.onStart = std::move(callback); });
}

Tween Tween::OnUpdate(Callback callback) const
{
    return Edit(*this, m_State, [&](TweenState& tween) { tween.onUpdate = std::move(callback); });
}

Tween Tween::OnComplete(Callback callback) const
{
    return Edit(*this, m_State, [&](TweenState& tween) { tween.onComplete = std::move(callback); });
}

void Tween::Pause() const
{
    Edit(*this, m_State, [](TweenState& tween) { tween.paused = true; });
}

void Tween::Play() const
{
    Edit(*this, m_State, [](TweenState& tween) { tween.paused = false; });
}

void Tween::Restart() const
{
    // `Rewind` leaves the pause flag as it is, so `Play` is needed to make a paused tween move
    // again.
    Edit(*this, m_State, [](TweenState& tween) { tween.Rewind(); }).Play();
}

void Tween::Complete() const
{
    // `PlayTo` does not look at the pause flag, so a paused tween completes too. One that has not
    // started yet runs its start callback and `begin` first.
    Edit(*this, m_State, [](TweenState& tween) {
        if (tween.loops != FOREVER)
            tween.PlayTo(tween.TotalDuration());
    });
}

void Tween::Kill() const
{
    // Only a flag is raised, and the state is removed later by `UpdateAll`, so a tween may kill
    // itself from its own callback.
    Edit(*this, m_State, [](TweenState& tween) { tween.killed = true; });
}

bool Tween::IsPlaying() const
{
    const auto tween = m_State.lock();
    return tween && tween->IsAlive() && !tween->IsFinished() && !tween->paused;
}

Wait Tween::operator co_await() const
{
    // The weak reference is copied, since the handle may be a temporary, and it does not keep the
    // tween alive: a state that is gone counts as ended. An endless tween is waited for until it
    // is killed.
    return Until([state = m_State] {
        const auto tween = state.lock();
        return !tween || !tween->IsAlive() || tween->IsFinished();
    });
}

// The length starts at 0 and grows as members are added.
Sequence::Sequence(Object& owner) : Tween(TweenState::Create(owner, 0)) {}

Sequence Sequence::Append(const Tween& tween) const
{
    // Marks the present end as the place for this tween and for any `Join` after it. Append 1 s,
    // append 0.5 s, then join 2 s: they start at 0, 1 and 1, and the next append starts at 3.
    return Edit(*this, m_State, [](TweenState& line) { line.lastAppendedAt = line.duration; }).Join(tween);
}

Sequence Sequence::Join(const Tween& tween) const
{
    return Edit(*this, m_State, [&](TweenState& line) { Insert(line.lastAppendedAt, tween); });
}

Sequence Sequence::Insert(float time, const Tween& tween) const
{
    // The member's length is measured now, with its delay and loops, so later changes to those do
    // not move the end of the sequence. A tween that is already gone adds nothing.
    return Edit(*this, m_State, [&](TweenState& line) {
        if (auto member = tween.m_State.lock())
            line.AddMember(std::max(time, 0.f), std::move(member));
    });
}

Sequence Sequence::AppendInterval(float seconds) const
{
    return Edit(*this, m_State, [&](TweenState& line) {
        // The mark is set before the gap, so a `Join` after an interval starts together with the
        // gap, not after it.
        line.lastAppendedAt = line.duration;
        line.duration += std::max(seconds, 0.f);
    });
}

Sequence Sequence::AppendCallback(Callback callback) const
{
    return Edit(*this, m_State, [&](TweenState& line) {
        // A callback takes no time, so what is appended next starts at the same moment, but plays
        // after it.
        line.lastAppendedAt = line.duration;
        InsertCallback(line.duration, std::move(callback));
    });
}

Sequence Sequence::InsertCallback(float time, Callback callback) const
{
    return Edit(*this, m_State, [&](TweenState& line) {
        // The callback is carried by a zero-length tween on the sequence's own owner, so there
        // must still be one.
        if (line.owner)
            Insert(time, Tweens::Delay(*line.owner, 0, std::move(callback)));
    });
}

namespace Tweens
{
namespace
{

/// One of an object's properties, by its getter and setter.
template <class T>
Tween Property(Object& object, T (Object::*get)() const, void (Object::*set)(T), T to, float duration)
{
    // Holding the object by reference relies on the tween ending with its owner, which is this
    // same object.
    return Value(
        object, [&object, get] { return (object.*get)(); }, [&object, set](T value) { (object.*set)(value); }, to,
        duration);
}

/// One coordinate of a position; the other is left to whoever else moves it.
Tween Coordinate(Object& object, Vec2 (Object::*get)() const, void (Object::*set)(Vec2), int axis, float to,
                 float duration)
{
    // The position is read again at each step, so `MoveX` and `MoveY` can run on one object
    // together without undoing each other.
    const auto setCoordinate = [=, &object](float value) {
        Vec2 position = (object.*get)();
        position[axis] = value;
        (object.*set)(position);
    };
    return Value(object, [=, &object] { return (object.*get)()[axis]; }, setCoordinate, to, duration);
}

std::vector<Vec2> ShakeOffsets(float duration, const ShakeOptions& options)
{
    constexpr int MIN_SWINGS = 2;
    // Half a second at 10 per second gives 5 swings, and so 7 offsets with the rest position at
    // both ends.
    const int swings = std::max(int(duration * float(options.shakesPerSecond)), MIN_SWINGS);
    // With strength on one axis only, any other heading would just weaken the swing.
    float heading = options.strength.y == 0 ? 0 : options.strength.x == 0 ? 90 : Random::Effects().Float(0, 360);

    std::vector<Vec2> offsets{{0, 0}};
    for (int i = 0; i < swings; ++i)
    {
        // With 5 swings the strengths are 1, 0.8, 0.6, 0.4 and 0.2.
        const float fade = options.fadeOut ? 1 - float(i) / float(swings) : 1;
        offsets.push_back(DirectionAt(heading) * options.strength * fade);
        // The next swing goes back across the middle; a `randomness` of 90 lets it head anywhere
        // from 90 to 270 degrees away from this one.
        heading += 180 + Random::Effects().Float(-options.randomness, options.randomness);
    }
    offsets.emplace_back(0, 0);
    return offsets;
}

} // namespace

Tween Custom(Object& owner, float duration, std::function<void(float)> apply, Callback begin)
{
    // The list of playing tweens holds the state, so it plays on even if the returned handle is
    // thrown away.
    const auto tween = TweenState::Create(owner, duration);
    tween->apply = std::move(apply);
    tween->begin = std::move(begin);
    return Tween(tween);
}

Tween Move(Object& object, Vec2 to, float duration)
{
    return Property(object, &Object::Position, &Object::SetPosition, to, duration);
}

Tween MoveX(Object& object, float to, float duration)
{
    return Coordinate(object, &Object::Position, &Object::SetPosition, 0, to, duration);
}

Tween MoveY(Object& object, float to, float duration)
{
    return Coordinate(object, &Object::Position, &Object::SetPosition, 1, to, duration);
}

Tween LocalMove(Object& object, Vec2 to, float duration)
{
    return Property(object, &Object::LocalPosition, &Object::SetLocalPosition, to, duration);
}

Tween LocalMoveX(Object& object, float to, float duration)
{
    return Coordinate(object, &Object::LocalPosition, &Object::SetLocalPosition, 0, to, duration);
}

Tween LocalMoveY(Object& object, float to, float duration)
{
    return Coordinate(object, &Object::LocalPosition, &Object::SetLocalPosition, 1, to, duration);
}

Tween Scale(Object& object, Vec2 to, float duration)
{
    return Property<Vec2>(object, &Object::LocalScale, &Object::SetLocalScale, to, duration);
}

Tween Scale(Object& object, float to, float duration)
{
    return Scale(object, {to, to}, duration);
}

Tween Rotate(Object& object, float toDegrees, float duration)
{
    // Angles are blended as plain numbers, with no shortest way round: from 350 to 10 it turns
    // back through 340 degrees.
    return Property(object, &Object::LocalRotation, &Object::SetLocalRotation, toDegrees, duration);
}

Tween MoveAlong(Object& object, std::vector<Vec2> points, float duration, PathOptions options)
{
    // The path can only be laid once the starting position is known, when the tween begins. `lay`
    // and `walk` share this slot, and `walk` relies on `begin` having run before any `apply`.
    const auto path = std::make_shared<std::optional<Path>>();
    const auto lay = [&object, path, points = std::move(points), options]() mutable {
        const Vec2 start = options.local ? object.LocalPosition() : object.Position();
        // A Bezier list holds only control points and ends, so the start is always put before it.
        // For the other shapes a first point equal to the start is not doubled.
        if (options.shape == PathShape::CubicBezier || points.empty() || points.front() != start)
            points.insert(points.begin(), start);
        path->emplace(points, options.shape, options.resolution);
    };
    const auto walk = [&object, path, options](float t) {
        const Vec2 point = (*path)->PointAt(t);
        options.local ? object.SetLocalPosition(point) : object.SetPosition(point);
        if (!options.facing)
            return;
        // On a path heading up (90), an object drawn facing up (90) is not turned, while one drawn
        // facing right (0) turns by 90.
        const float turn = AngleOf((*path)->DirectionAt(t)) - *options.facing;
        options.local ? object.SetLocalRotation(turn) : object.SetRotation(turn);
    };
    return Custom(object, duration, walk, lay);
}

Tween Shake(Object& object, float duration, ShakeOptions options)
{
    const auto rest = std::make_shared<Vec2>();
    // The offsets are drawn once, when the tween is made, so loops and restarts repeat the same
    // shake.
    const auto swing = [&object, rest, offsets = ShakeOffsets(duration, options)](float t) {
        const float place = Clamp01(t) * float(offsets.size() - 1);
        // The cap leaves a following offset to blend with: of 7 offsets, `t` = 1 gives place 6 and
        // blends from 5 all the way to 6, the rest position.
        const std::size_t from = std::min(std::size_t(place), offsets.size() - 2);
        object.SetLocalPosition(*rest + Lerp(offsets[from], offsets[from + 1], place - float(from)));
    };
    // The default ease would crowd the swings into the beginning.
    return Custom(object, duration, swing, [&object, rest] { *rest = object.LocalPosition(); }).SetEase(Ease::Linear);
}

Tween Delay(Object& owner, float seconds, Callback callback)
{
    // With no `apply` and no members there is nothing to show; only the time passes and the
    // callback runs.
    return Custom(owner, seconds, {}).OnComplete(std::move(callback));
}

void Kill(const Object& owner)
{
    // Members of sequences are reached as well, each judged by its own owner.
    TweenState::KillIf([&](const Object& object) { return &object == &owner; });
}

void KillWithin(const Object& root)
{
    TweenState::KillIf([&](const Object& object) { return object.IsWithin(root); });
}

void KillAll()
{
    TweenState::KillIf([](const Object&) { return true; });
}

void Update()
{
    TweenState::UpdateAll();
}

} // namespace Tweens
} // namespace Lumo
