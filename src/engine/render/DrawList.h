#pragma once

#include "engine/core/Math.h"

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace Lumo
{

struct AtlasPage;

struct Vertex
{
    /// Pixels from the top left.
    Vec2 position;
    /// Premultiplied; an alpha of 0 adds the colour to what is behind.
    std::array<std::uint8_t, 4> color;
    Vec2 uv;
};

/// Corners in order round the edge.
using Quad = std::array<Vertex, 4>;

/// One frame's quads, gathered into as few draw calls as their order allows. It needs no renderer.
class DrawList
{
public:
    /// One draw call.
    struct Batch
    {
        const AtlasPage* page = nullptr;
        Rect clip;
        Rect bounds;
        std::vector<Quad> quads;
    };

    /// Keeps the memory for the next frame.
    void Clear() { m_Used = 0; }
    /// A quad outside the clip is dropped.
    void Add(const Quad& quad, const AtlasPage& page, const Rect& clip);
    std::span<const Batch> Batches() const { return {m_Batches.data(), m_Used}; }

private:
    Batch& BatchFor(const AtlasPage& page, const Rect& clip, const Rect& bounds);

    std::vector<Batch> m_Batches;
    std::size_t m_Used = 0;
};

} // namespace Lumo
