#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Lumo
{

/// A picture of the screen. Colours are 0xRRGGBB, and points are pixels from the top left.
struct Snapshot
{
    /// Empty if the file cannot be read.
    static Snapshot FromPng(const std::string& path);

    std::uint32_t At(int x, int y) const { return pixels.at(std::size_t(y) * width + x); }

    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;
};

} // namespace Lumo
