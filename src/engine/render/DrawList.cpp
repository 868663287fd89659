#include "engine/render/DrawList.h"

namespace Lumo
{
namespace
{

/// How many batches back a quad looks for one that it can join.
constexpr std::size_t LOOK_BACK = 12;
/// Up to this many quads, a batch is searched for a true overlap, not judged by its bounds.
constexpr std::size_t FEW_QUADS = 48;

Rect BoundsOf(const Quad& quad)
{
    Rect bounds{quad[0].position, quad[0].position};
    for (const Vertex& vertex : quad)
        bounds = bounds.Union({vertex.position, vertex.position});
    return bounds;
}

bool Touches(const DrawList::Batch& batch, const Rect& bounds)
{
    return batch.bounds.Overlaps(bounds) &&
           (batch.quads.size() > FEW_QUADS ||
            std::ranges::any_of(batch.quads, [&](const Quad& quad) { return BoundsOf(quad).Overlaps(bounds); }));
}

} // namespace

void DrawList::Add(const Quad& quad, const AtlasPage& page, const Rect& clip)
{
    const Rect bounds = BoundsOf(quad);
    if (!bounds.Overlaps(clip))
        return;
    Batch& batch = BatchFor(page, clip, bounds);
    batch.bounds = batch.bounds.Union(bounds);
    batch.quads.push_back(quad);
}

DrawList::Batch& DrawList::BatchFor(const AtlasPage& page, const Rect& clip, const Rect& bounds)
{
    // A quad may be drawn early, as long as it passes under nothing that it should cover. The earliest batch is the
    // best: it leaves the later ones for whatever will be laid on this quad.
    Batch* earliest = nullptr;
    for (std::size_t back = 1; back <= std::min(m_Used, LOOK_BACK); ++back)
    {
        Batch& batch = m_Batches[m_Used - back];
        if (batch.page == &page && batch.clip == clip)
            earliest = &batch;
        if (Touches(batch, bounds))
            break;
    }
    if (earliest)
        return *earliest;

    if (m_Used == m_Batches.size())
        m_Batches.emplace_back();
    Batch& batch = m_Batches[m_Used++];
    batch.page = &page;
    batch.clip = clip;
    batch.bounds = bounds;
    batch.quads.clear();
    return batch;
}

} // namespace Lumo
