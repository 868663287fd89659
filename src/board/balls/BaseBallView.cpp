/*
 * Runs a ball's view from the moment it is dressed until it goes back to the pool. Configure
 * clears what the last use left behind and shows the new stats; AddCollider then ties the view to
 * its cells. Sorting, attached objects and small reactions act on it while it is in play. Pop and
 * Drop end that: each switches the colliders off, plays its animation, calls back and finishes in
 * Despawn. The root moves, the body inside it is scaled to a cell and sways, and the sprite's
 * object inside the body pulses and pops, so these motions do not overwrite one another.
 */
#include "board/balls/BaseBallView.h"

#include "board/BaseCollider.h"
#include "board/BoardManager.h"
#include "board/BoardScaler.h"
#include "board/BoardSpawner.h"
#include "board/balls/BallEffects.h"
#include "board/rules/BallsConfigure.h"
#include "combo/effects/RainbowPopping.h"
#include "core/Logger.h"
#include "core/PrefabManager.h"
#include "core/SoundManager.h"
#include "engine/core/Random.h"
#include "engine/particles/Particles.h"
#include "engine/render/Sprite.h"
#include "level/GameManager.h"
#include "level/effects/FloatingScore.h"

namespace Lumo
{
namespace
{

constexpr int TOP_UI_ORDER = 6;

// A pop: the ball swells, then shrinks to nothing, and fades on the way.
constexpr float POP_SWELL = 1.2f;
constexpr float POP_SWELL_TIME = 0.2f;
constexpr float POP_SHRINK_TIME = 0.25f;
constexpr float POP_FADE_START = 0.25f;
constexpr float POP_FADE_TIME = 0.1f;

// The ball shrinks within the end time: it is gone 1.9 seconds after the start, and the pop
// finishes at 2.1.
constexpr float RAINBOW_WRAP_TIME = 1.6f;
constexpr float RAINBOW_SHRINK_TIME = 0.3f;
constexpr float RAINBOW_END_TIME = 0.5f;

constexpr float DROP_DRIFT = 0.5f;
constexpr float DROP_TIME_SPREAD = 0.3f;
constexpr float MIN_DROP_TIME = 0.5f;

constexpr float SWAY_TIME = 2;
// Shares of the push, alternating in sign and dying away. The last must be 0, or the body would
// stay off centre.
constexpr float SWAY_SWINGS[] = {0.08f, -0.06f, 0.04f, -0.02f, 0.01f, 0};

constexpr float PULSE_SCALE = 1.25f;
constexpr float PULSE_TIME = 0.3f;

// Damage types without a particle of their own get the usual pop.
const char* PoppingParticleOf(DamageType damageType)
{
    switch (damageType)
    {
    case DamageType::FIRE_POP:
        return PrefabManager::PoppingBallByFireball;
    case DamageType::TRIPLE_AIM_POP:
        return PrefabManager::TripleAimExplodeParticle;
    case DamageType::GIRAFFE_POP:
        return PrefabManager::PoppingBallByGiraffe;
    default:
        return PrefabManager::PoppingBallParticle;
    }
}

} // namespace

// The order counts: the old look is cleared first, and the new stats must be in place before the
// texture is read from them. Clearing m_Colliders only forgets the references; CleanColliders is
// what gives colliders back.
void BaseBallView::Configure(const BallStats& ballStats)
{
    ResetLook();
    ResetState(ballStats);
    m_Colliders.clear();
    m_BallPoppingParticleDuration = Particles::DurationOf(BallEffects::DEFAULT_POP_EFFECT);
    ConfigureTexture();
    ConfigureBallInBoard();
}

void BaseBallView::ResetLook()
{
    // Routines and tweens end first, or one left over from the last use would overwrite the values
    // set below.
    StopAllRoutines();
    Tweens::KillWithin(Owner());
    ReleaseAll();

    DisplaySprite();
    body->SetLocalPosition({0, 0});
    body->SetLocalScale(Size());
    // A pop leaves this object at scale 0 and its drawables faded out, so both scale and colour
    // have to be restored.
    ballSprite->Owner().SetLocalScale(1);
    for (Drawable* drawable : body->GetAllInChildren<Drawable>())
        drawable->SetColor(WHITE);
}

void BaseBallView::ConfigureTexture()
{
    ballSprite->SetPicture(Stats().texture);
}

Vec2 BaseBallView::Size() const
{
    // Square, and one column wide, so a ball fills its cell.
    return Vec2{1, 1} * BoardScaler::Instance().GetColumnWidth();
}

void BaseBallView::FitBoard()
{
    FitSize();
    const BoardScaler& scaler = BoardScaler::Instance();
    // AddCollider fills the colliders and the cell indices in step, so entry i of one belongs to
    // entry i of the other. Places whose collider is gone are skipped.
    for (std::size_t i = 0; i < m_Colliders.size() && i < IndexGroup().size(); ++i)
        if (BaseCollider* collider = m_Colliders[i])
            collider->Owner().SetPosition(scaler.GetBallWorldPosByHexIndex(IndexGroup()[i]));
}

// The colliders hang beside the body, not inside it, so the body's scale does not reach them and
// they are sized separately.
void BaseBallView::FitSize()
{
    body->SetLocalScale(Size());
    for (BaseCollider* collider : m_Colliders)
        if (collider)
            collider->ConfigureScale(Size().x * BallCollider::WIDTH);
}

bool BaseBallView::CompareTo(BallType type, int subtype, ShieldType shieldType) const
{
    return Type() == type && Subtype() == subtype && Shield() == shieldType;
}

void BaseBallView::ConfigureUnderControlBallIndex(std::span<const int> ballIndexList)
{
    m_UnderControlBallIndexList.assign(ballIndexList.begin(), ballIndexList.end());
}

// When the catalogue has no such record, the old stats stay and the result is false. On success
// just the record changes; the picture is not redrawn here.
bool BaseBallView::ChangeRecord(BallType type, int subtype, ShieldType shield)
{
    const auto record = BallsConfigure::Shipped().GetBallByType(type, subtype, shield);
    if (record)
        m_BallStats = *record;
    else
        Logger::e("No {} of subtype {} under {} in the catalogue", NameOf(type), subtype, NameOf(shield));
    return record.has_value();
}

void BaseBallView::ShowEffect(std::string_view path, Vec2 position) const
{
    // Colour is looked up as if this were a plain ball of the same subtype. Kinds that do not
    // count as coloured leave the effect white.
    const BallStats plain{.type = BallType::ColorBall, .subtype = Subtype()};
    if (auto* particles = BoardSpawner::Instance().PlayEffect(path, position).Get<Particles>())
        particles->SetTint(Utils::IsColorBall(Type()) ? GameManager::GetColorByBallStats(plain) : WHITE);
}

// Null when there is no game manager, so callers have to check.
Board::BoardManager* BaseBallView::CurrentBoard()
{
    return GameManager::s_Instance ? GameManager::s_Instance->board.Get() : nullptr;
}

// Sorting

void BaseBallView::ConfigureBallSortingOrder(int order, bool isUILayer)
{
    // Order and layer are remembered so that an object attached later can be sorted to match.
    m_Order = order;
    m_IsUILayer = isUILayer;
    // The sprite goes first, as some views list it again in parts with an offset, and the later
    // call has to win.
    Sort({ballSprite, 0});
    for (const Part& part : parts)
        Sort(part);
    for (const Part& part : m_Attached)
        Sort(part);
}

void BaseBallView::Sort(const Part& part) const
{
    // A part at offset 1 on a ball at order 6 lands at 7.
    if (part.drawable)
        part.drawable->SetSorting(m_IsUILayer ? SortingLayer::UI : SortingLayer::Default, m_Order + part.orderOffset);
}

void BaseBallView::ConfigureBallInBoard()
{
    ConfigureBallSortingOrder(boardOrder, false);
}

void BaseBallView::ConfigureBallInTopUI()
{
    ConfigureBallSortingOrder(TOP_UI_ORDER, true);
}

void BaseBallView::ConfigureBallInQueue()
{
    ConfigureBallSortingOrder(LayerOrderContants::BALL_IN_QUEUE, false);
}

void BaseBallView::ConfigureBallInCannon()
{
    ConfigureBallSortingOrder(LayerOrderContants::BALL_IN_CANON, false);
}

void BaseBallView::ConfigureBallWhenDropping()
{
    ConfigureBallSortingOrder(LayerOrderContants::DROP_BALLS, false);
}

// Attached objects

Object& BaseBallView::Attach(std::string_view path, int orderOffset)
{
    // Hung on the body and not on the sprite's object, so the object sways with the ball but is
    // left out of the pop's scale and fade.
    Object& object = BoardSpawner::Instance().Spawn(path, body->Position(), body->Rotation(), body);
    object.SetLocalPosition({0, 0});
    // Without a drawable there would be nothing to find the object by.
    Drawable* drawable = object.Get<Drawable>() ? object.Get<Drawable>() : &object.Add<Sprite>();
    // The pool may hand over an object that was tinted or faded in its last use.
    drawable->SetColor(WHITE);
    Sort(m_Attached.emplace_back(drawable, orderOffset));
    return object;
}

void BaseBallView::Release(Ref<Object>& attached)
{
    // The caller's reference is emptied at once, so a second Release does nothing. An object that
    // has since left this ball is not touched, because it may already serve another.
    Object* object = std::exchange(attached, nullptr);
    if (!object || !object->IsWithin(Owner()))
        return;
    Detach(*object);
    BoardSpawner::Instance().Despawn(*object);
}

void BaseBallView::Detach(Object& attached)
{
    // Entries whose drawable no longer exists are swept out along the way.
    std::erase_if(m_Attached, [&](const Part& part) { return !part.drawable || &part.drawable->Owner() == &attached; });
    attached.SetParent(nullptr);
}

void BaseBallView::ReleaseAll()
{
    RemoveBallTrail();
    // When the pool has taken everything back at once, some of these are no longer this ball's.
    for (const Part& part : std::exchange(m_Attached, {}))
        if (part.drawable && part.drawable->Owner().IsWithin(Owner()))
            BoardSpawner::Instance().Despawn(part.drawable->Owner());
}

// Colliders

void BaseBallView::AddCollider(BaseCollider& collider, int ballIndexInHexArray)
{
    // The parent is set first, because the rotation and scale that follow are relative to it.
    collider.Owner().SetParent(collidersContainer);
    collider.Owner().SetLocalRotation(0);
    collider.Owner().SetLocalScale(1);
    collider.Configure(this, ballIndexInHexArray);
    collider.ConfigureScale(Size().x * BallCollider::WIDTH);
    m_Colliders.emplace_back(collider);
    m_IndexGroup.push_back(ballIndexInHexArray);
}

void BaseBallView::EnableCollider(bool enableCollider)
{
    for (BaseCollider* collider : m_Colliders)
        if (collider)
            enableCollider ? collider->Enable() : collider->Disable();
}

void BaseBallView::CleanColliders()
{
    // The list is emptied before the colliders are returned, so a repeated call finds nothing to
    // return.
    for (BaseCollider* collider : std::exchange(m_Colliders, {}))
        if (collider)
            collider->Despawn();
}

// Reactions

Tween BaseBallView::DoScale(float toScale, float duration)
{
    return Tweens::Scale(Owner(), toScale, duration);
}

void BaseBallView::Pulse()
{
    // Jumps to 1.25 and eases back, dipping a little under 1 on the way. The parts pulse too, as
    // children of the sprite's object.
    ballSprite->Owner().SetLocalScale(PULSE_SCALE);
    Tweens::Scale(ballSprite->Owner(), 1, PULSE_TIME).SetEase(Ease::OutBack);
}

void BaseBallView::Sway(Vec2 fromLocalPoint, Vec2 toLocalPoint, float force)
{
    const Vec2 direction = Normalized(toLocalPoint - fromLocalPoint);
    // Two equal points give no direction, and the division by their distance below would be by
    // zero.
    if (direction == Vec2{0, 0})
        return;

    // Turned back by the ball's own rotation, since the body moves in local space. Nearer balls
    // are pushed harder: force 1 at distance 2 gives a push of 0.5, and a first swing of 0.04.
    const Vec2 push = Rotated(direction, -Owner().LocalRotation()) * (force / Distance(fromLocalPoint, toLocalPoint));
    std::vector<Vec2> points;
    for (const float swing : SWAY_SWINGS)
        points.push_back(push * swing);
    m_Sway.Kill();
    m_Sway = Tweens::MoveAlong(*body, std::move(points), SWAY_TIME, {.local = true}).SetEase(Ease::OutCubic);
}

void BaseBallView::SwayFrom(Vec2 fromLocalPoint, float forcePower)
{
    Sway(fromLocalPoint, m_PositionInBoard, forcePower);
}

void BaseBallView::SwayTo(Vec2 toLocalPoint, float forcePower)
{
    // Mirrors the target through the ball, so that pushing away from the mirror point moves
    // towards the target. A ball at (2, 0) drawn to (3, 0) is pushed from (1, 0), at the same
    // distance.
    Sway(m_PositionInBoard * 2.f - toLocalPoint, m_PositionInBoard, forcePower);
}

void BaseBallView::ShowBallJoinEffect() const
{
    ShowEffect(PrefabManager::BallJoinParticle);
}

void BaseBallView::ShowPoppingBallParticle(DamageType damageType, Vec2 position) const
{
    ShowEffect(PoppingParticleOf(damageType), position);
}

void BaseBallView::ShowDropBallParticle(Vec2 position) const
{
    ShowEffect(PrefabManager::DropBallParticle, position);
}

void BaseBallView::SpawnFloatingScore(int score, Vec2 position, int sortingOrder) const
{
    const ScoreColor& color = FloatingScoreColorConfigures::Get().GetFloatingColorByBallStats(Stats()).colorMaterial;
    const Object& object = BoardSpawner::Instance().SpawnOutsidePool(PrefabManager::FloatingScore, position);
    if (auto* floatingScore = object.Get<FloatingScore>())
        floatingScore->Show(score, color, sortingOrder);
}

void BaseBallView::HideSprite()
{
    body->SetActive(false);
}

void BaseBallView::DisplaySprite()
{
    body->SetActive(true);
}

// Leaving

void BaseBallView::Pop(int score, DamageType damageType, Callback onFinishPopping)
{
    // The ball stays in the scene until the animation ends, but its colliders stop taking part at
    // once.
    EnableCollider(false);
    if (damageType == DamageType::RAINBOW_POP)
        return PopByRainbow(score, std::move(onFinishPopping));
    // The lightning dog brings its own sparks.
    if (damageType != DamageType::LIGHTING_POP)
        ShowPoppingBallParticle(damageType, Owner().Position());

    Object& shell = ballSprite->Owner();
    const Sequence pop(Owner());
    // Swells until 0.2 and has shrunk away at 0.45. The fade runs beside it from 0.25 to 0.35, so
    // the ball is invisible before it reaches scale 0.
    pop.Append(Tweens::Scale(shell, POP_SWELL, POP_SWELL_TIME)).Append(Tweens::Scale(shell, 0, POP_SHRINK_TIME));
    for (Drawable* drawable : shell.GetAllInChildren<Drawable>())
        pop.Insert(POP_FADE_START, Tweens::Fade(*drawable, 0, POP_FADE_TIME));
    // A score of 0 stands for showing none, so damage types that show no score pass 0 on.
    pop.OnComplete([this, shownScore = ShowsScore(damageType) ? score : 0, onFinishPopping] {
        FinishPopping(shownScore, onFinishPopping);
    });
}

void BaseBallView::PopByRainbow(int score, Callback onFinishPopping)
{
    // The routine belongs to this view, so ResetLook can stop it.
    StartRoutine(DoPopByRainbow(score, std::move(onFinishPopping)));
}

Routine BaseBallView::DoPopByRainbow(int score, Callback onFinishPopping)
{
    BoardSpawner& spawner = BoardSpawner::Instance();
    Object& effect = spawner.SpawnOutsidePool(PrefabManager::PoppingBallByRainbow, Owner().Position());
    if (auto* rainbow = effect.Get<Board::RainbowPopping>())
    {
        rainbow->Configure();
        spawner.DespawnAfterDelay(effect, rainbow->poppingDuration);
    }

    co_await Seconds(RAINBOW_WRAP_TIME);
    Tweens::Scale(ballSprite->Owner(), 0, RAINBOW_SHRINK_TIME);
    co_await Seconds(RAINBOW_END_TIME);
    FinishPopping(score, onFinishPopping);
}

// Despawn comes last: the floating score still needs the ball's position and, for its colour, its
// stats.
void BaseBallView::FinishPopping(int shownScore, const Callback& onFinishPopping)
{
    Invoke(onFinishPopping);
    if (shownScore > 0)
        SpawnFloatingScore(shownScore, Owner().Position(), FLOATING_SCORE_ORDER);
    Despawn();
}

void BaseBallView::Drop(float toPositionY, float maxDuration, int /*score*/, Callback onComplete)
{
    EnableCollider(false);
    ConfigureBallWhenDropping();

    Random& random = Random::Effects();
    const Vec2 ground{Owner().Position().x + random.Float(-DROP_DRIFT, DROP_DRIFT), toPositionY};
    // A longest time of 1 gives 0.7 to 1 second. With 0.6 the draw is from 0.3 to 0.6, and
    // anything under 0.5 is raised to 0.5.
    const float duration = std::max(MIN_DROP_TIME, random.Float(maxDuration - DROP_TIME_SPREAD, maxDuration));
    // InBack makes the ball lift slightly before it falls.
    Tweens::Move(Owner(), ground, duration).SetEase(Ease::InBack).OnComplete([this, onComplete] {
        Invoke(onComplete);
        HitTheGround();
    });
}

void BaseBallView::HitTheGround()
{
    SoundManager::Instance().PlayBallFall();
    ShowDropBallParticle(Owner().Position());
    Despawn();
}

void BaseBallView::Despawn()
{
    // Colliders and attached objects go back on their own before the ball does, so the pooled view
    // does not keep them. The hidden body is shown again by ResetLook on the next use.
    CleanColliders();
    ReleaseAll();
    HideSprite();
    BoardSpawner::Instance().Despawn(Owner());
}

} // namespace Lumo
