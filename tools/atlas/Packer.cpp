/*
 * Turns the drawings' bitmaps into atlas pages and an index that tells where each one went.
 * Item::SetRaster has to run first, because pagination skips items without levels. Pack sorts
 * pointers to the items into pages, then arranges, pastes and stores one page after another, while
 * a single JSON object collects the entries and numbers the pages. As the pages hold pointers, the
 * families must stay where they are until Pack returns.
 */
#include "Packer.h"

#include "Files.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <stb_rect_pack.h>

#include <algorithm>
#include <optional>

namespace Lumo::AtlasTool
{
namespace
{

constexpr int PAGE_SIDE = 2048;
constexpr int LARGE_AREA = 500'000;
constexpr int LARGE_SIDE = 1500;
// Room on both sides of a level, so a 100x50 bitmap takes a place of 102x52 and is pasted one
// texel in from its corner.
constexpr int BORDER = 1;
/// A file with more texels than this shares no page, so that it takes memory only while it is shown.
constexpr int HEAVY_AREA = 400'000;
constexpr int WIDTH_STEP = 64;

using Items = std::vector<const Item*>;

bool IsLarge(const Bitmap& bitmap)
{
    // Either limit is enough: 800x700 is large by its 560,000 texels, and 1600x100 by its longer
    // side, though it has just 160,000.
    return bitmap.Width() * bitmap.Height() > LARGE_AREA || std::max(bitmap.Width(), bitmap.Height()) > LARGE_SIDE;
}

/// A place for each level of each item, in their order, if they all fit.
std::optional<std::vector<stbrp_rect>> Arrange(const Items& items, int width = PAGE_SIDE, int height = PAGE_SIDE)
{
    std::vector<stbrp_rect> places;
    for (const Item* item : items)
        for (const Bitmap& level : item->levels)
            places.push_back(
                {.w = stbrp_coord(level.Width() + 2 * BORDER), .h = stbrp_coord(level.Height() + 2 * BORDER)});

    // With as many nodes as the target is wide, the packer can use any column and need not round
    // widths up.
    std::vector<stbrp_node> nodes(width);
    stbrp_context context;
    stbrp_init_target(&context, width, height, nodes.data(), width);
    if (!stbrp_pack_rects(&context, places.data(), int(places.size())))
        return std::nullopt;
    // The packer fills in x and y and keeps the order of the rectangles, which WritePage relies on
    // to match places with levels.
    return places;
}

std::pair<int, int> Extent(const std::vector<stbrp_rect>& places)
{
    int width = 0;
    int height = 0;
    for (const stbrp_rect& place : places)
    {
        width = std::max(width, place.x + place.w);
        height = std::max(height, place.y + place.h);
    }
    return {width, height};
}

/// At whichever width wastes least.
std::vector<stbrp_rect> ArrangeTightly(const Items& items)
{
    const auto area = [](const std::vector<stbrp_rect>& places) {
        const auto [width, height] = Extent(places);
        return width * height;
    };
    // A large picture has no upper limit on its side, so a lone item may use 4096 texels each way.
    // A group of several has already passed Arrange at 2048, so value() holds for it; a lone item
    // that does not fit even here makes value() throw.
    const int side = items.size() == 1 ? 2 * PAGE_SIDE : PAGE_SIDE;
    std::vector<stbrp_rect> best = Arrange(items, side, side).value();
    // The height stays at its limit while the width shrinks by 64 at a time. A tie keeps the wider
    // arrangement, since only a smaller area replaces the best.
    for (int width = side - WIDTH_STEP; width > 0; width -= WIDTH_STEP)
        if (auto places = Arrange(items, width, side); places && area(*places) < area(best))
            best = std::move(*places);
    return best;
}

bool IsHeavy(const Items& items)
{
    // The reduced copies count too: 600x600 gives 360,000 + 90,000 + 22,500 = 472,500 texels,
    // which is heavy although the full size alone is not.
    int area = 0;
    for (const Item* item : items)
        for (const Bitmap& level : item->levels)
            area += level.Width() * level.Height();
    return area > HEAVY_AREA;
}

/// Puts the items on the first page that takes them all, or on a new one. False if not even that does.
bool Place(const Items& items, std::vector<Items>& pages)
{
    for (Items& page : pages)
    {
        // The whole page is arranged afresh with the newcomers, on a copy, so a failed try leaves
        // the page as it was. Only the membership is kept; the final places come from
        // ArrangeTightly.
        Items together = page;
        together.insert(together.end(), items.begin(), items.end());
        if (Arrange(together))
        {
            page = std::move(together);
            return true;
        }
    }
    if (!Arrange(items))
        return false;
    pages.push_back(items);
    return true;
}

std::vector<Items> Paginate(std::span<const Family> families)
{
    std::vector<Items> pages;
    std::vector<Items> apart;
    for (const Family& family : families)
    {
        Items small;
        for (const Item& item : family)
        {
            // One level marks a large picture, which goes on its own page. No levels means that no
            // raster was set, and such an item is left out.
            if (item.levels.size() == 1)
                apart.push_back({&item});
            else if (!item.levels.empty())
                small.push_back(&item);
        }
        // A heavy family that cannot fit on one page goes on to Place, which fails as well, and
        // its items are then spread singly over the first pages with room.
        if (IsHeavy(small) && Arrange(small))
            apart.push_back(small);
        else if (!small.empty() && !Place(small, pages))
            for (const Item* item : small)
                Place({item}, pages);
    }
    pages.insert(pages.end(), apart.begin(), apart.end());
    return pages;
}

nlohmann::json Describe(const Item& item, std::size_t page)
{
    const auto& [canvasWidth, canvasHeight, ink] = item.frame;
    return {{"name", item.drawing.name},
            {"size", {item.drawing.width, item.drawing.height}},
            {"unit", item.drawing.unit},
            {"slices", item.drawing.slices},
            {"canvas", {canvasWidth, canvasHeight}},
            {"ink", {ink.x, ink.y, ink.width, ink.height}},
            {"page", page}};
}

void WritePage(const Items& items, const std::filesystem::path& folder, nlohmann::json& index)
{
    const auto places = ArrangeTightly(items);
    const auto [width, height] = Extent(places);

    // An absent "pages" is created as null, whose size is 0, so the first page is number 0. It
    // becomes an array at the first push_back.
    const std::size_t number = index["pages"].size();
    Bitmap page(width, height);
    // Moves on once per level, in the same nested order in which Arrange made the places.
    auto place = places.begin();
    for (const Item* item : items)
    {
        nlohmann::json entry = Describe(*item, number);
        for (const Bitmap& level : item->levels)
        {
            page.PasteExtruded(level, place->x + BORDER, place->y + BORDER);
            entry["levels"].push_back({place->x + BORDER, place->y + BORDER, level.Width(), level.Height()});
            ++place;
        }
        index["pictures"].push_back(std::move(entry));
    }
    index["pages"].push_back({width, height});
    Store(folder / fmt::format("{}.page", number), page.Compress());
}

} // namespace

// To be called once per item: it appends, and both copies are reduced from levels[0], not one from
// the other.
void Item::SetRaster(Raster raster)
{
    frame = raster.frame;
    levels.push_back(std::move(raster.bitmap));
    if (!IsLarge(levels[0]))
        for (const int divisor : {2, 4})
            levels.push_back(levels[0].Reduced(divisor));
}

void Pack(std::span<const Family> families, const std::filesystem::path& folder)
{
    nlohmann::json index = nlohmann::json::object();
    for (const Items& page : Paginate(families))
        WritePage(page, folder, index);
    // Written after the pages it refers to.
    Store(folder / "index.json", index.dump());
}

} // namespace Lumo::AtlasTool
