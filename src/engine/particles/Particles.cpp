/*
 * Simulates and draws the particles of one effect, with one stream for each emitter, matched by
 * index. Play resets the clock and the streams' counters; each late update then moves what is out
 * and, while emitting, adds what has become due. Loose particles have the object's transform
 * worked in when they are made, and Draw undoes it so that they do not follow the object. Local
 * ones stay in the effect's own space and do follow it.
 */
#include "engine/particles/Particles.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/particles/Effect.h"
#include "engine/render/Camera.h"
#include "engine/render/Painter.h"
#include "engine/resources/Shelf.h"
#include "engine/scene/Object.h"

#include <utility>

namespace Lumo
{
namespace
{

constexpr int MOST_PARTICLES_PER_EMITTER = 1000;

Affine EffectToLocal(bool inInterface)
{
    return Affine::From({0, 0}, 0, Vec2{inInterface ? PIXELS_PER_UNIT : 1});
}

/// Loose particles stay where they were emitted: in the world, or in the interface, which travels with the camera.
Affine LocalToAnchor(const Object& object, bool inInterface)
{
    Affine map = object.ToWorld();
    if (inInterface)
        map.origin -= Camera::MainView().Center();
    return map;
}

} // namespace

Particles::Particles(std::string_view effect, int order)
{
    SetEffect(effect);
    SetOrder(order);
}

float Particles::DurationOf(std::string_view effect)
{
    return FromShelf<Effect>(effect).duration;
}

void Particles::SetEffect(std::string_view effect)
{
    m_Effect = &FromShelf<Effect>(effect);
    // Drops the particles of the previous effect, as streams and emitters must agree in number and
    // order. Whether it is emitting does not change.
    m_Streams.assign(m_Effect->emitters.size(), {});
    m_Time = 0;
}

void Particles::Play()
{
    m_Emitting = true;
    m_Time = 0;
    // Otherwise an object reused elsewhere would lay a trail from its old place to the new one.
    m_LastPosition.reset();
    for (Stream& stream : m_Streams)
    {
        stream.owed = 0;
        stream.hasBurst = false;
    }
}

void Particles::Clear()
{
    for (Stream& stream : m_Streams)
        stream.particles.clear();
}

int Particles::Count() const
{
    int count = 0;
    for (const Stream& stream : m_Streams)
        count += int(stream.particles.size());
    return count;
}

float Particles::Duration() const
{
    return m_Effect->duration;
}

float Particles::Lifetime() const
{
    float longest = 0;
    for (const Emitter& emitter : m_Effect->emitters)
        longest = std::max(longest, emitter.life.max);
    return longest;
}

void Particles::OnEnable()
{
    if (m_PlaysOnEnable)
        Play();
}

void Particles::OnDisable()
{
    Stop();
    Clear();
}

void Particles::OnLateUpdate()
{
    const float seconds = m_RealTime ? Time::RealDelta() : Time::Delta();
    // Moving comes first, so that new particles are drawn once at age zero, where they were
    // placed.
    Move(seconds);
    if (m_Emitting)
        Emit(seconds);
}

void Particles::Move(float seconds)
{
    for (std::size_t i = 0; i < m_Streams.size(); ++i)
    {
        const Emitter& emitter = m_Effect->emitters[i];
        // Exponential, so that the damping does not depend on the frame rate: two steps of half
        // the length multiply to the same factor.
        const float damping = std::exp(-emitter.drag * seconds);
        for (Particle& particle : m_Streams[i].particles)
        {
            particle.age += seconds;
            particle.velocity.y += emitter.gravity * particle.unit * seconds;
            particle.velocity *= damping;
            particle.position += particle.velocity * seconds;
            particle.rotation += particle.spin * seconds;
        }
        std::erase_if(m_Streams[i].particles, [](const Particle& particle) { return particle.age >= particle.life; });
    }
}

void Particles::Emit(float seconds)
{
    const bool inInterface = IsInInterface();
    const Affine loose = LocalToAnchor(Owner(), inInterface) * EffectToLocal(inInterface);
    // Zero on the first emission after Play, when there is no last position yet.
    const Vec2 travelled = loose.origin - std::exchange(m_LastPosition, loose.origin).value_or(loose.origin);
    m_Time += seconds;

    for (std::size_t i = 0; i < m_Streams.size(); ++i)
    {
        const Emitter& emitter = m_Effect->emitters[i];
        Stream& stream = m_Streams[i];
        // A delay beyond the duration is cut to it, so that the emitter still gets its burst in
        // the frame that ends the round.
        if (m_Time < std::min(emitter.delay, Duration()))
            continue;

        // At a rate of 100 and a step of 0.016, 1.6 are owed: one is emitted and 0.6 carried over.
        // The next step then makes 2.2, so two are emitted.
        stream.owed += emitter.rate * m_RateScale * seconds + emitter.perUnit * Length(travelled);
        const int due = int(std::clamp(stream.owed, 0.f, float(MOST_PARTICLES_PER_EMITTER)));
        stream.owed -= std::floor(stream.owed);
        // The burst comes once a round, with the first frame past the delay.
        const int burst = std::exchange(stream.hasBurst, true) ? 0 : emitter.burst;
        for (int n = 0; n < due + burst && stream.particles.size() < MOST_PARTICLES_PER_EMITTER; ++n)
        {
            // The first `due` particles are the stream, and any after them the burst, which stays
            // at the object. With four due, they are set back by 3/4, 1/2, 1/4 and none of the way
            // travelled.
            Particle& particle = stream.particles.emplace_back(NewParticle(emitter, emitter.local ? Affine{} : loose));
            // A stream is laid along the way that the object came, so that a fast trail has no gaps.
            if (!emitter.local && n < due)
                particle.position -= travelled * (float(due - 1 - n) / float(due));
        }
    }

    if (m_Time < Duration())
        return;
    m_Emitting = m_Effect->loop;
    // A looping effect of no duration skips this: its rate goes on, but its burst is not repeated,
    // and fmod is spared a division by zero.
    if (m_Emitting && Duration() > 0)
    {
        // Keeps the overshoot, so that rounds do not drift: 2.01 seconds into a round of 2 becomes
        // 0.01.
        m_Time = std::fmod(m_Time, Duration());
        for (Stream& stream : m_Streams)
            stream.hasBurst = false;
    }
}

Particles::Particle Particles::NewParticle(const Emitter& emitter, const Affine& space) const
{
    Random& random = Random::Effects();
    const Vec2 inBox = emitter.box * Vec2{random.Float(-0.5f, 0.5f), random.Float(-0.5f, 0.5f)};
    const Vec2 bearing = DirectionAt(random.Float(0, 360));
    // The root spreads points evenly over the area: a quarter of them fall within half the radius,
    // which holds a quarter of the circle.
    const Vec2 inCircle = bearing * (emitter.radius * std::sqrt(random.Float()));
    // Not normalized, so the speed grows with the scale of the space.
    const Vec2 heading = space.Vector(DirectionAt(emitter.angle.Draw()));
    const float unit = Length(space.y);
    // An unturned space has its y axis at 90 degrees, so subtracting 90 leaves the object's own
    // turn. Aligned particles take their direction from the velocity when drawn.
    return {.position = space.Point((inBox + inCircle) * m_AreaScale),
            .velocity = heading * emitter.speed.Draw(),
            .unit = unit,
            .size = emitter.size.Draw() * unit,
            .rotation = emitter.rotation.Draw() + (emitter.align ? 0 : AngleOf(space.y) - 90),
            .spin = emitter.spin.Draw(),
            .age = 0,
            .life = emitter.life.Draw(),
            .color = random.Pick(emitter.colors)};
}

void Particles::Draw(Painter& painter) const
{
    const bool inInterface = painter.IsInInterface();
    for (std::size_t i = 0; i < m_Streams.size(); ++i)
    {
        const Emitter& emitter = m_Effect->emitters[i];
        if (m_Streams[i].particles.empty() || !emitter.picture.Entry())
            continue;

        // Loose particles already carry the effect's scale from their emission, so only the way
        // back from the anchor is applied; local ones get the scale here.
        Painter space =
            painter.Within(emitter.local ? EffectToLocal(inInterface) : LocalToAnchor(Owner(), inInterface).Inverse())
                .Tinted(emitter.tinted ? m_Tint : WHITE);
        space.SetBlend(emitter.additive ? Blend::Additive : Blend::Normal);
        // One unit wide, with the height in proportion: a picture of 64 by 32 gives 1 by 0.5. A
        // particle's size is therefore its width.
        const Rect shape = Rect::FromCenter({0, 0}, emitter.picture.Size() / emitter.picture.Size().x);
        for (const Particle& particle : m_Streams[i].particles)
        {
            const float progress = particle.age / particle.life;
            const float turn = particle.rotation + (emitter.align ? AngleOf(particle.velocity) : 0);
            space.Within(Affine::From(particle.position, turn, Vec2{particle.size * emitter.sizeOverLife.At(progress)}))
                .Tinted(particle.color.WithAlpha(particle.color.a * emitter.alphaOverLife.At(progress)))
                .Draw(emitter.picture, shape);
        }
    }
}

} // namespace Lumo
