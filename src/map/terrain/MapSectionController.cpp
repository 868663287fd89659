/*
 * Repeats a few sections upwards without end: block n shows section n modulo their number, at n
 * times the section height. Configure lists the level positions by the same rule, so nodes and
 * pictures agree, and level 1 is at index 0. Sections are moved only when the camera's centre
 * enters another block.
 */
#include "map/terrain/MapSectionController.h"

#include "core/Logger.h"
#include "engine/render/Camera.h"
#include "engine/scene/Object.h"

namespace Lumo::Map
{

void MapSection::Appear()
{
    decorContainer->SetActive(true);
}
void MapSection::Disappear()
{
    decorContainer->SetActive(false);
}

void MapSectionController::Configure(int levelCount)
{
    ConfigureLevelPositions(levelCount);
}

void MapSectionController::ConfigureLevelPositions(int total)
{
    m_LevelPositions.clear();
    for (std::size_t block = 0; !sections.empty() && std::ssize(m_LevelPositions) < total; ++block)
    {
        const MapSection& section = *sections[block % sections.size()];
        // Also ends the loop, which sections without levels could keep running for ever. Positions
        // listed so far stay.
        if (section.localLevels.empty())
            return Logger::e("Map section {} has not arrange the level node!", section.Owner().Name());
        for (const Vec2& anchor : section.localLevels)
            m_LevelPositions.push_back(anchor + Vec2{0, float(block) * SECTION_HEIGHT});
    }
}

Vec2 MapSectionController::GetLevelNodePosition(int levelId) const
{
    const int count = int(m_LevelPositions.size());
    if (count == 0)
    {
        Logger::e("Level positions is not valid!");
        return {0, 0};
    }
    if (levelId < 1 || levelId > count)
        Logger::e("Level Id {} is out of range!", levelId);
    return m_LevelPositions[std::clamp(levelId, 1, count) - 1];
}

int MapSectionController::GetLevelAtHeight(float y) const
{
    // A binary search, so heights must not fall from one level to the next. For heights 2, 10 and
    // 18, a y of 5 gives level 2 and a y of 20 gives 3; an empty list gives 0.
    const auto above = std::ranges::lower_bound(m_LevelPositions, y, {}, [](Vec2 position) { return position.y; });
    return std::min(int(above - m_LevelPositions.begin()) + 1, int(m_LevelPositions.size()));
}

void MapSectionController::OnLateUpdate()
{
    // A centre at 70 is in block 2. As m_Block starts at -1, the first frame always places the
    // sections.
    const int block = int(std::max(Camera::MainView().Center().y, 0.f) / SECTION_HEIGHT);
    if (std::exchange(m_Block, block) != block)
        UpdateSections(block);
}

void MapSectionController::UpdateSections(int block)
{
    // A section reaches half its height below its block, so the camera sees at most its own block's and the next.
    constexpr int SEEN_AT_ONCE = 2;
    const int count = int(sections.size());
    for (int i = 0; i < count; ++i)
    {
        // With three sections, block 4 puts sections 1, 2 and 0 at 128, 160 and 192, and the last
        // of them has its decor off.
        MapSection& section = *sections[(block + i) % count];
        section.Owner().SetPosition({0, float(block + i) * SECTION_HEIGHT});
        i < SEEN_AT_ONCE ? section.Appear() : section.Disappear();
    }
}

} // namespace Lumo::Map
