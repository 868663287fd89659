#pragma once

#include "engine/ui/Graphic.h"

#include <vector>

namespace Lumo
{

/// Pixels in rows from the top left.
struct Bitmap
{
    int width = 0;
    int height = 0;
    std::vector<Color> pixels;

    /// Transparent white outside.
    Color At(int x, int y) const;
};

/// A scene tool: shows a small bitmap laid over itself, once from the corner of each of two areas.
class CombineTextures : public Graphic
{
public:
    /// Siblings of one another.
    Ref<UiRect> area1;
    Ref<UiRect> area2;
    Bitmap standardTexture;

    /// Gives the object the size of both areas together, a unit to a pixel.
    void Combine();
    const Bitmap& Result() const { return m_Result; }

    void Draw(Painter& painter) const override;

private:
    Bitmap m_Result;
};

} // namespace Lumo
