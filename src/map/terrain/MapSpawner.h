#pragma once

#include "core/BaseBehaviour.h"
#include "engine/core/Math.h"
#include "engine/scene/Template.h"

#include <string_view>
#include <vector>

namespace Lumo
{

class BaseLevelNode;
class DraggableMap;
class UiRect;
namespace Map
{
class MapSectionController;
}

/// What a map knows of a level.
struct TargetOnMap
{
    int targetType = 0;
    bool isHard = false;
};

/// Keeps a fixed number of level nodes around the camera, on whose object it is.
class MapSpawner : public BaseBehaviour
{
public:
    static constexpr int NODE_AMOUNT_LIMIT = 30;

    Ref<Object> nodeContainer;
    Ref<Object> avatar;
    Ref<DraggableMap> draggableMap;
    Ref<Map::MapSectionController> sectionController;
    Template levelButtonPrefab;
    /// What the interface lays over the map at the screen's edges. The first view keeps the nodes clear of it.
    std::vector<Ref<UiRect>> coveringInterface;

    bool CanUseMap() const { return m_CanUseMap; }
    int LevelCount() const { return int(m_TargetList.size()); }
    int HighestPlayedLevel() const { return m_HighestPlayedLevel; }
    /// None for a level that the map lacks.
    const TargetOnMap* GetTargetDataByLevel(int level) const;

    /// Late, so that no frame shows the camera where the nodes have not yet followed.
    void OnLateUpdate() override;

protected:
    void LoadTargetDatas(std::string_view table);
    /// Builds the nodes, with the camera on that level.
    void SpawnNodes(int focusLevel);
    virtual void UpdateNodes();
    virtual void ConfigureSingleNode(int levelId, BaseLevelNode& node);

    /// Of the nearest level that exists.
    Vec2 PositionOf(int level) const;
    BaseLevelNode* NodeOf(int level) const;
    bool IsRewardLevel(int level) const;

    std::vector<TargetOnMap> m_TargetList;
    std::vector<Ref<BaseLevelNode>> m_NodeList;
    std::vector<int> m_RewardedLevels;
    int m_HighestPlayedLevel = 0;

private:
    Rect FocusBounds(int focusLevel) const;
    /// Of the camera, for the first view.
    float ClearestHeight(const Rect& focus) const;

    float m_LastHeight = 0;
    bool m_CanUseMap = false;
};

} // namespace Lumo
