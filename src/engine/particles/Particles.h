#pragma once

#include "engine/render/Drawable.h"

#include <string_view>
#include <vector>

namespace Lumo
{

struct Effect;
struct Emitter;

/// Plays an effect from `assets/effects`, in the world or in a canvas, on game time. It starts by itself whenever its
/// object is activated, and is cleared when that is deactivated, so it suits a pool. A missing effect is logged once.
class Particles : public Drawable
{
public:
    explicit Particles(std::string_view effect = {}, int order = 0);

    /// The seconds for which an effect emits.
    static float DurationOf(std::string_view effect);

    void SetEffect(std::string_view effect);
    void SetPlaysOnEnable(bool plays) { m_PlaysOnEnable = plays; }

    /// Emits from the beginning, from the next late update on: the object may still be moved before that.
    void Play();
    /// Emits no more; what is out lives on.
    void Stop() { m_Emitting = false; }
    /// Removes what is out.
    void Clear();
    bool IsEmitting() const { return m_Emitting; }
    /// Emitting, or with particles still out.
    bool IsAlive() const { return m_Emitting || Count() > 0; }
    int Count() const;

    /// The seconds for which it emits.
    float Duration() const;
    /// The longest that a particle lives.
    float Lifetime() const;

    /// The colour of the emitters that are marked `tinted`. (`SetColor` multiplies all of them.)
    void SetTint(Color tint) { m_Tint = tint; }
    /// Multiplies every emitter's `rate`.
    void SetRateScale(float scale) { m_RateScale = scale; }
    /// Multiplies every emitter's `radius` and `box`.
    void SetAreaScale(float scale) { m_AreaScale = scale; }
    /// Goes on while the game is paused.
    void UseRealTime(bool realTime = true) { m_RealTime = realTime; }

    void Draw(Painter& painter) const override;
    void OnEnable() override;
    void OnDisable() override;
    void OnLateUpdate() override;

private:
    /// Measured from the anchor, or in the effect's own space if the emitter is local.
    struct Particle
    {
        Vec2 position;
        Vec2 velocity;
        /// One of the effect's units, in that space.
        float unit;
        float size;
        float rotation;
        float spin;
        float age;
        float life;
        Color color;
    };
    /// What one emitter has out.
    struct Stream
    {
        std::vector<Particle> particles;
        /// The fraction of a particle that is due.
        float owed = 0;
        bool hasBurst = false;
    };

    void Move(float seconds);
    void Emit(float seconds);
    Particle NewParticle(const Emitter& emitter, const Affine& space) const;

    const Effect* m_Effect{};
    std::vector<Stream> m_Streams;
    Color m_Tint;
    float m_Time = 0;
    std::optional<Vec2> m_LastPosition;
    float m_RateScale = 1;
    float m_AreaScale = 1;
    bool m_Emitting = false;
    bool m_PlaysOnEnable = true;
    bool m_RealTime = false;
};

} // namespace Lumo
