#pragma once

#include "board/BoardShift.h"
#include "board/rules/BallType.h"
#include "cannon/aim/AimPath.h"
#include "core/BaseBehaviour.h"

#include <optional>
#include <vector>

namespace Lumo
{
class BaseBallView;
}

namespace Lumo::Cannon
{

class CannonManager;

/// How far the two outer paths of a triple shot are turned, in degrees.
inline constexpr float SIDE_PATH_ANGLE = 25;

/// Triple aim splits a shot alone or with one other booster; in a larger mix it widens the blast instead.
constexpr bool FiresThreePaths(BallType type)
{
    return type == BallType::BoosterTripleAim || type == BallType::Booster_Fire_TripleAim ||
           type == BallType::Booster_TripleAim_Rocket || type == BallType::Booster_TripleAim_Lightning;
}

enum class CannonState
{
    AIMING,
    BALL_MOVING,
    PARKED
};

/// Shows the aim, launches the balls of a shot, flies them to their cells and parks them on the board.
class CannonShooting final : public BaseBehaviour
{
public:
    void Init(CannonManager& manager);
    void HandleUpdate();
    void Reset();

    CannonState State() const { return m_State; }

    void ShowAim(float angle);
    void HideAim();
    /// False, and no shot is spent, when the angle has no path.
    bool Fire(float angle);

    /// The paths that a shot at this angle would take now: the middle one, then with triple aim the right and the left.
    std::vector<BallPathData> CalculateAimPath(float angle) const;
    bool CheckIfUsingTripleAim() const;

    /// The balls of the last shot, and for each whether it has a cell of the board.
    std::vector<BaseBallView*> JustShootedBalls() const;
    std::vector<bool> HittedBallValidations() const;

    /// The balls of a shot that has not landed, and what is left of their ways, go along with the board.
    void FollowTheBoard(const BoardShift& shift);

private:
    struct Flight
    {
        Ref<BaseBallView> ball;
        BallPathData path;
        std::optional<int> cell;
    };

    static void PrepareBall(BaseBallView& ball, std::optional<int> cell);
    /// Flies the ball of that flight, whose way goes along with the board until the ball has left the cat's paw.
    Routine Launch(std::size_t flight, bool isOneOfSeveral);
    void HandleBallHitTheTarget();
    static void Park(const Flight& flight);

    Ref<CannonManager> m_Manager;
    CannonState m_State = CannonState::AIMING;
    std::optional<float> m_ShownAngle;
    std::vector<Flight> m_Flights;
    int m_ParkedBallAmount = 0;
};

} // namespace Lumo::Cannon
