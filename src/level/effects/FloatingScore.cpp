#include "level/effects/FloatingScore.h"

#include "board/BoardLogic.h"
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
#include <array>
#include <limits>
#include <optional>
#include <span>
#include <tuple>
#include <utility>
#include <vector>

namespace Lumo
{
namespace
{

constexpr float SPRING_DELAY = 0.5f;
constexpr float PEAK_SCALE = 1.2f;
/// Of a ball's width: what parts two numbers at their largest. Side by side they need more, or they read as one.
constexpr Vec2 GAP_SHARE{0.12f, 0.1f};
/// Never shorter than this share of a ball's width, at which a number still reads on a screen of 360 by 640. A tall
/// screen has more pixels to a ball's width than that one, and no more balls to a row.
constexpr float LEAST_HEIGHT_SHARE = 0.39f;
constexpr float SCALE_STEP = 0.05f;

/// The scales from `largest` down to `least`, by steps.
std::vector<float> ScalesFrom(float largest, float least)
{
    std::vector<float> scales;
    for (float scale = largest; scale >= least - SCALE_STEP / 2; scale -= SCALE_STEP)
        scales.push_back(scale);
    return scales;
}

/// A number that is about to spring up.
struct Waiting
{
    Vec2 anchor;
    Vec2 fullSize;
};

/// Where a number stands, with the gap that it keeps around it, and how large it is there.
struct Spot
{
    Rect footprint;
    float scale = 1;
};

/// The numbers' room on this screen.
struct Room
{
    Rect stage;
    Vec2 gap;
    float leastScale;
    std::vector<Rect> taken;

    /// Moved by `shift` of its own heights, up or down; none where that would leave the stage.
    std::optional<Spot> At(const Waiting& number, float scale, float shift) const
    {
        const Vec2 size = number.fullSize * scale;
        Vec2 center = number.anchor + Vec2{0, shift * (size.y + gap.y)};
        const float reach = std::max(stage.Size().x - size.x, 0.f) / 2;
        center.x = std::clamp(center.x, stage.Center().x - reach, stage.Center().x + reach);
        const Rect footprint = Rect::FromCenter(center, size + gap);
        // Where its ball is, a number stands even under the bar; it never moves there.
        if (shift != 0 && (footprint.max.y > stage.max.y || footprint.min.y < stage.min.y))
            return std::nullopt;
        return Spot{footprint, scale};
    }

    bool IsFree(const Spot& spot) const
    {
        // Footprints that merely touch leave their numbers the whole gap apart.
        return std::ranges::none_of(
            taken, [&spot](const Rect& other) { return other.Intersection(spot.footprint).Area() > 0; });
    }

    /// The largest free spot of those scales where it stands, or else out of its neighbours' way. With no room at all
    /// it stands there anyway, as small as it may be.
    std::pair<Spot, bool> Take(const Waiting& number, std::span<const float> scales)
    {
        static const std::array<std::vector<float>, 2> ways{{{0}, {-1, 1}}};
        for (const std::vector<float>& shifts : ways)
            for (const float scale : scales)
                for (const float shift : shifts)
                    if (const auto spot = At(number, scale, shift); spot && IsFree(*spot))
                        return {Keep(*spot), true};
        return {Keep(*At(number, leastScale, 0)), false};
    }

    Spot Keep(const Spot& spot)
    {
        taken.push_back(spot.footprint);
        return spot;
    }

    /// In turn, none larger than `largest`. Gives the spot of number `mine`, and how many found no room.
    std::pair<Spot, int> Plan(std::span<const Waiting> numbers, std::size_t mine, float largest)
    {
        const std::vector<float> scales = ScalesFrom(largest, leastScale);
        Spot mySpot;
        int crowded = 0;
        for (std::size_t i = 0; i < numbers.size(); ++i)
        {
            const auto [spot, hasRoom] = Take(numbers[i], scales);
            crowded += !hasRoom;
            if (i == mine)
                mySpot = spot;
        }
        return {mySpot, crowded};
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
    m_Largest = place.largest;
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
    const float ballWidth = BoardScaler::Instance().GetColumnWidth();
    const float heightAtFullScale = FullSize().y / PEAK_SCALE;
    Room room{.stage = Stage(),
              .gap = GAP_SHARE * ballWidth,
              .leastScale = std::min(LEAST_HEIGHT_SHARE * ballWidth / heightAtFullScale, 1.f),
              .taken = {}};
    // Those about to spring up take their places too, and those that the shot's balls are still to show: this one's
    // place leaves them theirs.
    struct Coming
    {
        Waiting number;
        /// The widest first, then in the order in which they come.
        std::pair<float, double> turn;
        bool isMine = false;
    };
    std::vector<Coming> coming;
    // None grows larger than those already standing had room for, so that a freed baby's points are as big as a ball's.
    float ceiling = 1;
    for (const FloatingScore* other : Scenes::FindAll<FloatingScore>())
        if (other->m_Phase == Phase::Standing)
        {
            room.taken.push_back(other->m_Footprint);
            ceiling = std::min(ceiling, other->m_Largest);
        }
        else if (other->m_Phase == Phase::Waiting)
            coming.push_back(
                {{other->m_Anchor, other->FullSize()}, {-other->FullSize().x, other->m_ShownAt}, other == this});
    if (const GameManager* level = GameManager::s_Instance; level && level->board)
        for (const BoardLogic::ComingScore& score : level->board->logic->ComingScores())
        {
            const Vec2 size = FullSizeOf(std::to_string(score.points));
            coming.push_back({{score.position, size}, {-size.x, std::numeric_limits<double>::max()}});
        }
    std::ranges::stable_sort(coming, std::less{}, &Coming::turn);

    // Where that leaves some with no room, all of them stand a little smaller.
    std::vector<Waiting> numbers;
    for (const Coming& number : coming)
        numbers.push_back(number.number);
    const auto mine = std::size_t(std::ranges::find(coming, true, &Coming::isMine) - coming.begin());
    std::optional<std::pair<Spot, int>> best;
    float bestLargest = ceiling;
    for (const float largest : ScalesFrom(ceiling, room.leastScale))
    {
        const auto plan = Room(room).Plan(numbers, mine, largest);
        if (!best || plan.second < best->second)
            std::tie(best, bestLargest) = std::pair(plan, largest);
        if (plan.second == 0)
            break;
    }
    return {best->first.footprint, best->first.scale, bestLargest};
}

Vec2 FloatingScore::FullSize() const
{
    return textMesh->LocalBounds().Size() * PEAK_SCALE;
}

Vec2 FloatingScore::FullSizeOf(std::string_view text) const
{
    return TextLayout(text, textMesh->Style()).Size() * PEAK_SCALE;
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
