#pragma once

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

#include <optional>

namespace Lumo
{

class Painter;

enum class SortingLayer
{
    Default,
    UI
};

/// What an object hands down to everything that is drawn on and below it.
struct DrawState
{
    float alpha = 1;
    /// In world space.
    std::optional<Rect> clip;
    /// The group in whose place all of this is drawn.
    const Drawable* group = nullptr;

    /// Narrows the clip.
    void ClipTo(const Rect& worldRect);
};

/// A component that is seen while it is live.
///
/// Things are drawn by sorting layer, then order, then depth (far first), then in hierarchy order. Below a `DrawGroup`
/// they are drawn in the group's place, in hierarchy order alone.
class Drawable : public Component
{
public:
    SortingLayer GetSortingLayer() const { return m_Layer; }
    int Order() const { return m_Order; }
    void SetOrder(int order) { m_Order = order; }
    void SetSorting(SortingLayer layer, int order)
    {
        m_Layer = layer;
        m_Order = order;
    }
    /// Keeps to its own layer and order even below a group.
    void SetSortsApart(bool apart) { m_SortsApart = apart; }
    bool SortsApart() const { return m_SortsApart; }

    /// Multiplies all that it draws.
    Color GetColor() const { return m_Color; }
    void SetColor(Color color) { m_Color = color; }
    float Alpha() const { return m_Color.a; }
    void SetAlpha(float alpha) { m_Color.a = alpha; }

    /// Below a `DrawGroup`, where an object's own units are interface units.
    bool IsInInterface() const;
    /// What it covers, in its object's own space. Drawing does not rely on it.
    virtual Rect LocalBounds() const { return {}; }
    Rect WorldBounds() const;

    /// Called before anything on or below its object is drawn: a place to fade, clip or group the subtree.
    virtual void HandDown(DrawState&) const {}
    /// The painter is set to the object's own space and to this drawable's colour.
    virtual void Draw(Painter&) const {}

    const Drawable* AsDrawable() const final { return this; }

private:
    Color m_Color;
    SortingLayer m_Layer = SortingLayer::Default;
    int m_Order = 0;
    bool m_SortsApart = false;
};

/// The base of a canvas: its subtree is one sorted item, measured in interface units. A sprite or a skeleton in it
/// takes one unit for each SVG pixel, an effect `PIXELS_PER_UNIT` for each of its own; so at scale 1 they look as they
/// do in the world. A group inside a group is sorted on its own.
class DrawGroup : public Drawable
{
public:
    void HandDown(DrawState& state) const override { state.group = this; }
};

} // namespace Lumo
