#pragma once

#include "core/Singleton.h"

#include <span>
#include <string_view>

namespace Lumo
{

class Backdrop;
class BaseBallView;
class BaseCollider;
class BoardLogic;
class LevelData;
class Pool;
class Template;
struct BallGroup;
struct BallStats;

/// A level's gate to the object pool. It also lays the level out: walls, roof, background and balls.
/// Positions and rotations are world values.
class BoardSpawner : public Singleton<BoardSpawner>
{
public:
    static constexpr auto ROOF_BAR = "Prefabs/Board/RoofBar";

    Ref<Pool> pool;
    Ref<BoardLogic> logic;
    /// The parent of every ball on the board.
    Ref<Object> ballContainer;
    Ref<Object> leftBounding;
    Ref<Object> rightBounding;
    Ref<Object> bottomBounding;
    Ref<Object> groundTransform;
    Ref<Backdrop> background;

    Object& Spawn(std::string_view templatePath, Vec2 position, float rotation = 0, Object* parent = nullptr);
    Object& Spawn(const Template& source, Vec2 position, float rotation = 0, Object* parent = nullptr);
    /// From the pool too, but at the top of the scene.
    Object& SpawnOutsidePool(std::string_view templatePath, Vec2 position = {0, 0}, float rotation = 0);
    /// A configured view with no colliders, at scale 1.
    BaseBallView& SpawnBall(const BallStats& ballStats, Vec2 position, Object* container);
    BaseCollider& SpawnBallCollider();
    /// A new view in the container, at that cell and with its collider, for the caller to enter into the grid.
    BaseBallView& SpawnBallInCell(const BallStats& ballStats, int cell);

    /// Plays a particle template at that place, and takes it back when the last particle has gone.
    Object& PlayEffect(std::string_view templatePath, Vec2 position);

    /// Returning an instance twice does nothing.
    void Despawn(Object& instance);
    /// Leaves alone an instance that has been returned, and perhaps spawned again, in the meantime.
    void DespawnAfterDelay(Object& instance, float delay);
    Routine DoDespawnAfterDelay(Ref<Object> instance, float delay);

    /// Fits walls, background and roof to the screen; after the scaler has measured it.
    void Initialize(const LevelData& levelData);
    /// Fits them again, and the board's height, after the scaler has measured a screen of a new shape.
    void FitScreen();
    /// Lays the balls out over a few frames, then warms the pool up. The level outlives the routine.
    Routine SpawnLevel(LevelData& levelData);
    /// Takes back everything that was spawned.
    void Reset();

private:
    void ConfigureBounding();
    void ConfigureRoofCollider(int cols);
    void ConfigureRoofBar();
    void PlaceRoof();
    BaseBallView& SpawnOver(const BallStats& ballStats, std::span<const int> cells);
    void SpawnGroup(BallGroup& group, const LevelData& levelData);
    Routine PreparePrefabPool(int targetAmount);

    /// One a column between two cells of the top row.
    std::vector<Ref<Object>> m_RoofPieces;
    Ref<Object> m_RoofBar;
};

} // namespace Lumo
