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

#include <algorithm>

namespace Lumo::Cannon
{
namespace
{

/// Somewhere in the top four rows of the screen.
Vec2 RandomBurstPoint()
{
    const BoardScaler& scaler = BoardScaler::Instance();
    const float halfWidth = scaler.ScreenWidthInUnit() / 2;
    const float top = scaler.ScreenHeightInUnit() / 2;
    Random& random = Random::Effects();
    return {random.Float(-halfWidth, halfWidth), top - scaler.GetRowHeight() * random.Float(1, 4)};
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
    for (int flown = shots - scoredAtOnce; flown > 0; --flown)
    {
        cannon->ammo->RemoveBalls(1);
        Launch(*cannon);
        co_await Seconds(GameConfigures::Shipped().DelayAfterEachShootingCleanAmmo);
    }
    co_await Until([this] { return m_BallsInFlight == 0; });
}

void AmmoCleaner::Launch(CannonManager& cannon)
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

    const std::vector<WayPoint> path{{.point = start}, {.point = RandomBurstPoint()}};
    ball.MovePath(path, float(tunables.WinBallSpeed), [this, &cannon, &ball, score = tunables.WinBallScore] {
        SoundManager::Instance().PlayBallClearPopping();
        cannon.GetBoard().logic->AddScore(float(score));
        ball.Pop(score, DamageType::NORMAL_POP, [this] { --m_BallsInFlight; });
    });
}

} // namespace Lumo::Cannon
