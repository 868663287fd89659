#pragma once

#include "core/BaseBehaviour.h"

namespace Lumo
{

class WorldText;
struct ScoreColor;

/// A "+2" or "-2" that springs up, flies to the cannon, fades there and goes back to the pool.
class ChangeAmmoText final : public BaseBehaviour
{
public:
    /// Above the balls and the cannon.
    static constexpr int SORTING_ORDER = 300;

    Ref<WorldText> textMesh;

    /// The ink of a gain of shots, or of a loss.
    static const ScoreColor& InkOf(bool gain);

    /// Calls back on arriving, before it fades.
    void Show(int amount, const ScoreColor& colorMaterial, Vec2 targetPos, int sortingOrder, Callback onComplete = {});

private:
    Routine DoShow(Vec2 targetPos, Callback onComplete);
};

} // namespace Lumo
