/*
 * Builds two tween sequences, an endless hop for a gift and a single rise for a text. Both animate
 * the local position and scale of the object they are given.
 */
#include "events/widgets/Flourishes.h"

#include "engine/ui/Label.h"

namespace Lumo::Flourishes
{

Sequence Hop(Object& gift)
{
    struct Pose
    {
        float rise;
        Vec2 scale;
        float seconds;
        Ease ease;
    };
    // Heights are added to the gift's resting place and scales multiply its resting scale, so the
    // last pose restores both and the loop doesn't drift. From 100 the gift goes to 97, 113 and
    // 100, taking 1.7 seconds with the rest.
    const Pose poses[] = {{-3, {1.5f, 0.5f}, 0.2f, Ease::InCubic},
                          {13, {0.5f, 1.2f}, 0.5f, Ease::OutCubic},
                          {0, {1, 1}, 0.5f, Ease::OutBounce}};
    constexpr float REST = 0.5f;

    const Sequence hop(gift);
    for (const auto& [rise, scale, seconds, ease] : poses)
        hop.Append(Tweens::LocalMoveY(gift, gift.LocalPosition().y + rise, seconds).SetEase(ease))
            .Join(Tweens::Scale(gift, gift.LocalScale() * scale, seconds).SetEase(ease));
    hop.AppendInterval(REST).SetLoops(Tween::FOREVER);
    return hop;
}

Sequence Rise(Label& label, std::string_view text, float growSeconds, float riseSeconds, float shrinkSeconds)
{
    constexpr float HEIGHT = 80;
    Object& object = label.Owner();
    // An earlier rise may still be running and would fight over the position and scale.
    Tweens::Kill(object);
    label.SetText(text);
    object.SetLocalPosition({0, 0});
    object.SetLocalScale(0);
    return Sequence(object)
        .Append(Tweens::Scale(object, 1, growSeconds))
        .Append(Tweens::LocalMoveY(object, HEIGHT, riseSeconds))
        .Append(Tweens::Scale(object, 0, shrinkSeconds));
}

} // namespace Lumo::Flourishes
