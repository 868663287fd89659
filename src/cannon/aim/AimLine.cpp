/*
 * Draws a moving dotted line over a traced path by sliding a reusable set of sprites along it.
 * Draw measures how much of the path to cover, then places each dot by its distance from the start
 * and wraps it round at the end. Reset hides the dots but keeps them for the next aim.
 */
#include "cannon/aim/AimLine.h"

#include "board/rules/BallsConfigure.h"
#include "core/GameConfigures.h"
#include "core/LayerOrderContants.h"
#include "core/Utils.h"
#include "engine/core/Time.h"
#include "engine/render/Sprite.h"

#include <algorithm>

namespace Lumo::Cannon
{
namespace
{

constexpr int DOTS_PAST_BOUNCE = 3;
constexpr int DOT_LIMIT = 50;
/// No dot is drawn this close to the end of the line.
constexpr float END_GAP = 0.5f;

Picture DotPicture(const BallStats& ball)
{
    const BallsConfigure& catalogue = BallsConfigure::Shipped();
    const bool hasColor =
        ball.type == BallType::ColorBall && ball.subtype >= 0 && ball.subtype < catalogue.ColorCount();
    return "cannon/dot/" + (hasColor ? catalogue.colorArray[ball.subtype] : "white");
}

Vec2 PointAlong(std::span<const AimSection> sections, float distance)
{
    // The last section is left out of the search, so a failed search yields an iterator to that
    // very section, which then takes any distance beyond the others. The list must not be empty;
    // Draw checks that.
    const auto section = std::ranges::find_if(sections.first(sections.size() - 1),
                                              [&](const AimSection& s) { return s.distanceFromRoot > distance; });
    // Measured back from the section's end: if it ends at 8 and the distance is 6, the point lies
    // 2 before the target.
    return section->target - section->direction * (section->distanceFromRoot - distance);
}

} // namespace

AimLine::Extent AimLine::Measure(std::span<const AimSection> sections, float spacing, bool unlimited)
{
    if (unlimited)
    {
        const float whole = sections.back().distanceFromRoot;
        // A path of 10 with a spacing of 0.5 gets 21 dots; one of 40 would need 81 and is cut to
        // 50.
        return {whole, std::min(int(whole / spacing) + 1, DOT_LIMIT)};
    }

    const float toBounce = sections.front().distanceFromRoot;
    const float toSecondEnd = sections.size() > 1 ? sections[1].distanceFromRoot : toBounce;
    // With a bounce at 4, a second end at 9 and a spacing of 0.5, the line is 5.5 long and has 11
    // dots. With a single section it stops at that section's end.
    const float length = std::min(toSecondEnd, toBounce + spacing * DOTS_PAST_BOUNCE);
    return {length, int(length / spacing)};
}

void AimLine::Initialize()
{
    EnsureDots(GameConfigures::Shipped().BasicDotCount);
}

void AimLine::EnsureDots(int count)
{
    while (int(m_Dots.size()) < count)
    {
        // Behind the loaded ball, which the first dots pass.
        auto& dot = Owner().AddChild("Dot").Add<Sprite>(Picture(), LayerOrderContants::AIM_LINE);
        dot.Owner().SetLocalDepth(1);
        dot.SetEnabled(false);
        m_Dots.emplace_back(dot);
    }
}

void AimLine::Draw(std::span<const AimSection> sections, const BallStats& ball)
{
    if (sections.empty())
        return;

    const GameConfigures& tunables = GameConfigures::Shipped();
    const float spacing = tunables.SectionLength;
    const Extent extent = Measure(sections, spacing, m_Unlimited);
    const Picture picture = DotPicture(ball);
    EnsureDots(extent.dots);
    m_Drawing = true;
    m_CurrentDistance += tunables.DotMovingSpeed * Time::Delta();

    for (int i = 0; i < int(m_Dots.size()); ++i)
    {
        Sprite& dot = *m_Dots[i];
        // The set never shrinks, so dots left over from a longer line are switched off.
        if (i >= extent.dots)
        {
            dot.SetEnabled(false);
            continue;
        }
        // With 11 dots 0.5 apart the cycle is 5.5 long: dot 10, after a crawl of 0.7, would be at
        // 5.7 and reappears at 0.2.
        const float distance =
            Utils::ModulusFloat(spacing * float(i) + m_CurrentDistance, spacing * float(extent.dots));
        dot.SetEnabled(distance <= extent.length - END_GAP);
        dot.SetPicture(picture);
        dot.Owner().SetPosition(PointAlong(sections, distance));
    }
}

void AimLine::Reset()
{
    // Does nothing unless a line has been drawn since the last reset.
    if (!std::exchange(m_Drawing, false))
        return;
    m_CurrentDistance = 0;
    for (const Ref<Sprite>& dot : m_Dots)
        dot->SetEnabled(false);
}

} // namespace Lumo::Cannon
