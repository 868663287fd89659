#pragma once

#include "core/BaseBehaviour.h"
#include "engine/core/Math.h"
#include "level/effects/FloatingScoreColorConfigures.h"

namespace Lumo
{

class WorldText;

/// The points of one ball: they spring up where it popped, float away and go back to the pool.
///
/// A number stands at its largest size that keeps it clear of the numbers standing beside it: it shrinks where it
/// stands, or else makes way by its own height, and never below a share of a ball that reads on the smallest screen.
/// It takes its place as it springs up, together with the numbers that are about to and those that the shot's balls
/// are still to show, the widest first, so that the biggest scores of a shot keep their size and the last find room.
class FloatingScore : public BaseBehaviour
{
public:
    /// How far it floats up as it fades.
    static constexpr float RISE = 1.5f;

    Ref<WorldText> textMesh;

    void Show(int score, const ScoreColor& color, int sortingOrder);

    /// Where the numbers may stand: the board's width of the screen, below the status bar.
    static Rect Stage();

private:
    enum class Phase
    {
        Idle,
        /// Shown, and not yet sprung up.
        Waiting,
        Standing,
        Leaving
    };
    struct Place
    {
        /// With the gap that it keeps around it.
        Rect footprint;
        float scale = 1;
        /// The largest that the numbers around it were let be.
        float largest = 1;
    };

    void SpringUp();
    /// Its place among the numbers that stand, and those waiting with it.
    Place FindPlace() const;
    /// Its size at its largest.
    Vec2 FullSize() const;
    /// That of another text in its lettering.
    Vec2 FullSizeOf(std::string_view text) const;

    Phase m_Phase = Phase::Idle;
    /// Where its ball was.
    Vec2 m_Anchor{0, 0};
    double m_ShownAt = 0;
    /// Where it stands at its largest, with the gap that it keeps.
    Rect m_Footprint;
    float m_Largest = 1;
};

} // namespace Lumo
