#pragma once

#include "board/balls/BaseBallView.h"
#include "board/balls/ITransformEndOfTurn.h"

namespace Lumo
{

class BoardLogic;
class EggAnimation;

/// Once it is near the bottom of the board, lays one colour ball a turn into the nearest free cell.
class EggBallView final : public BaseBallView, public ITransformEndOfTurn
{
public:
    enum class State
    {
        IDLE,
        SPAWNING
    };

    Ref<EggAnimation> character;

    State SpawnState() const { return m_state; }
    bool IsTransforming() const override { return m_state == State::SPAWNING; }
    void HandleTransform() override;
    void AnimateSpawnBall(int cell);

private:
    void ConfigureTexture() override;
    std::optional<int> FindFreeCell(const BoardLogic& logic) const;
    BaseBallView* SpawnBall(int cell) const;
    Routine DoAnimateSpawnBall(Ref<BaseBallView> ball);

    State m_state = State::IDLE;
};

} // namespace Lumo
