#include "level/effects/FloatingScore.h"

#include "board/BoardManager.h"
#include "board/BoardScaler.h"
#include "board/BoardSpawner.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/WorldText.h"
#include "engine/scene/Scenes.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UiRect.h"
#include "level/GameManager.h"
#include "level/hud/BoardGUIManager.h"
#include "level/hud/BoardStatusBar.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace Lumo
{
namespace
{

constexpr float SPRING_DELAY = 0.5f;
constexpr float PEAK_SCALE = 1.2f;
/// Of a ball's width: what parts two numbers at their largest.
constexpr float GAP_SHARE = 0.1f;
/// A number shrinks this far where it stands before it makes way,
constexpr float LEAST_SCALE_IN_PLACE = 0.85f;
/// and never further than this, at which it still reads on a screen of 360 by 640.
constexpr float LEAST_SCALE = 0.8f;
constexpr float SCALE_STEP = 0.05f;

/// Where a number of that size, at its largest, would stand: `shift` is in its own heights, up or down.
struct Spot
{
    float scale;
    float shift;
};

/// The spots to try, the most welcome first: a little smaller where it stands, then out of its neighbours' way by
/// its height, then smaller still.
std::vector<Spot> SpotsToTry()
{
    std::vector<Spot> spots;
    const auto scales = [](float from, float to, auto each) {
        for (float scale = from; scale >= to - SCALE_STEP / 2; scale -= SCALE_STEP)
            each(scale);
    };
    scales(1, LEAST_SCALE_IN_PLACE, [&](float scale) { spots.push_back({scale, 0}); });
    scales(1, LEAST_SCALE_IN_PLACE, [&](float scale) { spots.insert(spots.end(), {{scale, -1}, {scale, 1}}); });
    scales(LEAST_SCALE_IN_PLACE - SCALE_STEP, LEAST_SCALE,
           [&](float scale) { spots.insert(spots.end(), {{scale, 0}, {scale, -1}, {scale, 1}}); });
    return spots;
}

/// The numbers' room on this screen.
struct Room
{
    Rect stage;
    float gap;
    std::vector<Rect> taken;

    /// With the gap around it; none where it would leave the stage.
    std::optional<Rect> Footprint(Vec2 anchor, Vec2 fullSize, Spot spot) const
    {
        const Vec2 size = fullSize * spot.scale;
        Vec2 center = anchor + Vec2{0, spot.shift * (size.y + gap)};
        const float reach = std::max(stage.Size().x - size.x, 0.f) / 2;
        center.x = std::clamp(center.x, stage.Center().x - reach, stage.Center().x + reach);
        const Rect footprint = Rect::FromCenter(center, size + Vec2(gap));
        // Where its ball is, a number stands even under the bar; it never moves there.
        if (spot.shift != 0 && (footprint.max.y > stage.max.y || footprint.min.y < stage.min.y))
            return std::nullopt;
        return footprint;
    }

    bool IsFree(const Rect& footprint) const
    {
        // Footprints that merely touch leave their numbers the whole gap apart.
        return std::ranges::none_of(
            taken, [&footprint](const Rect& other) { return other.Intersection(footprint).Area() > 0; });
    }

    /// The first spot that is free, with its scale.
    std::pair<Rect, float> Take(Vec2 anchor, Vec2 fullSize)
    {
        static const std::vector<Spot> spots = SpotsToTry();
        for (const Spot& spot : spots)
            if (const auto footprint = Footprint(anchor, fullSize, spot); footprint && IsFree(*footprint))
                return {taken.emplace_back(*footprint), spot.scale};
        // Crowded all round: it still reads, where its ball was.
        return {taken.emplace_back(*Footprint(anchor, fullSize, {LEAST_SCALE, 0})), LEAST_SCALE};
    }
};

} // namespace

void FloatingScore::Show(int score, const ScoreColor& color, int sortingOrder)
{
    color.Apply(*textMesh);
    textMesh->SetText(std::to_string(score));
    textMesh->SetOrder(sortingOrder);
    textMesh->SetAlpha(0);
    m_Anchor = Owner().Position();
    m_ShownAt = Time::Now();
    m_Phase = Phase::Waiting;

    Owner().SetLocalScale(0);
    Sequence(Owner()).InsertCallback(SPRING_DELAY, [this] { SpringUp(); });
}

void FloatingScore::SpringUp()
{
    const Place place = FindPlace();
    m_Footprint = place.footprint;
    m_Phase = Phase::Standing;

    Object& self = Owner();
    self.SetPosition(place.footprint.Center());
    Sequence(self)
        .Insert(0, Tweens::Scale(self, PEAK_SCALE * place.scale, 0.4f))
        .Insert(0, Tweens::Fade(*textMesh, 1, 0.2f))
        .Insert(0.4f, Tweens::Scale(self, place.scale, 0.3f).SetEase(Ease::OutBack))
        .InsertCallback(1, [this] { m_Phase = Phase::Leaving; })
        .Insert(1, Tweens::MoveY(self, self.Position().y + RISE, 0.6f))
        .Insert(1, Tweens::Fade(*textMesh, 0, 0.6f))
        .OnComplete([this, &self] {
            m_Phase = Phase::Idle;
            BoardSpawner::Instance().Despawn(self);
        });
}

FloatingScore::Place FloatingScore::FindPlace() const
{
    Room room{.stage = Stage(), .gap = GAP_SHARE * BoardScaler::Instance().GetColumnWidth(), .taken = {}};
    std::vector<const FloatingScore*> waiting;
    for (const FloatingScore* other : Scenes::FindAll<FloatingScore>())
        if (other->m_Phase == Phase::Standing)
            room.taken.push_back(other->m_Footprint);
        else if (other->m_Phase == Phase::Waiting)
            waiting.push_back(other);

    // Those about to spring up take their places too, the widest first: this one's place leaves them theirs.
    std::ranges::stable_sort(waiting, [](const FloatingScore* a, const FloatingScore* b) {
        return std::pair(-a->FullSize().x, a->m_ShownAt) < std::pair(-b->FullSize().x, b->m_ShownAt);
    });
    for (const FloatingScore* number : waiting)
        if (auto [footprint, scale] = room.Take(number->m_Anchor, number->FullSize()); number == this)
            return {footprint, scale};
    return {Rect::FromCenter(m_Anchor, FullSize()), 1};
}

Vec2 FloatingScore::FullSize() const
{
    return textMesh->LocalBounds().Size() * PEAK_SCALE;
}

Rect FloatingScore::Stage()
{
    const BoardScaler& scaler = BoardScaler::Instance();
    const Rect view = Camera::MainView();
    const float middle = scaler.ballContainer ? scaler.ballContainer->Position().x : view.Center().x;
    const float halfWidth = std::min(scaler.BoardWidth(), view.Size().x) / 2;
    Rect stage{{middle - halfWidth, view.min.y}, {middle + halfWidth, view.max.y}};
    const GameManager* level = GameManager::s_Instance;
    if (level && level->board && level->board->display && level->board->display->boardStatusBar)
        stage.max.y =
            std::min(stage.max.y, UiRect::Of(level->board->display->boardStatusBar->Owner()).WorldRect().min.y);
    return stage;
}

} // namespace Lumo
