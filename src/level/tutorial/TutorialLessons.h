#pragma once

#include "board/rules/BallType.h"
#include "combo/PowerUpType.h"
#include "core/BaseBehaviour.h"
#include "level/tutorial/TutorialConfigures.h"

#include <deque>
#include <variant>

namespace Lumo
{

class BaseBallView;
class TutorialMaskController;
enum class InventoryItemType;

namespace Board
{
class BoardManager;
}

/// Which level teaches what, and how. Each lesson waits for one event of its level, and is shown at most once.
/// Their texts are in `TutorialConfigures`; see docs/lessons.md.
class TutorialLessons : public BaseBehaviour
{
public:
    /// A ball is looked for by its kind or by its shield.
    using Focus = std::variant<BallType, ShieldType>;

    Ref<TutorialMaskController> overlay;
    /// Where a forced shot must be released.
    Ref<Object> touchTutorialCollider;

    /// Arms the selected level's lesson and, until the player has had it, that of the bag of extra balls.
    void Configure();
    /// Gives up the lessons that are waiting, and undoes what one on show has done to the game.
    void Reset();
    /// Follows the board, which has been laid out again for a screen of a new shape.
    void FitScreen();

    // Spare lessons, which no level has.
    void ConfigureMinusBallTutorial();
    void ConfigurePlusBallTutorial();
    void HandleOnRewardedBoosterByChest();

private:
    void ConfigureLevelTutorial();
    void ConfigureNormalTutorial();
    void ConfigureSwapBallTutorial();
    void ConfigureBouncingWallTutorial();
    void ConfigureForceTouchBlockTutorial(Focus focus);
    void ConfigureBlockTutorial(Focus focus, float holeScale = 1.7f);
    void ConfigureUnlockBooster(InventoryItemType booster);
    void ConfigureUnlockPowerUp();
    void ConfigureUnlockCombinePowerUp(std::size_t count);
    void ConfigureDrumBallTutorial();
    void ConfigureShowMoreMovesTutorial();

    void HandleOnHittedBall(BaseBallView& ball);
    Routine DoShowPowerUpTutorial(PowerUpType type);
    Routine DoShowCombinePowerTutorial();
    Routine DoShowMoreMoves();

    void AtStart(Callback lesson);
    /// False for a level without a text, and after another lesson that asked.
    bool ClaimListedLesson();
    void AskForPress(Object& target, float holeScale, Callback action, Vec2 handOffset = {0.5f, -0.5f});
    void ForceShot(Vec2 bubblePosition);
    /// The way from the cannon to the touch collider, off the wall.
    void ShowBounce();
    void EndForcedShot();
    void EndSlowMotion();
    Wait PlayersTurn() const;

    BaseBallView* FindBottomBall(Focus focus) const;
    Object* FullCharacter(PowerUpType type) const;
    std::string Text() const;

    Ref<Board::BoardManager> m_Board;
    TutorialConfigures m_TutorialConfigures;
    int m_CurrentLevel = 0;
    bool m_ShownTutorial = false;
    bool m_SlowMotion = false;
    std::deque<PowerUpType> m_CombinePowerUpQueue;
    Ref<Object> m_Demonstration;
    /// The ball that a forced shot is aimed at.
    Ref<BaseBallView> m_ForcedBall;
};

} // namespace Lumo
