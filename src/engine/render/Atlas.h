#pragma once

#include "engine/core/Math.h"
#include "engine/render/Picture.h"

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Lumo
{

/// One texture's worth of pictures. Its pixels stay on disk until a renderer asks for them.
struct AtlasPage
{
    std::string resource;
    int width = 0;
    int height = 0;

    /// Hands over the rows a strip at a time, so that the page is never in memory twice. Bytes are R, G, B, A,
    /// premultiplied. What cannot be read is logged, and is transparent.
    void ReadPixels(const std::function<void(int firstRow, int rows, const std::uint8_t* pixels)>& take) const;
};

struct AtlasRegion
{
    const AtlasPage* page = nullptr;
    /// Texture coordinates of the bottom left and top right corners.
    Vec2 bottomLeft{0, 0};
    Vec2 topRight{0, 0};

    /// From texels, counted from the page's top left.
    static AtlasRegion Of(const AtlasPage& page, Vec2 corner, Vec2 size);
    /// A part of it, given in fractions from its bottom left.
    AtlasRegion Part(const Rect& part) const;
};

struct AtlasEntry
{
    std::string name;
    /// The whole canvas, in SVG pixels and in texels.
    Vec2 size{0, 0};
    Vec2 texels{0, 0};
    float unit = PIXELS_PER_UNIT;
    Slices slices;
    /// The part of the canvas that was kept, in fractions from its bottom left.
    Rect ink;
    /// That part at full size, then halved and halved again. None for a picture that does not exist.
    std::vector<AtlasRegion> levels;
    bool lookedUp = false;
    bool reported = false;
};

/// What the atlas tool has packed. Each top folder has an index, which is read when one of its pictures is first used.
namespace Atlas
{

/// The one entry of that name, which may not have been looked up yet. It lives for ever.
AtlasEntry& Intern(std::string_view name);
void LookUp(AtlasEntry& entry);
std::vector<std::string> NamesUnder(std::string_view prefix);
/// Every index is read again when one of its pictures is next used, as a new process would, so that a folder mounted
/// since then is seen. The entries and the pages read so far stay where they are, for whatever still points at them.
void ForgetAll();

} // namespace Atlas
} // namespace Lumo
