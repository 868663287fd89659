/*
 * Turns a shot into a list of corners and a total length in Show, then spreads the lights along it
 * by the clock in every update.
 */
#include "level/tutorial/BounceDemonstration.h"

#include "cannon/aim/AimPath.h"
#include "engine/core/Time.h"

namespace Lumo
{

void BounceDemonstration::Show(Vec2 from, Vec2 towards)
{
    m_Corners = {from};
    m_Length = 0;
    if (const auto path = Cannon::AimDirectionHandler::Calculate(from, DirectionAt(AngleOf(towards - from))))
    {
        for (const auto& wayPoint : path->hitWayPointPath)
        {
            m_Length += Distance(m_Corners.back(), wayPoint.point);
            m_Corners.push_back(wayPoint.point);
        }
    }
    // Places the lights at once, so that none is seen at its old spot.
    OnUpdate();
}

void BounceDemonstration::OnUpdate()
{
    constexpr double SECONDS_A_RUN = 7;
    /// The part of the path, at each end, over which a light grows and shrinks.
    constexpr float FADE = 0.1f;

    for (std::size_t i = 0; i < lights.size(); ++i)
    {
        // With 18 lights, at 3.5 seconds light 0 is halfway, and light 9 has wrapped from 1 to 0.
        const auto progress = float(std::fmod(Time::RealNow() / SECONDS_A_RUN + double(i) / double(lights.size()), 1));
        lights[i]->SetPosition(PointAt(progress * m_Length));
        lights[i]->SetLocalScale(Clamp01(std::min(progress, 1 - progress) / FADE));
    }
}

Vec2 BounceDemonstration::PointAt(float distance) const
{
    for (std::size_t i = 1; i < m_Corners.size(); ++i)
    {
        const float stretch = Distance(m_Corners[i - 1], m_Corners[i]);
        // A stretch of no length is passed over, so this never divides by zero.
        if (distance < stretch)
            return Lerp(m_Corners[i - 1], m_Corners[i], distance / stretch);
        distance -= stretch;
    }
    return m_Corners.empty() ? Owner().Position() : m_Corners.back();
}

} // namespace Lumo
