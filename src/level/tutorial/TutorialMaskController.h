#pragma once

#include "core/BaseBehaviour.h"

namespace Lumo
{

/// The overlay that teaches: a dark mask with a hole over one thing, a speech bubble and a pointing hand.
/// TODO: the overlay and its lessons are not built yet; these calls show nothing.
class TutorialMaskController : public BaseBehaviour
{
public:
    /// Arms the lesson of the selected level.
    void Configure() {}
    /// Forgets the lesson and hides the overlay.
    void Reset() {}
    void Hide() {}
    /// Points at the buy button of the player's first, free offer of extra balls.
    void ShowTutorialBuyMoreMoves(Object& /*target*/, Callback /*onHighlightPressed*/) {}
};

} // namespace Lumo
