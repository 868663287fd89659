/*
 * Adds one after each waited second; Start stops any earlier routine first, so two never count
 * together.
 */
#include "core/TimeCounter.h"

namespace Lumo
{

void TimeCounter::Start()
{
    Stop();
    timePlayed = 0;
    m_Counting = StartRoutine(Count());
}

void TimeCounter::Stop()
{
    m_Counting.Stop();
}

Routine TimeCounter::Count()
{
    while (true)
    {
        co_await Seconds(1);
        ++timePlayed;
    }
}

} // namespace Lumo
