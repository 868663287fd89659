#include "level/effects/FloatingScore.h"

#include "board/BoardScaler.h"
#include "board/BoardSpawner.h"
#include "engine/render/WorldText.h"
#include "engine/tween/Tween.h"

#include <algorithm>

namespace Lumo
{
namespace
{

constexpr float PEAK_SCALE = 1.2f;
/// Of a ball's width and of a row's height, so that a gap parts the numbers of neighbouring balls at their largest.
constexpr float ROOM_SHARE = 0.9f;

/// The scale at which the number, at its largest, stays within the room of its own ball: no wider than the ball, no
/// taller than its row. A number that fits already keeps its size.
float FitToBall(const WorldText& text)
{
    const BoardScaler& scaler = BoardScaler::Instance();
    const Vec2 room = Vec2{scaler.GetColumnWidth(), scaler.GetRowHeight()} * (ROOM_SHARE / PEAK_SCALE);
    const Vec2 size = text.LocalBounds().Size();
    if (size.x <= 0 || size.y <= 0)
        return 1;
    return std::min({1.f, room.x / size.x, room.y / size.y});
}

} // namespace

void FloatingScore::Show(int score, const ScoreColor& color, int sortingOrder)
{
    color.Apply(*textMesh);
    textMesh->SetText(std::to_string(score));
    textMesh->SetOrder(sortingOrder);
    textMesh->SetAlpha(0);
    const float fit = FitToBall(*textMesh);

    Object& self = Owner();
    self.SetLocalScale(0);
    Sequence(self)
        .Insert(0.5f, Tweens::Scale(self, PEAK_SCALE * fit, 0.4f))
        .Insert(0.5f, Tweens::Fade(*textMesh, 1, 0.2f))
        .Insert(0.9f, Tweens::Scale(self, fit, 0.3f).SetEase(Ease::OutBack))
        .Insert(1.5f, Tweens::MoveY(self, self.Position().y + 1.5f, 0.6f))
        .Insert(1.5f, Tweens::Fade(*textMesh, 0, 0.6f))
        .OnComplete([&self] { BoardSpawner::Instance().Despawn(self); });
}

} // namespace Lumo
