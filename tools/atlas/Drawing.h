#pragma once

#include <array>
#include <string>
#include <vector>

namespace Lumo::AtlasTool
{

/// One picture to be, as an SVG document of its own.
struct Drawing
{
    std::string name;
    std::string svg;
    /// The canvas, in SVG pixels.
    float width = 0;
    float height = 0;
    float unit = 60;
    float resolution = 1;
    std::array<float, 4> slices{};
};

/// The picture of an SVG file, or those of a sheet. Throws, saying what is wrong.
std::vector<Drawing> ReadDrawings(const std::string& name, const std::string& svg);

} // namespace Lumo::AtlasTool
