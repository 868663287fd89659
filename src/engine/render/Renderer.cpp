/*
 * Paints the scenes into a draw list and submits its batches to SDL, one clip and one texture to
 * each. Textures are made when a batch first needs their page and dropped once the current list no
 * longer uses it, after a scene change or when over budget. The glyph page differs from the
 * others: its pixels come from the font, and changed rows are sent again as glyphs are added. Draw
 * must come before SavePng, and Present after both.
 */
#include "engine/render/Renderer.h"

#include "engine/core/Log.h"
#include "engine/render/Atlas.h"
#include "engine/render/Font.h"
#include "engine/render/ScenePainter.h"
#include "engine/scene/Scenes.h"

#include <SDL.h>
#include <SDL_image.h>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <stdexcept>
#include <utility>

namespace Lumo
{
namespace
{

// Submit hands the quads to SDL by casting the pointer, so both vertex types must be laid out
// alike.
static_assert(sizeof(Vertex) == sizeof(SDL_Vertex) && offsetof(Vertex, uv) == offsetof(SDL_Vertex, tex_coord));

constexpr int BYTES_PER_PIXEL = 4;
/// Above this, pages that are not on the screen are dropped without waiting for the next scene.
constexpr std::size_t TEXTURE_BUDGET_BYTES = 96 << 20;

SDL_BlendMode PremultipliedBlend()
{
    // Source plus target times one minus the source's alpha. The vertex colours and glyph texels
    // are premultiplied to match, and an alpha of 0 makes the same mode additive.
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                      SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

/// A software rasteriser keeps its textures on the heap. Left alone, the allocator takes to carving such large blocks
/// out of its arena, where the dropped ones leave holes that the system never gets back.
void KeepLargeBlocksApart()
{
#ifdef __GLIBC__
    constexpr int LARGE_BYTES = 512 << 10;
    // Setting the threshold also stops glibc from raising it by itself as large blocks are freed.
    mallopt(M_MMAP_THRESHOLD, LARGE_BYTES);
#endif
}

// Told by address, so the font's page must stay the same object.
bool IsGlyphPage(const AtlasPage& page)
{
    return &page == &Font::Shared().Page();
}

} // namespace

Renderer::Renderer(SDL_Window& window) : m_Device(SDL_CreateRenderer(&window, -1, 0))
{
    if (!m_Device)
        throw std::runtime_error(fmt::format("Cannot draw: {}", SDL_GetError()));
    KeepLargeBlocksApart();
    // The flag is only ever raised here, so a load of another mode in the same frame does not undo
    // a single one. DropUnusedPages lowers it.
    Scenes::OnLoaded().Subscribe(
        *this, [this](const std::string&, LoadMode mode) { m_SceneChanged |= mode == LoadMode::Single; });
}

Renderer::~Renderer()
{
    // This also frees the textures that belong to the device.
    SDL_DestroyRenderer(m_Device);
}

Vec2 Renderer::OutputSize() const
{
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(m_Device, &width, &height);
    return {width, height};
}

void Renderer::Draw()
{
    // The list has to be painted first, since DropUnusedPages keeps just the pages in it. Dropping
    // before submitting frees memory before new textures ask for it.
    const Color background = ScenePainter::Paint(m_List) * 255;
    DropUnusedPages();

    SDL_SetRenderDrawColor(m_Device, Uint8(background.r), Uint8(background.g), Uint8(background.b), SDL_ALPHA_OPAQUE);
    SDL_RenderClear(m_Device);
    for (const DrawList::Batch& batch : m_List.Batches())
        Submit(batch);
    SDL_RenderSetClipRect(m_Device, nullptr);
}

void Renderer::Present()
{
    SDL_RenderPresent(m_Device);
}

void Renderer::SavePng(const std::string& path) const
{
    const Vec2 size = OutputSize();
    const std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> image(
        SDL_CreateRGBSurfaceWithFormat(0, int(size.x), int(size.y), 0, SDL_PIXELFORMAT_RGB24), SDL_FreeSurface);
    if (!image || SDL_RenderReadPixels(m_Device, nullptr, SDL_PIXELFORMAT_RGB24, image->pixels, image->pitch) != 0 ||
        IMG_SavePNG(image.get(), path.c_str()) != 0)
        throw std::runtime_error(fmt::format("Cannot write {}: {}", path, SDL_GetError()));
}

/// None if the device refuses it.
SDL_Texture* Renderer::TextureOf(const AtlasPage& page)
{
    // A refused texture stays in the map as null, so it is not tried and logged again each frame.
    // Once its page is dropped as unused, a later use tries again.
    const auto [place, isNew] = m_Textures.try_emplace(&page);
    SDL_Texture*& texture = place->second;
    if (isNew)
    {
        texture =
            SDL_CreateTexture(m_Device, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, page.width, page.height);
        if (!texture)
        {
            Log::Error("No texture for \"{}\": {}", page.resource, SDL_GetError());
            return nullptr;
        }
        SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
        // SDL's last resort, its software renderer, knows only straight alpha: edges are darker there.
        if (SDL_SetTextureBlendMode(texture, PremultipliedBlend()) != 0)
            SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        if (!IsGlyphPage(page))
            page.ReadPixels([&](int firstRow, int rows, const std::uint8_t* pixels) {
                const SDL_Rect strip{0, firstRow, page.width, rows};
                SDL_UpdateTexture(texture, &strip, pixels, page.width * BYTES_PER_PIXEL);
            });
    }
    // Done for each batch that uses the page, as glyphs may have been added since the last upload.
    // A new texture holds none yet and needs every row in use.
    if (texture && IsGlyphPage(page))
        UploadGlyphs(*texture, isNew);
    return texture;
}

void Renderer::UploadGlyphs(SDL_Texture& texture, bool all)
{
    const auto [first, coverage] = Font::Shared().TakeChangedRows(all);
    if (coverage.empty())
        return;
    std::vector<std::uint32_t> white(coverage.size());
    // Copies the coverage into all four bytes, which is premultiplied white: 0x80 becomes
    // 0x80808080. With equal bytes, the machine's byte order does not matter.
    std::ranges::transform(coverage, white.begin(), [](std::uint8_t alpha) { return alpha * 0x01010101u; });
    const int width = Font::Shared().Page().width;
    const SDL_Rect rows{0, first, width, int(coverage.size()) / width};
    SDL_UpdateTexture(&texture, &rows, white.data(), width * BYTES_PER_PIXEL);
}

void Renderer::Submit(const DrawList::Batch& batch)
{
    const auto round = [](float value) { return int(std::lround(value)); };
    const auto& [low, high] = batch.clip;
    // The edges are rounded, not the size, so clips that share an edge also meet on the screen.
    // From 10.4 to 20.6 gives 10 to 21, a width of 11, where rounding the size would give 10.
    const SDL_Rect clip{round(low.x), round(low.y), round(high.x) - round(low.x), round(high.y) - round(low.y)};
    SDL_Texture* texture = TextureOf(*batch.page);
    if (!texture || SDL_RectEmpty(&clip))
        return;

    const int quads = int(batch.quads.size());
    // Indices are the same for every batch, so they are kept and only extended. With 24 of them,
    // four quads are covered, and a batch of six adds quads 4 and 5. Quad 1 is 4 5 6 and 4 6 7.
    for (int quad = int(m_Indices.size()) / 6; quad < quads; ++quad)
        for (const int corner : {0, 1, 2, 0, 2, 3})
            m_Indices.push_back(quad * 4 + corner);

    SDL_RenderSetClipRect(m_Device, &clip);
    SDL_RenderGeometry(m_Device, texture, reinterpret_cast<const SDL_Vertex*>(batch.quads.data()), quads * 4,
                       m_Indices.data(), quads * 6);
}

void Renderer::DropUnusedPages()
{
    std::size_t bytes = 0;
    for (const auto& [page, texture] : m_Textures)
        bytes += std::size_t(page->width) * page->height * BYTES_PER_PIXEL;
    // The exchange stands first so that the flag is lowered whatever the size. A page of 2048 by
    // 2048 counts as 16 MiB, so six such pages just fit the budget.
    if (!std::exchange(m_SceneChanged, false) && bytes <= TEXTURE_BUDGET_BYTES)
        return;

    std::erase_if(m_Textures, [this](const auto& entry) {
        const auto batches = m_List.Batches();
        const bool unused = std::ranges::find(batches, entry.first, &DrawList::Batch::page) == batches.end();
        if (unused && entry.second)
            SDL_DestroyTexture(entry.second);
        return unused;
    });
}

} // namespace Lumo
