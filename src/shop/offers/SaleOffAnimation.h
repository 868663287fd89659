#pragma once

#include "core/BaseBehaviour.h"
#include "engine/skeleton/Skeleton.h"

namespace Lumo
{

/// The character on an offer, who alternates two clips.
class SaleOffAnimation : public BaseBehaviour
{
public:
    Ref<Skeleton> characterAnimation;
    std::string idleAnimation;
    std::string transformAnimation;

    void Animate()
    {
        StopAllRoutines();
        StartRoutine(Alternate());
    }

    /// At every showing, since hiding the popup stops the routine.
    void OnEnable() override { Animate(); }

private:
    Routine Alternate()
    {
        for (;;)
        {
            co_await Seconds(characterAnimation->Play(idleAnimation));
            co_await Seconds(characterAnimation->Play(transformAnimation));
        }
    }
};

} // namespace Lumo
