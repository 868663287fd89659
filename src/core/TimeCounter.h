#pragma once

#include "core/BaseBehaviour.h"

namespace Lumo
{

/// Counts the whole seconds of game time for which a level has been played.
class TimeCounter : public BaseBehaviour
{
public:
    int timePlayed = 0;

    /// Counts from 0.
    void Start();
    void Stop();

private:
    Routine Count();

    RoutineHandle m_Counting;
};

} // namespace Lumo
