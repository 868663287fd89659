#pragma once

#include "core/BaseBehaviour.h"
#include "engine/core/Math.h"

#include <vector>

namespace Lumo::Map
{

/// One painted stretch of a map, centred on its object.
class MapSection : public BaseBehaviour
{
public:
    /// Where its levels stand, in order.
    std::vector<Vec2> localLevels;
    /// Holds what moves, which is switched off while it cannot be seen.
    Ref<Object> decorContainer;

    void Appear();
    void Disappear();
};

/// Makes an endless map of a few sections, by moving them along with the camera, and lists where every level stands.
class MapSectionController : public BaseBehaviour
{
public:
    static constexpr float SECTION_HEIGHT = 32;

    /// In the order in which they repeat.
    std::vector<Ref<MapSection>> sections;

    void Configure(int levelCount);
    /// A level that the map lacks is logged, and gives the nearest end.
    Vec2 GetLevelNodePosition(int levelId) const;
    /// The first level that stands at or above that height, or else the last.
    int GetLevelAtHeight(float y) const;

    void OnLateUpdate() override;

private:
    void ConfigureLevelPositions(int total);
    void UpdateSections(int block);

    std::vector<Vec2> m_LevelPositions;
    int m_Block = -1;
};

} // namespace Lumo::Map
