#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Lumo::AtlasTool
{

struct Box
{
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

/// Pixels as bytes R, G, B, A, premultiplied, top row first.
class Bitmap
{
public:
    Bitmap() = default;
    Bitmap(int width, int height) : m_Width(width), m_Height(height), m_Pixels(std::size_t(width) * height) {}

    // These throw for bytes that are not what they expect.
    static Bitmap FromPng(std::string_view png);
    static Bitmap Decompress(std::string_view bytes, int width, int height);
    std::string Compress() const;

    int Width() const { return m_Width; }
    int Height() const { return m_Height; }

    /// Around all that is not transparent, with a margin as far as the bitmap reaches. Never empty.
    Box InkBox(int margin) const;
    Bitmap Cropped(const Box& box) const;
    Bitmap Reduced(int divisor) const;
    /// Copies the source to (x, y), and repeats its edge once all round, so that filtering never finds a neighbour.
    void PasteExtruded(const Bitmap& source, int x, int y);

private:
    struct Pixel
    {
        std::uint8_t r = 0, g = 0, b = 0, a = 0;
    };

    Pixel* Row(int y) { return &m_Pixels[std::size_t(y) * m_Width]; }
    const Pixel* Row(int y) const { return &m_Pixels[std::size_t(y) * m_Width]; }
    std::size_t ByteCount() const { return m_Pixels.size() * sizeof(Pixel); }

    int m_Width = 0;
    int m_Height = 0;
    std::vector<Pixel> m_Pixels;
};

} // namespace Lumo::AtlasTool
