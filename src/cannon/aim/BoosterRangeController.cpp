/*
 * Marks the cells that a booster would blast from a set of possible landing cells. Show clears the
 * old markers, merges the blast previews of all landings and has AddMarker spawn a highlight for
 * each cell. Hide gives the markers back to BoardSpawner and empties the lists.
 */
#include "cannon/aim/BoosterRangeController.h"

#include "board/BoardLogic.h"
#include "board/BoardScaler.h"
#include "board/BoardSpawner.h"
#include "core/PrefabManager.h"
#include "engine/particles/Particles.h"

#include <set>

namespace Lumo::Cannon
{

void BoosterRangeController::Show(const BoardLogic& logic, BallType booster, const std::vector<int>& landingCells)
{
    // An unchanged aim keeps its markers, so they are not despawned and spawned again.
    if (booster == m_Booster && landingCells == m_LandingCells)
        return;
    Hide();
    m_Booster = booster;
    m_LandingCells = landingCells;

    // The set merges cells that two landings share and sorts them, which gives MarkedCells its
    // rising order.
    std::set<int> blasted;
    for (const int landing : landingCells)
        for (const int cell : logic.PreviewBlast(booster, landing))
            blasted.insert(cell);
    for (const int cell : blasted)
        AddMarker(cell, logic.BallAt(cell) != nullptr);
}

void BoosterRangeController::Hide()
{
    for (const Ref<Object>& marker : m_Markers)
        if (marker)
            BoardSpawner::Instance().Despawn(*marker);
    m_Markers.clear();
    m_MarkedCells.clear();
    // Without this, showing the same aim again after Hide would return early and leave the board
    // unmarked.
    m_LandingCells.clear();
}

void BoosterRangeController::AddMarker(int cell, bool holdsBall)
{
    const BoardScaler& scaler = BoardScaler::Instance();
    BoardSpawner& spawner = BoardSpawner::Instance();
    Object& marker = spawner.Spawn(PrefabManager::BoosterHighlight, scaler.GetBallWorldPosByHexIndex(cell), 0,
                                   spawner.ballContainer);
    marker.SetLocalScale(scaler.GetColumnWidth());
    if (!holdsBall)
        marker.Get<Particles>()->Stop();
    m_Markers.emplace_back(marker);
    m_MarkedCells.push_back(cell);
}

} // namespace Lumo::Cannon
