/*
 * Reads the indexes of packed pictures on demand, one top folder at a time, and unpacks a page's
 * pixels when asked. A look-up takes the folder from the picture's name, reads that folder's index
 * once, and fills the shared entries in place, so a pointer taken earlier sees the result. Regions
 * point into the page lists, which therefore outlive a forgetting of the indexes.
 */
#include "engine/render/Atlas.h"

#include "engine/core/Log.h"
#include "engine/resources/Json.h"
#include "engine/resources/Resources.h"

#include <zstd.h>

#include <map>
#include <memory>

namespace Lumo
{
namespace
{

struct Library
{
    std::map<std::string, AtlasEntry, std::less<>> entries;
    // A folder without an index has a place here too, so it is searched for only once.
    std::map<std::string, std::vector<AtlasPage>, std::less<>> groups;
    /// The pages of groups that have been forgotten.
    std::vector<std::vector<AtlasPage>> forgotten;
};

Library& TheLibrary()
{
    static Library library;
    return library;
}

Vec2 SizeOf(const Json& box)
{
    return {box[2].Float(), box[3].Float()};
}

void ReadEntry(const Json& json, const AtlasPage& page)
{
    AtlasEntry& entry = Atlas::Intern(json["name"].Text());
    entry.size = json["size"].Point();
    entry.texels = json["canvas"].Point();
    entry.unit = json["unit"].Float(PIXELS_PER_UNIT);
    const Json slices = json["slices"];
    entry.slices = {slices[0].Float(), slices[1].Float(), slices[2].Float(), slices[3].Float()};

    const Vec2 topLeft = json["ink"].Point() / entry.texels;
    const Vec2 bottomRight = topLeft + SizeOf(json["ink"]) / entry.texels;
    // The index counts from the top, the entry from the bottom. On a canvas of 200 by 100, ink at
    // 20, 10 sized 100 by 50 spans 0.1 to 0.6 across and 0.4 to 0.9 up.
    entry.ink = {{topLeft.x, 1 - bottomRight.y}, {bottomRight.x, 1 - topLeft.y}};
    for (const Json& level : json["levels"].Items())
        entry.levels.push_back(AtlasRegion::Of(page, level.Point(), SizeOf(level)));
}

void ReadGroupOf(std::string_view name)
{
    const std::string group(name.substr(0, name.find('/')));
    const auto [place, isNew] = TheLibrary().groups.try_emplace(group);
    const std::string indexName = fmt::format("Atlas/{}/index", group);
    if (!isNew || !Resources::Locate(indexName))
        return;

    const Json index = Json::Load(indexName);
    std::vector<AtlasPage>& pages = place->second;
    for (const Json& size : index["pages"].Items())
        pages.push_back({fmt::format("Atlas/{}/{}", group, pages.size()), size[0].Int(), size[1].Int()});
    // All pages are listed first, since regions keep their addresses and a growing list would move
    // them. A picture without a page gets -1, which turns into a huge index and is skipped.
    for (const Json& picture : index["pictures"].Items())
        if (const auto page = std::size_t(picture["page"].Int(-1)); page < pages.size())
            ReadEntry(picture, pages[page]);
}

} // namespace

void AtlasPage::ReadPixels(const std::function<void(int, int, const std::uint8_t*)>& take) const
{
    constexpr int STRIP_ROWS = 64;
    const std::string bytes = Resources::ReadText(resource, ".page").value_or("");
    const std::unique_ptr<ZSTD_DCtx, decltype(&ZSTD_freeDCtx)> stream(ZSTD_createDCtx(), ZSTD_freeDCtx);
    ZSTD_inBuffer input{bytes.data(), bytes.size(), 0};

    std::vector<std::uint8_t> strip;
    bool broken = false;
    for (int row = 0; row < height; row += STRIP_ROWS)
    {
        const int rows = std::min(STRIP_ROWS, height - row);
        strip.resize(std::size_t(width) * rows * 4);
        ZSTD_outBuffer output{strip.data(), strip.size(), 0};
        broken =
            broken || ZSTD_isError(ZSTD_decompressStream(stream.get(), &output, &input)) || output.pos < output.size;
        // Once a strip comes up short, that one and the rest are handed over blank, so the
        // receiver still gets every row. A missing file ends up here at the first strip.
        if (broken)
            std::ranges::fill(strip, 0);
        take(row, rows, strip.data());
    }
    if (broken)
        Log::Error("The atlas page \"{}\" is missing or broken", resource);
}

AtlasRegion AtlasRegion::Of(const AtlasPage& page, Vec2 corner, Vec2 size)
{
    const Vec2 whole(page.width, page.height);
    return {&page, Vec2{corner.x, corner.y + size.y} / whole, Vec2{corner.x + size.x, corner.y} / whole};
}

AtlasRegion AtlasRegion::Part(const Rect& part) const
{
    const Vec2 span = topRight - bottomLeft;
    return {page, bottomLeft + span * part.min, bottomLeft + span * part.max};
}

AtlasEntry& Atlas::Intern(std::string_view name)
{
    auto& entries = TheLibrary().entries;
    const auto known = entries.find(name);
    return known != entries.end() ? known->second : entries.emplace(name, AtlasEntry{std::string(name)}).first->second;
}

void Atlas::LookUp(AtlasEntry& entry)
{
    ReadGroupOf(entry.name);
    entry.lookedUp = true;
}

std::vector<std::string> Atlas::NamesUnder(std::string_view prefix)
{
    // Only the part before the first slash picks the index, so the prefix must hold the whole
    // folder name.
    ReadGroupOf(prefix);
    std::vector<std::string> names;
    for (const auto& [name, entry] : TheLibrary().entries)
        if (name.starts_with(prefix) && !entry.levels.empty())
            names.push_back(name);
    return names;
}

void Atlas::ForgetAll()
{
    Library& library = TheLibrary();
    // Moving a list hands on its storage, so the addresses of its pages still hold.
    for (auto& [group, pages] : library.groups)
        library.forgotten.push_back(std::move(pages));
    library.groups.clear();
    // Emptied in place; otherwise reading an index again would add its levels to the old ones.
    for (auto& [name, entry] : library.entries)
        entry = AtlasEntry{name};
}

} // namespace Lumo
