#include "board/Backdrop.h"

#include "board/rules/BoardGeometry.h"
#include "engine/render/Sprite.h"

namespace Lumo
{
namespace
{

/// The share of the land's picture that lies below the meadow's edge.
constexpr float MEADOW_SHARE = 0.58f;
constexpr float MEADOW_EDGE_ABOVE_CANNON = 1.2f;

/// A picture's least width over the screen's.
float Overscan(float aspectRatio)
{
    return aspectRatio < 0.5f ? 1.3f : aspectRatio > 0.75f ? 1.0f : 1.1f;
}

/// The smallest scale at which a picture covers the area.
float ScaleToCover(Vec2 area, const Sprite& sprite)
{
    const Vec2 size = sprite.Size();
    return size.x > 0 && size.y > 0 ? std::max(area.x / size.x, area.y / size.y) : 1;
}

} // namespace

void Backdrop::Fit(const BoardGeometry& geometry)
{
    const float width = geometry.ScreenWidthInUnit() * Overscan(geometry.AspectRatio());
    sky->Owner().SetLocalScale(ScaleToCover({width, geometry.ScreenHeightInUnit()}, *sky));

    const float edge = geometry.GetCannonPositionY() + MEADOW_EDGE_ABOVE_CANNON;
    const float scale = ScaleToCover({width, (edge + geometry.OrthographicSize()) / MEADOW_SHARE}, *land);
    land->Owner().SetLocalScale(scale);
    land->Owner().SetPosition({0, edge - (MEADOW_SHARE - 0.5f) * land->Size().y * scale});
}

} // namespace Lumo
