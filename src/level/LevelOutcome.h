#pragma once

#include "core/LevelMode.h"

namespace Lumo
{

class EventRemoteConfigures;

/// How a level went, and all that is saved and reported of it.
struct LevelOutcome
{
    int level = 0;
    LevelMode mode = LevelMode::NORMAL;
    int score = 0;
    int stars = 0;
    /// 0 in a level that asks for something else.
    int savedBabies = 0;
    int shotsFired = 0;
    int secondsPlayed = 0;

    void SaveWin() const;
    void ReportWin() const;
    void ReportLoss() const;

    /// Advances the events of the level's mode, each at most once for a level, and saves them.
    void HandleWinEventsAndQuests(EventRemoteConfigures& events) const;
    void HandleLoseEventsAndQuests(EventRemoteConfigures& events) const;
};

} // namespace Lumo
