#pragma once

#include "core/BaseBehaviour.h"
#include "level/effects/FloatingScoreColorConfigures.h"

namespace Lumo
{

class WorldText;

/// The points of one ball: they spring up where it popped, float away and go back to the pool.
class FloatingScore : public BaseBehaviour
{
public:
    Ref<WorldText> textMesh;

    void Show(int score, const ScoreColor& color, int sortingOrder);
};

} // namespace Lumo
