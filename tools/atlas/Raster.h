#pragma once

#include "Bitmap.h"
#include "Drawing.h"

#include <filesystem>

namespace Lumo::AtlasTool
{

/// A drawing's pixels, without their empty margins.
struct Raster
{
    /// Where the bitmap lies on the whole canvas, in pixels.
    struct Frame
    {
        int canvasWidth = 0;
        int canvasHeight = 0;
        Box ink;
    } frame;
    Bitmap bitmap;
};

/// Runs `rsvg-convert`, unless the cache has the result. The cache goes by content, so builds can share it.
/// Throws with what the rasteriser said.
Raster Rasterise(const Drawing& drawing, const std::filesystem::path& cache);

} // namespace Lumo::AtlasTool
