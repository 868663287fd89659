#pragma once

#include "Drawing.h"
#include "Raster.h"

#include <filesystem>
#include <span>
#include <vector>

namespace Lumo::AtlasTool
{

/// Raised when the same pictures would be packed differently, so that old pages are made again.
constexpr int PACKING_VERSION = 3;

/// A picture, ready to be packed.
struct Item
{
    Drawing drawing;
    Raster::Frame frame;
    /// At full size, then at a half and a quarter. A large picture has only the first, and a page to itself.
    std::vector<Bitmap> levels;

    void SetRaster(Raster raster);
};

/// The pictures of one file, which are kept on one page where they fit, since they tend to be drawn together.
using Family = std::vector<Item>;

/// Writes the pages and their `index.json` into the folder.
void Pack(std::span<const Family> families, const std::filesystem::path& folder);

} // namespace Lumo::AtlasTool
