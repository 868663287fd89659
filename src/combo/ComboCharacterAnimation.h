#pragma once

#include "core/BaseBehaviour.h"

#include <string_view>

namespace Lumo
{
class Skeleton;
}

namespace Lumo::Combo
{

/// The acting of a combo character: it idles, munches, cheers when it is full and sends its power-up off.
class ComboCharacterAnimation final : public BaseBehaviour
{
public:
    Ref<Skeleton> skeleton;

    void AnimateIdle();
    /// A full character does not stop cheering for it.
    void AnimateFeed();
    void AnimateCombo();
    void AnimatePowerUp();

private:
    void Act(Routine act, bool holdsCombo);
    Routine PlayThenIdle(std::string_view clip);
    Routine Cheer();

    bool m_HoldsCombo = false;
};

} // namespace Lumo::Combo
