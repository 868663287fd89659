#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Color.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Object.h"
#include "engine/tween/Curve.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Path.h"

#include <memory>
#include <optional>
#include <vector>

namespace Lumo
{

class TweenState;

enum class LoopType
{
    Restart,
    Yoyo
};

/// A change over time, made by the functions of `Tweens`. It plays by itself, from the value that it finds when it
/// begins, with `Ease::OutQuad` unless told otherwise. A zero-length tween still completes; a killed one never does.
///
///     Tweens::Scale(star, 1, 0.4f).SetEase(Ease::OutBack).OnComplete([this] { ShowNext(); });
///
/// It ends when its object is destroyed or goes back to a pool, and goes on while the object is merely inactive.
/// The handle is cheap to copy; the default one, and that of a tween which has ended, is harmless.
class Tween
{
public:
    static constexpr int FOREVER = -1;

    Tween() = default;
    explicit Tween(std::weak_ptr<TweenState> state) : m_State(std::move(state)) {}

    Tween SetEase(Ease ease) const;
    Tween SetEase(Curve curve) const;
    Tween SetDelay(float seconds) const;
    Tween SetLoops(int count, LoopType type = LoopType::Restart) const;
    /// Ignores the time scale.
    Tween UseRealTime() const;
    /// Stays after completing, so that it can be restarted.
    Tween KeepAfterCompletion() const;
    /// Also ends with this owner: for callbacks into something that may go before the tween's own object.
    Tween EndWith(const Tracked& owner) const;

    Tween OnStart(Callback callback) const;
    Tween OnUpdate(Callback callback) const;
    Tween OnComplete(Callback callback) const;

    void Pause() const;
    void Play() const;
    /// Plays again from the value that it first began with.
    void Restart() const;
    /// Jumps to the end, with the callbacks on the way. An endless tween is left alone.
    void Complete() const;
    void Kill() const;

    /// Neither ended nor paused.
    bool IsPlaying() const;
    /// Waits until the tween has completed or been killed.
    Wait operator co_await() const;

protected:
    friend class Sequence;
    std::weak_ptr<TweenState> m_State;
};

/// Tweens and callbacks on one time line, with no ease of its own. A tween that is added belongs to the sequence: set
/// its ease, delay and loops first. Killing a member's object drops that member alone.
class Sequence : public Tween
{
public:
    Sequence() = default;
    explicit Sequence(Object& owner);

    /// At the end of all that has been added.
    Sequence Append(const Tween& tween) const;
    /// Together with the last one appended.
    Sequence Join(const Tween& tween) const;
    Sequence Insert(float time, const Tween& tween) const;
    Sequence AppendInterval(float seconds) const;
    Sequence AppendCallback(Callback callback) const;
    Sequence InsertCallback(float time, Callback callback) const;
};

struct PathOptions
{
    PathShape shape = PathShape::Straight;
    int resolution = 10;
    /// The points are in the parent's space, not the world's.
    bool local = false;
    /// Turns the object along the path. The value is where it points when unturned: 0 for right, 90 for up.
    std::optional<float> facing;
};

struct ShakeOptions
{
    Vec2 strength{1, 1};
    int shakesPerSecond = 10;
    /// How far, in degrees, a swing may stray from going straight back.
    float randomness = 90;
    bool fadeOut = true;
};

namespace Tweens
{

/// The general form: `begin` runs once when the tween starts, `apply` with the eased progress after that.
Tween Custom(Object& owner, float duration, std::function<void(float)> apply, Callback begin = {});

/// Any value that `Lerp` takes, from what `get` gives when the tween starts.
template <class T, class Get, class Set>
Tween Value(Object& owner, Get get, Set set, T to, float duration)
{
    auto from = std::make_shared<T>();
    return Custom(
        owner, duration, [from, to, set](float t) { set(t == 1 ? to : Lerp(*from, to, t)); },
        [from, get] { *from = get(); });
}

Tween Move(Object& object, Vec2 to, float duration);
Tween MoveX(Object& object, float to, float duration);
Tween MoveY(Object& object, float to, float duration);
Tween LocalMove(Object& object, Vec2 to, float duration);
Tween LocalMoveX(Object& object, float to, float duration);
Tween LocalMoveY(Object& object, float to, float duration);
Tween Scale(Object& object, Vec2 to, float duration);
Tween Scale(Object& object, float to, float duration);
/// The local rotation, through every degree between: to 720 is two turns.
Tween Rotate(Object& object, float toDegrees, float duration);
/// From where the object stands, through the points.
Tween MoveAlong(Object& object, std::vector<Vec2> points, float duration, PathOptions options = {});
/// Around the local position, where it also ends.
Tween Shake(Object& object, float duration, ShakeOptions options = {});
/// Calls back after that much game time; unlike a routine, also while the owner is inactive.
Tween Delay(Object& owner, float seconds, Callback callback);

/// Any component with `Alpha` and `SetAlpha`.
template <class T>
Tween Fade(T& target, float to, float duration)
{
    return Value(
        target.Owner(), [&target] { return target.Alpha(); }, [&target](float alpha) { target.SetAlpha(alpha); }, to,
        duration);
}

/// Any component with `GetColor` and `SetColor`.
template <class T>
Tween Tint(T& target, Color to, float duration)
{
    return Value(
        target.Owner(), [&target] { return target.GetColor(); }, [&target](Color color) { target.SetColor(color); }, to,
        duration);
}

/// Kills the tweens and sequences of the object and its components.
void Kill(const Object& owner);
/// The same for its whole subtree.
void KillWithin(const Object& root);
void KillAll();

/// For the frame loop.
void Update();

} // namespace Tweens
} // namespace Lumo
