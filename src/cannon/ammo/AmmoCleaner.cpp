#include "cannon/ammo/AmmoCleaner.h"

#include "board/BoardLogic.h"
#include "board/BoardManager.h"
#include "board/BoardScaler.h"
#include "board/BoardSpawner.h"
#include "board/balls/BaseBallView.h"
#include "board/rules/BallsConfigure.h"
#include "cannon/CannonAmmo.h"
#include "cannon/CannonManager.h"
#include "core/GameConfigures.h"
#include "core/SoundManager.h"
#include "engine/core/Random.h"
#include "level/effects/FloatingScore.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace Lumo::Cannon
{
namespace
{

/// Rows of burst points, every other row of the board's apart and each a ball's width from the next row's, so that
/// every number that the balls leave stands clear of the others, and of the status bar as it floats up.
constexpr int BURST_ROWS = 4;

/// At least as many as the balls that fly, in the upper board, in no particular order.
std::vector<Vec2> BurstPoints()
{
    const BoardScaler& scaler = BoardScaler::Instance();
    const Rect stage = FloatingScore::Stage();
    const float ball = scaler.GetColumnWidth();
    const float row = scaler.GetRowHeight();
    // A board is a whole number of balls wide.
    const int ballsInARow = std::max(int(std::lround(stage.Size().x / ball)), 1);
    const float left = stage.Center().x - ball * float(ballsInARow - 1) / 2;
    const float top = stage.max.y - FloatingScore::RISE - row;

    std::vector<Vec2> points;
    for (int burstRow = 0; burstRow < BURST_ROWS; ++burstRow)
        for (int column = burstRow % 2; column < ballsInARow; column += 2)
            points.emplace_back(left + ball * float(column), top - 2 * row * float(burstRow));
    Random::Effects().Shuffle(points);
    return points;
}

} // namespace

int AmmoCleaner::BonusFor(int shots)
{
    return std::max(shots, 0) * GameConfigures::Shipped().WinBallScore;
}

Routine AmmoCleaner::Clean(Ref<CannonManager> cannon)
{
    const int shots = cannon->ammo->BallAmount();
    const int scoredAtOnce = std::max(shots - MOST_BALLS_FLOWN, 0);
    cannon->ammo->RemoveBalls(scoredAtOnce);
    cannon->GetBoard().logic->AddScore(float(BonusFor(scoredAtOnce)));
    const std::vector<Vec2> bursts = BurstPoints();
    for (int flown = 0; flown < shots - scoredAtOnce; ++flown)
    {
        cannon->ammo->RemoveBalls(1);
        Launch(*cannon, bursts[std::size_t(flown) % bursts.size()]);
        co_await Seconds(GameConfigures::Shipped().DelayAfterEachShootingCleanAmmo);
    }
    co_await Until([this] { return m_BallsInFlight == 0; });
}

void AmmoCleaner::Launch(CannonManager& cannon, Vec2 burst)
{
    const BallsConfigure& catalogue = BallsConfigure::Shipped();
    const auto stats = catalogue.GetBallByType(BallType::ColorBall, Random::Effects().Int(0, catalogue.ColorCount()));
    if (!stats)
        return;

    const GameConfigures& tunables = GameConfigures::Shipped();
    const Vec2 start = cannon.ammo->queueBallSpawnPos->Position();
    BaseBallView& ball = BoardSpawner::Instance().SpawnBall(*stats, start, nullptr);
    ball.ConfigureBallInQueue();
    ++m_BallsInFlight;

    const std::vector<WayPoint> path{{.point = start}, {.point = burst}};
    ball.MovePath(path, float(tunables.WinBallSpeed), [this, &cannon, &ball, score = tunables.WinBallScore] {
        SoundManager::Instance().PlayBallClearPopping();
        cannon.GetBoard().logic->AddScore(float(score));
        ball.Pop(score, DamageType::NORMAL_POP, [this] { --m_BallsInFlight; });
    });
}

} // namespace Lumo::Cannon
