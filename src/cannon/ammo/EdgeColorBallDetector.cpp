/*
 * Finds the colours that are worth shooting by casting aim rays from the cannon towards the bottom
 * row positions. Each ray that hits a ball asks PairedColorAt whether that ball touches another of
 * its colour. Colours that pass are collected once, in the order in which the rays find them.
 */
#include "cannon/ammo/EdgeColorBallDetector.h"

#include "board/BaseCollider.h"
#include "board/BoardLogic.h"
#include "board/BoardScaler.h"
#include "board/balls/BaseBallView.h"
#include "cannon/aim/AimPath.h"

#include <algorithm>

namespace Lumo::Cannon::EdgeColorBallDetector
{
namespace
{

constexpr float RAY_HEAD_START = 2;
constexpr int SECTION_LIMIT = 2;

std::optional<int> BareColorAt(const BoardLogic& logic, int cell)
{
    const BaseBallView* ball = logic.BallAt(cell);
    // Shielded balls and special types have no colour here, neither as the ball hit nor as its
    // neighbour.
    if (ball && Utils::IsColorBall(ball->Type()) && ball->Shield() == ShieldType::None)
        return ball->Subtype();
    return std::nullopt;
}

std::optional<int> PairedColorAt(const BoardLogic& logic, int cell)
{
    // One matching neighbour is enough: with the ball that is shot, they make three.
    if (const std::optional<int> color = BareColorAt(logic, cell))
        for (const int neighbour : logic.GetNeighboursByRound(cell, 1, false))
            if (BareColorAt(logic, neighbour) == color)
                return color;
    return std::nullopt;
}

} // namespace

std::vector<int> Scan(const BoardLogic& logic)
{
    const BoardScaler& scaler = BoardScaler::Instance();
    const Vec2 cannon = scaler.GetCannonPosition();
    // The bottom row is measured down from the top of the screen.
    const Vec2 top{0, scaler.ScreenHeightInUnit() / 2};

    std::vector<int> colors;
    for (const Vec2& position : scaler.GetBallPostionsAtBottomRow())
    {
        const Vec2 direction = Normalized(top + position - cannon);
        // The ray starts 2 units ahead of the cannon along its direction, and the path is limited
        // to 2 sections.
        const auto path = AimDirectionHandler::Calculate(cannon + direction * RAY_HEAD_START, direction, SECTION_LIMIT);
        const BaseCollider* hit = path ? path->HitBall() : nullptr;
        // A ray without a path or without a ball at its end adds nothing.
        const std::optional<int> color = hit ? PairedColorAt(logic, hit->BallIndex()) : std::nullopt;
        if (color && !std::ranges::count(colors, *color))
            colors.push_back(*color);
    }
    return colors;
}

} // namespace Lumo::Cannon::EdgeColorBallDetector
