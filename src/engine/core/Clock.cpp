/*
 * Adds up a base time and the jumps made so far; the base is the system clock or, once simulated,
 * the frame clock.
 */
#include "engine/core/Clock.h"

#include "engine/core/Time.h"

#include <chrono>
#include <ctime>
#include <optional>

namespace Lumo::Clock
{
namespace
{

struct Simulation
{
    double utcAtFrameZero;
    int zoneOffset;
};

std::optional<Simulation> s_Simulation;
double s_Jumped = 0;

} // namespace

double UtcSeconds()
{
    if (s_Simulation)
        return s_Simulation->utcAtFrameZero + Time::RealNow() + s_Jumped;
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count() + s_Jumped;
}

double LocalSeconds()
{
    const double utc = UtcSeconds();
    if (s_Simulation)
        return utc + s_Simulation->zoneOffset;

    // The zone offset is the one in force at the jumped time, so jumping across a daylight saving
    // change shifts it.
    const auto whole = std::time_t(utc);
    std::tm local{};
    localtime_r(&whole, &local);
    return utc + double(local.tm_gmtoff);
}

void Simulate(double utcSeconds, int zoneOffsetSeconds)
{
    // Simulating 1000 when RealNow is 5 stores 995, so at 8 the clock reads 1003.
    s_Simulation = Simulation{utcSeconds - Time::RealNow(), zoneOffsetSeconds};
    s_Jumped = 0;
}

void Jump(double seconds)
{
    s_Jumped += seconds;
}

} // namespace Lumo::Clock
