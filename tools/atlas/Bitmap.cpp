/*
 * Turns PNG or zstd bytes into premultiplied pixels and does the pixel work for an atlas: finding
 * the drawn area, cutting it out, shrinking it and pasting it with its edge repeated.
 * Premultiplying happens once, on reading a PNG, and everything after relies on it. Compress and
 * Decompress carry only the raw pixels, so the caller must keep the width and height beside them.
 */
#include "Bitmap.h"

#include <stb_image.h>
#include <stb_image_resize.h>
#include <zstd.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <stdexcept>

namespace Lumo::AtlasTool
{

constexpr int CHANNELS = 4;

Bitmap Bitmap::FromPng(std::string_view png)
{
    int width = 0;
    int height = 0;
    const std::unique_ptr<stbi_uc, void (*)(void*)> pixels(
        stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(png.data()), int(png.size()), &width, &height, nullptr,
                              CHANNELS),
        stbi_image_free);
    if (!pixels)
        throw std::runtime_error("the rasteriser gave no PNG");

    Bitmap bitmap(width, height);
    std::memcpy(bitmap.m_Pixels.data(), pixels.get(), bitmap.ByteCount());
    // Adding 127 before dividing rounds to the nearest value: 200 at alpha 127 is 99.6 and becomes
    // 100.
    for (Pixel& pixel : bitmap.m_Pixels)
        for (std::uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b})
            *channel = std::uint8_t((*channel * pixel.a + 127) / 255);
    return bitmap;
}

Bitmap Bitmap::Decompress(std::string_view bytes, int width, int height)
{
    Bitmap bitmap(width, height);
    // One comparison covers both failures: zstd returns its errors as huge sizes, and a stream of
    // another length gives another count.
    if (ZSTD_decompress(bitmap.m_Pixels.data(), bitmap.ByteCount(), bytes.data(), bytes.size()) != bitmap.ByteCount())
        throw std::runtime_error("damaged pixels");
    return bitmap;
}

std::string Bitmap::Compress() const
{
    constexpr int FASTEST = 1;
    // The bound is room enough for the worst case; the string is then cut to what was used.
    std::string bytes(ZSTD_compressBound(ByteCount()), '\0');
    bytes.resize(ZSTD_compress(bytes.data(), bytes.size(), m_Pixels.data(), ByteCount(), FASTEST));
    return bytes;
}

Box Bitmap::InkBox(int margin) const
{
    // Right and bottom lie one past the last inked pixel. Ink in columns 3 to 5 of a bitmap 6 wide
    // gives 3 and 6; a margin of 1 makes that 2 and 6, so the width is 4.
    int left = m_Width;
    int top = m_Height;
    int right = 0;
    int bottom = 0;
    for (int y = 0; y < m_Height; ++y)
        for (int x = 0; x < m_Width; ++x)
            if (Row(y)[x].a > 0)
            {
                left = std::min(left, x);
                top = std::min(top, y);
                right = std::max(right, x + 1);
                bottom = y + 1;
            }
    // Any ink sets right to at least 1, so 0 means that there was none.
    if (right == 0)
        return {0, 0, 1, 1};

    left = std::max(left - margin, 0);
    top = std::max(top - margin, 0);
    return {left, top, std::min(right + margin, m_Width) - left, std::min(bottom + margin, m_Height) - top};
}

Bitmap Bitmap::Cropped(const Box& box) const
{
    // The box must lie within the bitmap, as the rows are copied without a check.
    Bitmap cropped(box.width, box.height);
    for (int y = 0; y < box.height; ++y)
        std::copy_n(Row(box.y + y) + box.x, box.width, cropped.Row(y));
    return cropped;
}

Bitmap Bitmap::Reduced(int divisor) const
{
    // Rounds up so that no edge is lost: 5 pixels by 2 become 3.
    Bitmap reduced((m_Width + divisor - 1) / divisor, (m_Height + divisor - 1) / divisor);
    // With premultiplied colours alpha can be averaged like any other channel, so no alpha channel
    // is named.
    stbir_resize_uint8_generic(&Row(0)->r, m_Width, m_Height, 0, &reduced.Row(0)->r, reduced.m_Width, reduced.m_Height,
                               0, CHANNELS, STBIR_ALPHA_CHANNEL_NONE, 0, STBIR_EDGE_CLAMP, STBIR_FILTER_BOX,
                               STBIR_COLORSPACE_LINEAR, nullptr);
    return reduced;
}

void Bitmap::PasteExtruded(const Bitmap& source, int x, int y)
{
    // Rows -1 and m_Height repeat the first and last row, corners included. The target needs a
    // free pixel on every side of the pasted area, and the source at least one pixel.
    for (int row = -1; row <= source.m_Height; ++row)
    {
        const Pixel* from = source.Row(std::clamp(row, 0, source.m_Height - 1));
        Pixel* to = Row(y + row) + x;
        std::copy_n(from, source.m_Width, to);
        to[-1] = from[0];
        to[source.m_Width] = from[source.m_Width - 1];
    }
}

} // namespace Lumo::AtlasTool
