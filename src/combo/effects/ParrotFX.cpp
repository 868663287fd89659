/*
 * Flies the parrot along the path frame by frame, weaving from side to side, then returns it to
 * the pool. The points give only directions and lengths, so the owner must already stand at the
 * first one.
 */
#include "combo/effects/ParrotFX.h"

#include "board/BoardSpawner.h"
#include "core/Utils.h"
#include "engine/core/Time.h"
#include "engine/skeleton/Skeleton.h"

namespace Lumo::Board
{
namespace
{

/// The same weave as that of the hidden ball: units a second, and radians a frame.
constexpr float WOBBLE_SPEED = 5;
// At about 0.159 radians a frame, a full weave takes some 39 frames.
constexpr float WOBBLE_STEP = 0.5f / PI;
constexpr float FADE_PER_FRAME = 0.05f;

} // namespace

void ParrotFX::Move(std::vector<WayPoint> path, float duration)
{
    StartRoutine(DoMove(std::move(path), duration));
}

Routine ParrotFX::DoMove(std::vector<WayPoint> path, float duration)
{
    float length = 0;
    for (std::size_t i = 1; i < path.size(); ++i)
        length += Distance(path[i - 1].point, path[i].point);
    const float speed = length / duration;

    skeleton->SetAlpha(1);
    skeleton->Loop("fly");
    // What a segment overshoots is taken off the next. At 1 unit a frame, a segment of 2.5 takes
    // three frames and leaves -0.5, so a following one of 2 starts at 1.5.
    float ahead = 0;
    int frame = 0;
    for (std::size_t i = 1; i < path.size(); ++i)
    {
        const Vec2 segment = path[i].point - path[i - 1].point;
        const Vec2 direction = Normalized(segment);
        // Only the last of several segments fades; a straight path stays opaque.
        const bool fading = i > 1 && i + 1 == path.size();
        HandleParrotDirection(direction);
        for (ahead += Length(segment); ahead > 0; ahead -= speed * Time::Delta())
        {
            const float wobble = std::sin(float(++frame) * WOBBLE_STEP) * WOBBLE_SPEED;
            const Vec2 velocity = direction * speed + Utils::PerpendicularCounterClockwise(direction) * wobble;
            Owner().SetPosition(Owner().Position() + velocity * Time::Delta());
            if (fading)
                skeleton->SetAlpha(std::max(0.f, skeleton->Alpha() - FADE_PER_FRAME));
            co_await NextFrame();
        }
    }
    BoardSpawner::Instance().Despawn(Owner());
}

/// Beak first, and never upside down.
void ParrotFX::HandleParrotDirection(Vec2 direction)
{
    const bool leftward = direction.x < 0;
    skeleton->SetFlipped(leftward);
    // Leftward, the flip already turns the beak, so the angle is taken from the opposite vector:
    // (-0.6, 0.8) is flipped and turned by the angle of (0.6, -0.8).
    Owner().SetRotation(AngleOf(leftward ? -direction : direction));
}

} // namespace Lumo::Board
