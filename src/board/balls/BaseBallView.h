#pragma once

#include "board/BoardShift.h"
#include "board/rules/BallState.h"
#include "cannon/WayPoint.h"
#include "core/BaseBehaviour.h"
#include "core/LayerOrderContants.h"
#include "engine/tween/Tween.h"

#include <span>
#include <string_view>
#include <vector>

namespace Lumo
{

namespace Board
{
class BoardManager;
}
class BaseCollider;
class Drawable;
class Sprite;

/// A ball that the player sees, on the board or in the cannon: it flies, sways, pops and drops, and ends in the pool.
/// The virtual functions are where the kinds differ.
class BaseBallView : public BaseBehaviour, public BallState
{
public:
    /// Something that is drawn with the ball, that many orders above its sprite.
    struct Part
    {
        Ref<Drawable> drawable;
        int orderOffset{};
    };

    /// Holds all that is seen, and sways without the colliders. One of its units is the width of a ball.
    Ref<Object> body;
    Ref<Object> collidersContainer;
    /// Whatever is below its object pops with it.
    Ref<Sprite> ballSprite;
    std::vector<Part> parts;
    int boardOrder = LayerOrderContants::COLOR_BALL_IN_BOARD;

    /// Starts a new life as that ball; nothing of an earlier one is left.
    void Configure(const BallStats& ballStats);

    /// Where it rests, in the space of the board's ball container.
    Vec2 PositionInBoard() const { return m_PositionInBoard; }
    void SetPositionInBoard(Vec2 position) { m_PositionInBoard = position; }
    Vec2 Size() const;
    /// Takes the board's size again, on a screen of a new shape, and lays its colliders over its cells again.
    void FitBoard();
    /// Only takes the size, as a ball on its way does: its colliders go with it.
    void FitSize();
    bool CompareTo(BallType type, int subtype, ShieldType shieldType) const;
    bool IsBooster() const { return Utils::IsBoosterBall(Type()); }
    void ConfigureUnderControlBallIndex(std::span<const int> ballIndexList);

    // Sorting, by where the ball is

    void ConfigureBallSortingOrder(int order, bool isUILayer);
    void ConfigureBallInBoard();
    void ConfigureBallInTopUI();
    void ConfigureBallInQueue();
    void ConfigureBallInCannon();
    void ConfigureBallWhenDropping();

    // Colliders

    const std::vector<Ref<BaseCollider>>& Colliders() const { return m_Colliders; }
    /// Takes the collider, and covers that cell.
    void AddCollider(BaseCollider& collider, int ballIndexInHexArray);
    void EnableCollider(bool enableCollider);
    /// Returns the colliders to the pool; the covered cells stay.
    void CleanColliders();

    // Flight. A path needs two points at least.

    void MovePath(std::span<const Vec2> hitPositionPath, float ballSpeed, Callback onComplete);
    void MovePath(std::vector<WayPoint> hitWayPointPath, float ballSpeed, Callback onComplete);
    /// Starts at that speed and gathers more.
    void MovePathRegular(std::vector<WayPoint> hitWayPointPath, float ballSpeed, Callback onComplete);
    /// Weaves from side to side.
    void MoveSinePath(std::vector<WayPoint> hitWayPointPath, float duration, Callback onComplete);
    void MovePathByTween(std::vector<Vec2> points, float ballSpeed, Callback onComplete);
    /// In a flight along a path, the ball and the rest of its way go along with the board.
    void FollowTheBoard(const BoardShift& shift);
    void AddBallTrail(std::string_view particlePrefab, bool autoChangeColor);
    void RemoveBallTrail();
    /// A flying ball has reached one of this ball's colliders.
    virtual void OnBallHitted() {}

    // Reactions

    Tween DoScale(float toScale, float duration);
    /// The farther apart the points, the smaller the swing; none when they coincide.
    void Sway(Vec2 fromLocalPoint, Vec2 toLocalPoint, float force);
    void SwayFrom(Vec2 fromLocalPoint, float forcePower);
    void SwayTo(Vec2 toLocalPoint, float forcePower);
    void ShowBallJoinEffect() const;
    void ShowPoppingBallParticle(DamageType damageType, Vec2 position) const;
    void ShowDropBallParticle(Vec2 position) const;
    void SpawnFloatingScore(int score, Vec2 position, int sortingOrder) const;
    void HideSprite();
    void DisplaySprite();

    // Leaving

    /// A shielded ball may only lose its shield; it then stays, and does not call back.
    virtual void Pop(int score, DamageType damageType, Callback onFinishPopping);
    /// Whether a pop by that damage shows the ball's points where it was.
    bool ShowsScoreOf(DamageType damageType) const
    {
        return damageType == DamageType::RAINBOW_POP || ShowsScore(damageType);
    }
    void PopByRainbow(int score, Callback onFinishPopping);
    virtual void Drop(float toPositionY, float maxDuration, int score, Callback onComplete);
    /// Lands at once, where it is.
    void HitTheGround();
    /// Back to the pool. Its record and its damage plan can be read until it is configured again.
    void Despawn();

protected:
    static constexpr int FLOATING_SCORE_ORDER = 240;

    /// Shows the record's picture. A kind that overrides this calls it first.
    virtual void ConfigureTexture();
    /// False where a pop by that damage shows no points.
    virtual bool ShowsScore(DamageType) const { return true; }

    /// Takes another record from the catalogue. One that is missing is logged and changes nothing.
    bool ChangeRecord(BallType type, int subtype, ShieldType shield = ShieldType::None);
    /// Plays a particle template, in the ball's colour if it has one.
    void ShowEffect(std::string_view path, Vec2 position) const;
    void ShowEffect(std::string_view path) const { ShowEffect(path, Owner().Position()); }
    /// A short swell, to draw the eye to a change.
    void Pulse();
    /// None outside a level.
    static Board::BoardManager* CurrentBoard();

    /// Takes an object from the pool and makes it a part of the ball, until `Release` or `Despawn`.
    Object& Attach(std::string_view path, int orderOffset);
    /// Returns an attached object to the pool, and forgets it.
    void Release(Ref<Object>& attached);
    /// Lets an attached object go its own way, in the same place.
    void Detach(Object& attached);

private:
    Routine DOMovePathRegular(std::vector<WayPoint> path, float ballSpeed, Callback onComplete);
    Routine DoMoveSinePath(std::vector<WayPoint> path, float duration, Callback onComplete);
    Routine DoPopByRainbow(int score, Callback onFinishPopping);
    void FinishPopping(int shownScore, const Callback& onFinishPopping);
    void ResetLook();
    void ReleaseAll();
    void Sort(const Part& part) const;

    Vec2 m_PositionInBoard{0, 0};
    bool m_IsFlying = false;
    /// What the board has done since the flight last took its step, in order.
    std::vector<BoardShift> m_ShiftsInFlight;
    std::vector<Ref<BaseCollider>> m_Colliders;
    std::vector<Part> m_Attached;
    Ref<Object> m_BallTrail;
    Tween m_Sway;
    int m_Order = 0;
    bool m_IsUILayer = false;
};

} // namespace Lumo
