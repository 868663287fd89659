#pragma once

#include "engine/render/Drawable.h"

namespace Lumo
{

/// A branch of the interface, drawn in hierarchy order at one sorting layer and order; it starts on the "UI" layer.
///
/// The outermost canvas lies over the main camera's view, whichever camera that is, so its elements have world
/// positions. One inside another is only sorted on its own.
class Canvas : public DrawGroup
{
public:
    /// Which side of the screen is as long as that of the reference size.
    enum class Match
    {
        /// Whichever leaves the canvas no smaller than the reference.
        Expand,
        Width,
        Height
    };

    static inline const Vec2 REFERENCE_SIZE{1080, 1920};
    /// The size of a canvas that expands, on this screen.
    static Vec2 ExpandedSize();
    /// The units by which a canvas that expands is taller than the reference: above 0 on a screen narrower than it.
    static float ExtraHeight();

    explicit Canvas(int order = 0) { SetSorting(SortingLayer::UI, order); }

    void SetMatch(Match match);
    /// Takes the screen's size and the camera's place. Every canvas does so before touches and before drawing; call it
    /// to read world positions in the frame in which the camera has changed.
    void Fit();
    static void FitAll();

    void OnCreate() override;

private:
    Match m_Match = Match::Expand;
};

} // namespace Lumo
