#pragma once

#include "engine/core/Math.h"

#include <string>
#include <string_view>
#include <vector>

namespace Lumo
{

/// SVG pixels, and so interface units, to a world unit.
inline constexpr float PIXELS_PER_UNIT = 60;

struct AtlasEntry;

/// Nine-slice borders, in SVG pixels.
struct Slices
{
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    bool operator==(const Slices&) const = default;
};

/// A picture by name: "ui/coin" is `assets/art/ui/coin.svg`. As cheap as a pointer, and usable with no renderer.
/// One that does not exist is logged once, when it is first measured or drawn; it has no size and draws nothing.
/// Main thread only.
class Picture
{
public:
    /// No picture; an empty name gives the same.
    Picture() = default;
    Picture(std::string_view name);
    Picture(const char* name) : Picture(std::string_view(name)) {}
    Picture(const std::string& name) : Picture(std::string_view(name)) {}

    /// Every picture whose name starts so, in order of name.
    static std::vector<Picture> Under(std::string_view prefix);

    /// Whether it has a name.
    explicit operator bool() const { return m_Entry != nullptr; }
    bool operator==(const Picture&) const = default;

    const std::string& Name() const;
    /// Logs nothing.
    bool Exists() const;
    /// The canvas, in SVG pixels.
    Vec2 Size() const;
    /// SVG pixels to a world unit.
    float Unit() const;
    Vec2 WorldSize() const { return Size() / Unit(); }
    Slices GetSlices() const;
    bool IsSliced() const { return GetSlices() != Slices{}; }

    /// Where it lies in the atlas, if it exists; for the painter.
    const AtlasEntry* Entry() const;

private:
    AtlasEntry* m_Entry = nullptr;
};

} // namespace Lumo
