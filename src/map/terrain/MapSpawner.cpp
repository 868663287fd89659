#include "map/terrain/MapSpawner.h"

#include "engine/platform/Display.h"
#include "engine/render/Camera.h"
#include "engine/render/WorldText.h"
#include "engine/resources/Json.h"
#include "engine/scene/Object.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiRect.h"
#include "map/terrain/BaseLevelNode.h"
#include "map/terrain/DraggableMap.h"
#include "map/terrain/MapSectionController.h"

#include <algorithm>
#include <optional>
#include <span>

namespace Lumo
{
namespace
{

/// How much of the rectangle the others cover between them, counting once what several cover.
float CoveredArea(const Rect& rect, std::span<const Rect> covers)
{
    std::vector<float> xs{rect.min.x, rect.max.x};
    std::vector<float> ys{rect.min.y, rect.max.y};
    for (const Rect& cover : covers)
    {
        const Rect part = rect.Intersection(cover);
        xs.insert(xs.end(), {part.min.x, part.max.x});
        ys.insert(ys.end(), {part.min.y, part.max.y});
    }
    std::ranges::sort(xs);
    std::ranges::sort(ys);
    float covered = 0;
    for (std::size_t i = 1; i < xs.size(); ++i)
        for (std::size_t j = 1; j < ys.size(); ++j)
        {
            const Vec2 middle{(xs[i - 1] + xs[i]) / 2, (ys[j - 1] + ys[j]) / 2};
            if (std::ranges::any_of(covers, [&](const Rect& cover) { return cover.Contains(middle); }))
                covered += (xs[i] - xs[i - 1]) * (ys[j] - ys[j - 1]);
        }
    return covered;
}

} // namespace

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
    if (!coveringInterface.empty())
    {
        Owner().SetPosition({0, ClearestHeight(FocusBounds(focusLevel))});
        UpdateNodes();
    }
    m_CanUseMap = true;
}

// The level and the next, with the avatar on either: where it stands, and where it walks to after a win.
Rect MapSpawner::FocusBounds(int focusLevel) const
{
    // It may not have appeared yet.
    const Vec2 scale = avatar->LocalScale();
    avatar->SetLocalScale(1);
    const Vec2 place = avatar->Position();
    Rect standing = Rect::FromCenter(place, {0, 0});
    for (const Skeleton* skeleton : avatar->GetAllInChildren<Skeleton>(Search::ActiveOnly))
        standing = standing.Union(skeleton->WorldBounds());
    avatar->SetLocalScale(scale);

    std::optional<Rect> bounds;
    for (const int level : {focusLevel, focusLevel + 1})
        if (const BaseLevelNode* node = NodeOf(std::clamp(level, 1, LevelCount())))
        {
            const Vec2 shift = node->Owner().Position() - place;
            const Rect both = node->Bounds().Union({standing.min + shift, standing.max + shift});
            bounds = bounds ? bounds->Union(both) : both;
        }
    return bounds.value_or(Rect{});
}

// As near the focus as can be, with each node seen whole or hardly at all: not half behind the interface or the
// screen's edges, and above all with no number there that can be half read. The focus must be seen whole.
float MapSpawner::ClearestHeight(const Rect& focus) const
{
    constexpr float STEP = 0.05f;
    /// Square units: less is not worth moving for.
    constexpr float UNSEEN = 0.02f;
    constexpr float FOCUS_WEIGHT = 10;

    Canvas::FitAll();
    const float start = Owner().Position().y;
    const Rect view = draggableMap->mapCamera->View(Display::Aspect());
    std::vector<Rect> covers;
    for (const Ref<UiRect>& rect : coveringInterface)
        if (rect && rect->Owner().IsActive())
            covers.push_back(rect->WorldRect());
    /// Each node, and its number.
    std::vector<std::pair<Rect, Rect>> nodes;
    for (const Ref<BaseLevelNode>& node : m_NodeList)
        if (node->LevelId() >= 1)
            nodes.emplace_back(node->Bounds(), node->indexText->WorldBounds());

    float best = start;
    std::pair<long, float> bestScore{std::numeric_limits<long>::max(), 0};
    for (float height = 0; height <= draggableMap->MaxCamPosY() + STEP / 2; height += STEP)
    {
        // The interface moves with the camera; the nodes stay.
        const Vec2 shift{0, height - start};
        const Rect seen{view.min + shift, view.max + shift};
        // What lies under the interface, counted once where its parts overlap.
        std::vector<Rect> hiding;
        for (const Rect& cover : covers)
            hiding.push_back({cover.min + shift, cover.max + shift});
        const auto hiddenOf = [&](const Rect& bounds) {
            const Rect inSight = bounds.Intersection(seen);
            return bounds.Area() - inSight.Area() + CoveredArea(inSight, hiding);
        };
        float cost = FOCUS_WEIGHT * hiddenOf(focus);
        for (const auto& [bounds, number] : nodes)
        {
            const float hidden = hiddenOf(bounds);
            cost += std::min(hidden, bounds.Area() - hidden);
            // A number hidden whole, under a bar, is as good as one seen whole.
            if (seen.Contains(number.Center()))
            {
                const float hiddenNumber = hiddenOf(number);
                cost += FOCUS_WEIGHT * std::min(hiddenNumber, number.Area() - hiddenNumber);
            }
        }
        const std::pair score{std::lround(cost / UNSEEN), std::abs(height - start)};
        if (score < bestScore)
            std::tie(best, bestScore) = std::pair{height, score};
    }
    return best;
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
