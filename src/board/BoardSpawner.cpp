/*
 * Builds a level's board out of pooled objects and takes it down again. `Initialize` sets up
 * walls, backdrop and roof, then `SpawnLevel` fills the cells over several frames, registers each
 * ball with the board logic and warms the pool for effects. Sizes and positions come from
 * `BoardScaler`, which must be measured before either of them, and again before `FitScreen`.
 * `Reset` stops the routines and returns what was spawned, so an unfinished layout does not go on.
 */
#include "board/BoardSpawner.h"

#include "board/Backdrop.h"
#include "board/BaseCollider.h"
#include "board/BoardLogic.h"
#include "board/BoardScaler.h"
#include "board/balls/ColorBallView.h"
#include "board/rules/BallsConfigure.h"
#include "board/rules/LevelData.h"
#include "core/Logger.h"
#include "core/PrefabManager.h"
#include "engine/core/Random.h"
#include "engine/particles/Particles.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Pool.h"

#include <set>

namespace Lumo
{
namespace
{

/// The layout takes a frame's rest after a ball in every cell whose index is a multiple of this.
constexpr int CELLS_PER_FRAME = 10;

/// The record of a ball whose colour the level left to the layout.
std::optional<BallStats> DrawColor(const BallStats& stats, const LevelData& level)
{
    const BallsConfigure& catalogue = BallsConfigure::Shipped();
    const BallType type = Utils::WithFixedColor(stats.type);
    // A level with its own colours limits the draw to them; an empty list opens the whole
    // catalogue.
    const int color = level.colorIndexArray.empty() ? Random::Game().Int(0, catalogue.ColorCount())
                                                    : Random::Game().Pick(level.colorIndexArray);
    auto drawn = catalogue.GetBallByType(type, color, stats.shield);
    if (!drawn)
        Logger::e("Missing ball type: {0} | subtype: {1} | shieldType: {2}", NameOf(type), color, NameOf(stats.shield));
    return drawn;
}

struct FireballCluster
{
    int fireballs = 0;
    int cells = 0;
};

/// The most fireballs that can set each other off, and the most cells that such a chain reaches.
FireballCluster LargestFireballCluster(const BoardLogic& logic)
{
    const auto isFireball = [&](int cell) {
        return logic.BallAt(cell) && logic.BallAt(cell)->Type() == BallType::BoosterFireball;
    };
    FireballCluster largest;
    std::set<int> counted;
    // Visits even indices only, the same ones that `SpawnLevel` fills. A fireball already counted
    // in an earlier chain does not start another.
    for (int start = 0; start < logic.Grid().Size(); start += 2)
    {
        if (!isFireball(start) || !counted.insert(start).second)
            continue;
        // The chain grows while it is walked, hence the loop by index: `push_back` may move the
        // elements. Each fireball reaches the cells one and two rings away, and any fireball found
        // there joins the chain. `reached` keeps overlapping rings from counting a cell twice.
        std::vector<int> chain{start};
        std::set<int> reached{start};
        for (std::size_t next = 0; next < chain.size(); ++next)
            for (const int ring : {1, 2})
                for (const int cell : logic.GetNeighboursByRound(chain[next], ring))
                    if (reached.insert(cell).second && isFireball(cell) && counted.insert(cell).second)
                        chain.push_back(cell);
        // The two maxima are kept apart and may come from different chains: 3 fireballs over 40
        // cells and 2 over 45 give 3 and 45.
        largest = {std::max(largest.fireballs, int(chain.size())), std::max(largest.cells, int(reached.size()))};
    }
    return largest;
}

} // namespace

Object& BoardSpawner::Spawn(std::string_view templatePath, Vec2 position, float rotation, Object* parent)
{
    return Spawn(Templates::Get(templatePath), position, rotation, parent);
}

Object& BoardSpawner::Spawn(const Template& source, Vec2 position, float rotation, Object* parent)
{
    return pool->Spawn(source, position, rotation, parent);
}

Object& BoardSpawner::SpawnOutsidePool(std::string_view templatePath, Vec2 position, float rotation)
{
    // This too takes its object from the pool, so `Despawn` works on it as on the others.
    return Spawn(templatePath, position, rotation);
}

BaseBallView& BoardSpawner::SpawnBall(const BallStats& ballStats, Vec2 position, Object* container)
{
    BaseBallView& view = *Spawn(ballStats.prefabPath, position, 0, container).Get<BaseBallView>();
    view.Configure(ballStats);
    // Drops any scale that an earlier use of the pooled ball has left.
    view.Owner().SetLocalScale(1);
    return view;
}

BaseCollider& BoardSpawner::SpawnBallCollider()
{
    return *SpawnOutsidePool(PrefabManager::BallCollider).Get<BaseCollider>();
}

BaseBallView& BoardSpawner::SpawnBallInCell(const BallStats& ballStats, int cell)
{
    return SpawnOver(ballStats, {&cell, 1});
}

BaseBallView& BoardSpawner::SpawnOver(const BallStats& ballStats, std::span<const int> cells)
{
    // A ball over several cells is one view at the centre of their rectangle, with one collider in
    // each cell, so that a hit can be traced to the cell. It is not entered in the board logic
    // here; `SpawnGroup` does that.
    const BoardScaler& scaler = BoardScaler::Instance();
    const Vec2 center = scaler.GetGroupRectByHexIndex(cells).Center();
    BaseBallView& view = SpawnBall(ballStats, ballContainer->ToWorld().Point(center), ballContainer);
    view.SetPositionInBoard(center);

    const auto collider =
        ballStats.type == BallType::DrumBall ? PrefabManager::BlockCollider : PrefabManager::BallCollider;
    for (const int cell : cells)
        view.AddCollider(*SpawnOutsidePool(collider, scaler.GetBallWorldPosByHexIndex(cell)).Get<BaseCollider>(), cell);
    return view;
}

Object& BoardSpawner::PlayEffect(std::string_view templatePath, Vec2 position)
{
    Object& effect = SpawnOutsidePool(templatePath, position);
    const Particles* particles = effect.GetInChildren<Particles>();
    // The last particle may be born as emission ends, so 2 seconds of emission and a lifetime of
    // 0.5 keep the effect for 2.5 seconds.
    DespawnAfterDelay(effect, particles ? particles->Duration() + particles->Lifetime() : 0);
    return effect;
}

void BoardSpawner::Despawn(Object& instance)
{
    pool->Despawn(instance);
}

void BoardSpawner::DespawnAfterDelay(Object& instance, float delay)
{
    StartRoutine(DoDespawnAfterDelay(instance, delay));
}

Routine BoardSpawner::DoDespawnAfterDelay(Ref<Object> instance, float delay)
{
    // During the delay the object may be despawned and handed out again for another use. The id
    // then differs, and the new user keeps its object.
    const std::uint64_t spawnId = pool->SpawnId(*instance);
    co_await Seconds(delay);
    if (instance && pool->SpawnId(*instance) == spawnId)
        Despawn(*instance);
}

void BoardSpawner::Initialize(const LevelData& levelData)
{
    ConfigureBounding();
    background->Fit(BoardScaler::Instance());
    // The pieces come before the bar, because `ConfigureRoofBar` ends in `PlaceRoof`, which
    // positions both.
    ConfigureRoofCollider(levelData.Columns());
    ConfigureRoofBar();
}

void BoardSpawner::FitScreen()
{
    ConfigureBounding();
    background->Fit(BoardScaler::Instance());
    PlaceRoof();
    // The container's height depends on the rows still in the logic, not on those the level began
    // with.
    ballContainer->SetLocalPosition({0, BoardScaler::Instance().ContainerHeight(logic->Rows())});
}

/// The side walls stand where a ball's centre turns, because the aim is a ray of that centre.
void BoardSpawner::ConfigureBounding()
{
    const BoardScaler& scaler = BoardScaler::Instance();
    // A board 10 units wide with a ball radius of 0.5 puts the walls at -4.5 and 4.5.
    const float reach = scaler.BoardWidth() / 2 - scaler.GetBallRadius();
    leftBounding->SetLocalPosition({-reach, 0});
    rightBounding->SetLocalPosition({reach, 0});
    bottomBounding->SetLocalPosition({0, scaler.GetBottomBoundingPosY()});
    groundTransform->SetLocalPosition({0, scaler.GetGroundPositionY()});
}

void BoardSpawner::ConfigureRoofCollider(int cols)
{
    m_RoofPieces.clear();
    for (int col = 1; col < cols; col += 2)
    {
        Object& piece = Spawn(PrefabManager::BallCollider, {0, 0}, 0, ballContainer);
        // The roof has no ball, and its index is the negated column: with 6 columns the pieces get
        // -1, -3 and -5. `PlaceRoof` negates it again to find the column, so the index must stay
        // as set here.
        piece.Get<BaseCollider>()->Configure(nullptr, -col);
        m_RoofPieces.emplace_back(piece);
    }
}

void BoardSpawner::ConfigureRoofBar()
{
    m_RoofBar = Templates::Get(ROOF_BAR).Instantiate(ballContainer);
    PlaceRoof();
}

void BoardSpawner::PlaceRoof()
{
    const BoardScaler& scaler = BoardScaler::Instance();
    for (const Ref<Object>& piece : m_RoofPieces)
        if (piece)
        {
            BaseCollider& collider = *piece->Get<BaseCollider>();
            piece->SetLocalPosition(scaler.GetBallPosByHexRowColumn(-1, -collider.BallIndex()));
            collider.ConfigureScale(scaler.GetColumnWidth() * BallCollider::WIDTH);
        }
    if (!m_RoofBar)
        return;
    m_RoofBar->SetLocalPosition({0, (scaler.GetRowHeight() - scaler.GetBallRadius()) / 2});
    // The bar is stretched to the whole screen: a sprite 4 units wide on a screen of 12 gets a
    // scale of 3. A width of zero would divide by zero, so the scale is then left alone.
    if (const float width = m_RoofBar->GetInChildren<Sprite>()->Size().x; width > 0)
        m_RoofBar->SetLocalScale(scaler.ScreenWidthInUnit() / width);
}

// NOLINTNEXTLINE(cppcoreguidelines-avoid-reference-coroutine-parameters): the scene owns the level.
Routine BoardSpawner::SpawnLevel(LevelData& levelData)
{
    // Must come first, as `SpawnOver` turns cell positions into world positions through the
    // container.
    ballContainer->SetLocalPosition({0, BoardScaler::Instance().ContainerHeight(levelData.Rows())});
    for (int cell = 0; cell < std::ssize(levelData.ballArray); cell += 2)
    {
        // A ball that covers several cells is entered in all of them at once, so its remaining
        // cells are already taken when the loop gets there.
        if (!levelData.ballArray[cell] || logic->BallAt(cell))
            continue;
        SpawnGroup(*levelData.ballArray[cell], levelData);
        if (cell % CELLS_PER_FRAME == 0)
            co_await NextFrame();
    }

    // A level of nothing but random colours has only now got any for the cannon.
    if (levelData.colorIndexArray.empty())
        for (const BaseBallView* ball : logic->BallViews())
            if (Utils::IsColorBall(ball->Type()))
                levelData.NoteColor(ball->Subtype());

    // Comes after the layout, because the fireball chains are read from the placed balls. A target
    // of 30 on a board with 24 balls prepares for 24.
    co_await PreparePrefabPool(std::min(levelData.targetBallAmount, int(logic->BallViews().size())));
}

void BoardSpawner::SpawnGroup(BallGroup& group, const LevelData& levelData)
{
    // Kept before the draw overwrites the record, since `SetRandomColor` below still has to know
    // what the level asked for.
    const BallType levelType = group.stats.type;
    if (Utils::WithFixedColor(levelType) != levelType)
    {
        const auto drawn = DrawColor(group.stats, levelData);
        if (!drawn)
            return;
        // The drawn colour is written back into the level's own group, so from here on that group
        // has a fixed colour.
        group.stats = *drawn;
    }
    if (!Templates::Exists(group.stats.prefabPath))
    {
        Logger::e("A ball of kind {} is skipped: there is no template \"{}\"", NameOf(levelType),
                  group.stats.prefabPath);
        // The cells stay empty in the logic, and the layout goes on with the next one.
        return;
    }

    BaseBallView& view = SpawnOver(group.stats, group.groupBallsIndex);
    if (auto* colorBall = dynamic_cast<ColorBallView*>(&view))
        colorBall->SetRandomColor(levelType == BallType::RandomColorBall);
    view.EnableCollider(false);
    view.ConfigureUnderControlBallIndex(group.childBallIndexList);
    // Each covered cell points to the same view, so a lookup in any of them finds the ball.
    for (const int cell : group.groupBallsIndex)
        logic->PutBall(cell, view);
}

/// So that the first big turn has nothing to build.
Routine BoardSpawner::PreparePrefabPool(int targetAmount)
{
    const FireballCluster cluster = LargestFireballCluster(*logic);
    const std::pair<const char*, int> needs[] = {
        {PrefabManager::FlyingIcon, targetAmount},
        {PrefabManager::StarTrail, targetAmount},
        {PrefabManager::PoppingBallByFireball, cluster.cells},
        {PrefabManager::FireballExplodeParticle, cluster.fireballs > 0 ? cluster.fireballs + 1 : 0},
    };
    for (const auto& [path, count] : needs)
    {
        pool->Prepare(Templates::Get(path), count);
        // One kind per frame spreads the cost of building the instances.
        co_await NextFrame();
    }
}

void BoardSpawner::Reset()
{
    // Stopped first, so that neither a layout nor a delayed despawn resumes on objects that have
    // gone back to the pool.
    StopAllRoutines();
    m_RoofPieces.clear();
    m_RoofBar = nullptr;
    // Has to precede the two calls below, which destroy only idle instances; what is still in use
    // would be passed over.
    pool->DespawnAll();
    pool->DestroyIdle("Prefabs/Effects/");
    pool->DestroyIdle("Prefabs/Balls/");
}

} // namespace Lumo
