/*
 * Builds the board's object tree and registers templates for its colliders and roof. BuildBoard
 * puts most components on one object and links them through the BoardManager. The spawner, the
 * scaler and the mover work on the same container of balls, and the spawner and the scaler share
 * one BoardLogic, so these links must all point to the same objects.
 */
#include "board/BoardLayout.h"

#include "board/Backdrop.h"
#include "board/BaseCollider.h"
#include "board/BoardBoosters.h"
#include "board/BoardLoader.h"
#include "board/BoardLogic.h"
#include "board/BoardManager.h"
#include "board/BoardMover.h"
#include "board/BoardOffers.h"
#include "board/BoardScaler.h"
#include "board/BoardSpawner.h"
#include "board/CameraMover.h"
#include "board/balls/quest/RescueCharacterSpawner.h"
#include "cannon/CannonLayout.h"
#include "core/LayerOrderContants.h"
#include "core/PrefabManager.h"
#include "core/TagManager.h"
#include "engine/physics/Collider.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Pool.h"

namespace Lumo::Board
{
namespace
{

constexpr int SKY_ORDER = -20;
/// Behind the balls that hang from it.
constexpr int ROOF_ORDER = LayerOrderContants::COLOR_BALL_IN_BOARD - 5;

/// The roof's picture has its branch this far below its middle.
constexpr float ROOF_CENTER = 200 / PIXELS_PER_UNIT;

constexpr float WALL_THICKNESS = 4;
/// Higher than any shot can go.
constexpr float WALL_LENGTH = 4000;

Backdrop& AddBackdrop(Object& board, Object& camera)
{
    Object& object = board.AddChild("Background");
    auto& backdrop = object.Add<Backdrop>();
    // As a child of the camera the sky moves along with it, with no code to keep it there. The
    // land is one order higher and so covers it.
    backdrop.sky = camera.AddChild("Sky").Add<Sprite>("scenery/woodland_sky", SKY_ORDER);
    backdrop.land = object.Add<Sprite>("scenery/woodland_land", SKY_ORDER + 1);
    return backdrop;
}

/// Its face passes through the object's position, and its body lies on the `outward` side.
Object& AddWall(Object& board, std::string name, std::string_view tag, Vec2 outward)
{
    Object& wall = board.AddChild(std::move(name));
    wall.SetTag(tag);
    const Vec2 size = outward.x != 0 ? Vec2{WALL_THICKNESS, WALL_LENGTH} : Vec2{WALL_LENGTH, WALL_THICKNESS};
    // The box is shifted by half its thickness. For an outward of {-1, 0} it is 4 by 4000 and
    // centred 2 units to the left, so placing the object at the edge of the field puts the wall's
    // face exactly there.
    wall.Add<Collider>().SetBox(size, outward * (WALL_THICKNESS / 2));
    return wall;
}

BoardSpawner& AddSpawner(Object& board, Object& balls, BoardLogic& logic, Backdrop& backdrop)
{
    auto& spawner = board.Add<BoardSpawner>();
    spawner.pool = board.AddChild("Pool").Add<Pool>();
    spawner.logic = logic;
    spawner.ballContainer = balls;
    spawner.background = backdrop;
    spawner.leftBounding = AddWall(board, "Left Wall", TagManager::WALL, {-1, 0});
    spawner.rightBounding = AddWall(board, "Right Wall", TagManager::WALL, {1, 0});
    // The tag differs from that of the side walls, so a hit on the bottom can be told from a
    // bounce.
    spawner.bottomBounding = AddWall(board, "Bottom Wall", TagManager::GROUND, {0, -1});
    spawner.groundTransform = board.AddChild("Ground");
    return spawner;
}

template <class Kind>
void RegisterCollider(std::string_view path, const char* tag)
{
    // The builder can run long after this function has returned, so it copies the tag. That copies
    // the pointer and not the text, which must therefore live as long as the template.
    Templates::Register(path, [tag](Object& object) {
        object.SetTag(tag);
        object.Add<Kind>().shape = object.Add<Collider>();
    });
}

} // namespace

// The manager comes back only partly linked: BuildGamePlayScene adds the display, the combos, the
// tutorial and the cannon's parts.
BoardManager& BuildBoard(Object& scene, Object& camera, Object& shootingPlace)
{
    Object& board = scene.AddChild("Board");
    Backdrop& backdrop = AddBackdrop(board, camera);
    Object& balls = board.AddChild("Balls");

    auto& manager = board.Add<BoardManager>();
    manager.loader = board.Add<BoardLoader>();
    manager.logic = board.Add<BoardLogic>();
    // The logic is dereferenced here, so it has to be added before the spawner.
    manager.spawner = AddSpawner(board, balls, *manager.logic, backdrop);
    manager.boosters = board.Add<BoardBoosters>();
    manager.offers = board.Add<BoardOffers>();
    manager.characterSpawner = Cannon::AddGround(board, "Rescued").Add<RescueCharacterSpawner>();

    manager.scaler = board.Add<BoardScaler>();
    manager.scaler->shootingPlace = shootingPlace;
    manager.scaler->ballContainer = balls;
    manager.scaler->logic = manager.logic;

    manager.boardMover = board.Add<BoardMover>();
    manager.boardMover->ballContainer = balls;
    manager.cameraMover = board.Add<CameraMover>();
    manager.cameraMover->camera = camera;
    return manager;
}

void RegisterBoardTemplates()
{
    RegisterCollider<BallCollider>(PrefabManager::BallCollider, TagManager::BALL_COLLIDER);
    RegisterCollider<RectBlockCollider>(PrefabManager::BlockCollider, TagManager::BLOCK_COLLIDER);
    Templates::Register(BoardSpawner::ROOF_BAR, [](Object& bar) {
        // Raises the picture by the branch's distance from its middle, so the branch lies at the
        // bar's own position.
        bar.AddChild("Picture", {0, ROOF_CENTER}).Add<Sprite>("board/roof", ROOF_ORDER);
    });
}

} // namespace Lumo::Board
