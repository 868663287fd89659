#include "map/terrain/MapSpawner.h"

#include "engine/resources/Json.h"
#include "engine/scene/Object.h"
#include "map/terrain/BaseLevelNode.h"
#include "map/terrain/DraggableMap.h"
#include "map/terrain/MapSectionController.h"

namespace Lumo
{

const TargetOnMap* MapSpawner::GetTargetDataByLevel(int level) const
{
    return level >= 1 && level <= LevelCount() ? &m_TargetList[level - 1] : nullptr;
}

void MapSpawner::LoadTargetDatas(std::string_view table)
{
    for (const Json& level : Json::Load(table)["levels"].Items())
        m_TargetList.push_back({level["targetType"].Int(), level["isHard"].Bool()});
}

void MapSpawner::SpawnNodes(int focusLevel)
{
    for (int i = 0; i < std::min(NODE_AMOUNT_LIMIT, LevelCount()); ++i)
        m_NodeList.emplace_back(levelButtonPrefab.Instantiate(nodeContainer).Get<BaseLevelNode>());

    Owner().SetPosition({0, PositionOf(focusLevel).y});
    draggableMap->CorrectCameraPosition();
    UpdateNodes();
    m_CanUseMap = true;
}

void MapSpawner::OnLateUpdate()
{
    constexpr float MIN_UPDATE_RANGE = 1;
    if (m_CanUseMap && std::abs(Owner().Position().y - m_LastHeight) > MIN_UPDATE_RANGE)
        UpdateNodes();
}

// A level always goes to the same node, so only the nodes that have fallen far behind are touched.
void MapSpawner::UpdateNodes()
{
    m_LastHeight = Owner().Position().y;
    const int nodes = int(m_NodeList.size());
    const int first =
        std::clamp(sectionController->GetLevelAtHeight(m_LastHeight) - nodes / 2, 1, LevelCount() - nodes + 1);
    for (int level = first; level < first + nodes; ++level)
        if (BaseLevelNode& node = *m_NodeList[level % nodes]; node.LevelId() != level)
            ConfigureSingleNode(level, node);
}

void MapSpawner::ConfigureSingleNode(int levelId, BaseLevelNode& node)
{
    node.ConfigureId(levelId);
    node.ConfigureHardMode(m_TargetList[levelId - 1].isHard);
    node.Owner().SetLocalPosition(PositionOf(levelId));
    node.Owner().SetLocalScale(1);
    levelId - 1 <= m_HighestPlayedLevel ? node.EnableSelection() : node.DisableSelection();
    if (levelId - 1 == m_HighestPlayedLevel)
        node.HighlightNode();
}

Vec2 MapSpawner::PositionOf(int level) const
{
    return sectionController->GetLevelNodePosition(std::max(std::min(level, LevelCount()), 1));
}

BaseLevelNode* MapSpawner::NodeOf(int level) const
{
    const auto found = std::ranges::find_if(m_NodeList, [level](const auto& node) { return node->LevelId() == level; });
    return found == m_NodeList.end() ? nullptr : found->Get();
}

bool MapSpawner::IsRewardLevel(int level) const
{
    return std::ranges::count(m_RewardedLevels, level) > 0;
}

} // namespace Lumo
