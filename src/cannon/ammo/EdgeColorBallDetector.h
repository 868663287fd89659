#pragma once

#include <vector>

namespace Lumo
{
class BoardLogic;
}

namespace Lumo::Cannon::EdgeColorBallDetector
{

/// The colours that a shot could match right now: those of the balls within reach that touch one of their own colour.
std::vector<int> Scan(const BoardLogic& logic);

} // namespace Lumo::Cannon::EdgeColorBallDetector
