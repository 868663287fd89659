#pragma once

#include "board/rules/BallType.h"
#include "core/BaseBehaviour.h"

#include <vector>

namespace Lumo
{
class BoardLogic;
}

namespace Lumo::Cannon
{

/// The blast preview: a marker on every cell that the aimed power-up ball would blast. It changes nothing on the board.
class BoosterRangeController final : public BaseBehaviour
{
public:
    void Show(const BoardLogic& logic, BallType booster, const std::vector<int>& landingCells);
    void Hide();

    /// In rising order.
    const std::vector<int>& MarkedCells() const { return m_MarkedCells; }

private:
    void AddMarker(int cell, bool holdsBall);

    BallType m_Booster{};
    std::vector<int> m_LandingCells;
    std::vector<int> m_MarkedCells;
    std::vector<Ref<Object>> m_Markers;
};

} // namespace Lumo::Cannon
