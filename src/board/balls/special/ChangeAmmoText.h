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
    Ref<WorldText> textMesh;

    /// Calls back on arriving, before it fades.
    void Show(int amount, const ScoreColor& colorMaterial, Vec2 targetPos, int sortingOrder, Callback onComplete = {});

private:
    Routine DoShow(Vec2 targetPos, Callback onComplete);
};

} // namespace Lumo
