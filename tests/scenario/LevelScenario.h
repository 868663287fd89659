#pragma once

#include "engine/scene/Scenes.h"
#include "scenario/BoardScenario.h"

namespace Lumo
{

/// A level with prices of its own, so that tuning the shipped economy breaks no test.
///
/// Going on costs 11 coins for 2 balls (or a video for 1), then 23 for 4. The bag comes at 3 shots: 14 coins for 10.
class LevelScenario : public BoardScenario
{
protected:
    LevelScenario();

    /// The first ball, shot into `WinningCell`, frees the only baby.
    static LevelData OneShotWins(int shots);
    static int WinningCell() { return Cell(2, 5); }
    /// No shot wins it.
    static LevelData Hopeless(int shots);

    void Miss();
    /// Presses a button of the popup on show, and waits until that popup has gone.
    void Choose(std::string_view button);
    void GiveUp();

    static int CountBalls(BallType type);
    int Shots() { return State()["level"]["shots"].Int(); }
    int Gold() { return Setting("gold").Int(); }
    /// Empty when there is none.
    std::string Popup() { return State()["popup"].Text(); }
    bool Shows(std::string_view text);
    bool Offers(std::string_view buttonName);
    /// The parameters of each event of that name so far.
    std::vector<Json> Sent(std::string_view eventName);

private:
    std::vector<Json> m_Events;
};

} // namespace Lumo
