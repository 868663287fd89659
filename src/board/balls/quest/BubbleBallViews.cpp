/*
 * Keeps a character in a bubble and, when the ball is dropped, sends it off the screen on a curve
 * in place of a fall. Setup closes the bubble and resets the character's transform, which the last
 * flight left moved, turned and shrunk to nothing. The ball itself stays until the flight is over,
 * then despawns.
 */
#include "board/balls/quest/BubbleBallViews.h"

#include "board/balls/quest/DefeatCharacter.h"
#include "board/balls/quest/WormCharacter.h"
#include "core/Utils.h"
#include "engine/skeleton/Skeleton.h"

namespace Lumo
{
namespace
{

/// Off the top left of the screen.
constexpr Vec2 EXIT_POINT{-15, 20};
/// How far the flight bends from the straight line.
constexpr float BEND = 5;
constexpr float FLIGHT_TIME = 2;
constexpr float SPIN_START = 0.3f;
constexpr float SHRINK_START = 0.5f;

/// The worm stands on the bottom of its bubble.
constexpr Vec2 WORM_FEET{0, -0.5f};
constexpr float SHAKE_TIME = 0.3f;
/// World units.
constexpr float SHAKE_WIDTH = 0.2f;

} // namespace

void BubbleBallView::Enclose(BoardCharacter& character, Vec2 localPosition)
{
    bubbleAnimation->Owner().SetActive(true);
    bubbleAnimation->Owner().SetLocalPosition({0, 0});
    character.Owner().SetLocalPosition(localPosition);
    character.Owner().SetLocalRotation(0);
    character.Owner().SetLocalScale(1);
}

void BubbleBallView::FlyAway(BoardCharacter& character)
{
    EnableCollider(false);
    bubbleAnimation->Owner().SetActive(false);

    const Vec2 start = Owner().Position();
    // The middle point is pushed 5 units sideways off the straight line. From a start of (0, 0)
    // the midpoint is (-7.5, 10), and the bend lies at (-3.5, 13).
    const Vec2 bend = (start + EXIT_POINT) / 2.f - Normalized(Utils::PerpendicularClockwise(start - EXIT_POINT)) * BEND;
    Object& flyer = character.Owner();
    // The tweens overlap: the flight ends at 2 seconds, the spin at 2.3 and the shrinking at 2.5,
    // which is when the ball despawns.
    Sequence(Owner())
        .Append(Tweens::MoveAlong(flyer, {start, bend, EXIT_POINT}, FLIGHT_TIME, {.shape = PathShape::CatmullRom})
                    .SetEase(Ease::InQuad))
        .Insert(SPIN_START, Tweens::Rotate(flyer, -360, FLIGHT_TIME))
        .Insert(SHRINK_START, Tweens::Scale(flyer, 0, FLIGHT_TIME))
        .OnComplete([this] { Despawn(); });
}

void QuestRescueBallView::OnCreate()
{
    // Subscribed here and not in ConfigureTexture(), where another run would subscribe again and
    // shake the bubble twice for one hit.
    character->onHitBubble.Subscribe(*this, &QuestRescueBallView::ShakeBubble);
}

void QuestRescueBallView::ConfigureTexture()
{
    Enclose(*character, WORM_FEET);
    character->AnimateIdle();
}

void QuestRescueBallView::ShakeBubble()
{
    // The width is divided by the ball's size to give local units: at a size of 0.8, 0.2 becomes
    // 0.25. The shake is purely sideways.
    Tweens::Shake(bubbleAnimation->Owner(), SHAKE_TIME, {.strength = {SHAKE_WIDTH / Size().x, 0}, .randomness = 0});
}

// The fall's target, duration and score go unused because FlyAway() has a path and timing of its
// own.
void QuestRescueBallView::Drop(float, float, int, Callback)
{
    character->AnimateFlyAway();
    FlyAway(*character);
}

void QuestDefeatBallView::ConfigureTexture()
{
    Enclose(*defeatCharacter, {0, 0});
    defeatCharacter->AnimateIdle();
}

void QuestDefeatBallView::AnimateAttack()
{
    defeatCharacter->AnimateAttack();
}

void QuestDefeatBallView::Drop(float, float, int, Callback)
{
    defeatCharacter->AnimateLose();
    FlyAway(*defeatCharacter);
}

} // namespace Lumo
