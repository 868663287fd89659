#pragma once

#include "engine/render/Drawable.h"
#include "engine/render/Picture.h"

#include <optional>

namespace Lumo
{

/// A picture, centred on its object.
class Sprite : public Drawable
{
public:
    explicit Sprite(Picture picture = {}, int order = 0) : m_Picture(picture) { SetOrder(order); }

    Picture GetPicture() const { return m_Picture; }
    void SetPicture(Picture picture) { m_Picture = picture; }

    /// In the object's own units: the picture's, unless one has been set.
    Vec2 Size() const;
    /// Stretches the picture; one with slices keeps its borders.
    void SetSize(std::optional<Vec2> size) { m_Size = size; }
    void SetFlip(bool x, bool y = false) { m_Flip = {x ? -1 : 1, y ? -1 : 1}; }
    void SetAdditive(bool additive) { m_Additive = additive; }

    Rect LocalBounds() const override { return Rect::FromCenter({0, 0}, Size()); }
    void Draw(Painter& painter) const override;

private:
    Picture m_Picture;
    std::optional<Vec2> m_Size;
    Vec2 m_Flip{1, 1};
    bool m_Additive = false;
};

} // namespace Lumo
