#include "levels/Tuner.h"

#include "core/GameConfigures.h"
#include "levels/Playtest.h"

#include <algorithm>
#include <stdexcept>

namespace Lumo::Levels
{
namespace
{

constexpr int MOST_TAKES = 40;
/// Enough for nearly every person to get there, on a level that aim alone can win. A level that people lose even so,
/// most often because only a narrow shot reaches a baby, is composed or drawn again.
constexpr int AMPLE_SHOTS = 70;
constexpr int BEGINNER_LEAST = 20;
/// Shots past the slowest win that counts, so that one unlucky game more is not yet a loss.
constexpr int SPARE = 2;
/// The upper one of an even number.
int Median(std::vector<int> values)
{
    std::ranges::sort(values);
    return values.empty() ? 0 : values[values.size() / 2];
}

/// The least of the values that a quarter of them reach.
int BestQuarter(std::vector<int> values)
{
    std::ranges::sort(values);
    return values.empty() ? 0 : values[values.size() * 3 / 4];
}

/// How a person's games of a level went when shots were plentiful.
struct Probe
{
    /// For each game, the shots that its win took; a loss took more than there were.
    std::vector<int> needs;
    /// The score of each game before the bonus of the shots left.
    std::vector<int> scores;

    int WinsWith(int shots) const
    {
        return int(std::ranges::count_if(needs, [&](int needed) { return needed <= shots; }));
    }
};

Probe PlayWithAmpleShots(const Workshop& workshop, const Slot& slot, int take, int games)
{
    const Playtest playtest(slot, workshop.Compile(slot, {.take = take, .shots = AMPLE_SHOTS}), PERSON);
    Probe probe;
    for (int seed = 1; seed <= games; ++seed)
    {
        const Bot::Outcome outcome = playtest.Play(seed);
        probe.needs.push_back(outcome.won ? AMPLE_SHOTS - outcome.shotsLeft : AMPLE_SHOTS + 1);
        probe.scores.push_back(outcome.score);
    }
    return probe;
}

/// The shots with which the person wins about as often as the level should be won. None if no count will do.
std::optional<int> ShotsFor(const Slot& slot, const Probe& probe, int leastShots)
{
    const LevelClass kind = ClassOf(slot);
    const int games = int(probe.needs.size());
    const int target = (TargetPercent(kind) * games + 50) / 100;
    if (probe.WinsWith(AMPLE_SHOTS) < target)
        return std::nullopt;
    if (kind == LevelClass::EARLY || kind == LevelClass::GENEROUS)
    {
        // Enough for the slowest win, and then some: a beginner's bad day must not end the game.
        int slowest = 0;
        for (const int needed : probe.needs)
            if (needed <= AMPLE_SHOTS)
                slowest = std::max(slowest, needed);
        return std::min(std::max({BEGINNER_LEAST, Median(probe.needs) * 3 / 2, slowest + SPARE, leastShots}),
                        AMPLE_SHOTS);
    }

    // Of the counts that come nearest and are fair, the more generous.
    const auto [least, most] = FairPercents(kind);
    std::optional<int> best;
    for (int shots = AMPLE_SHOTS; shots >= leastShots; --shots)
    {
        const int wins = probe.WinsWith(shots);
        if (wins * 100 >= least * games && wins * 100 <= most * games &&
            (!best || std::abs(wins - target) < std::abs(probe.WinsWith(*best) - target)))
            best = shots;
    }
    if (!best)
        return best;
    // Where the same games are won over a long run of counts, the others are won late or not at all: a few spare
    // shots past the start of that run are enough, and more would only be left over.
    int fewest = *best;
    while (fewest > leastShots && probe.WinsWith(fewest - 1) == probe.WinsWith(*best))
        --fewest;
    return std::min(*best, fewest + SPARE);
}

} // namespace

LevelClass ClassOf(const Slot& slot)
{
    constexpr int LAST_EARLY_LEVEL = 30;
    if (slot.isHard)
        return LevelClass::HARD;
    if (slot.mode == LevelMode::NORMAL && slot.stage <= LAST_EARLY_LEVEL)
        return LevelClass::EARLY;
    // A loss sends the player back to the start of a side map, and a variant is for who struggles already.
    if (slot.isGentle && slot.mode != LevelMode::DAILY_QUEST)
        return LevelClass::GENEROUS;
    return LevelClass::ORDINARY;
}

int TargetPercent(LevelClass kind)
{
    switch (kind)
    {
    case LevelClass::EARLY:
    case LevelClass::GENEROUS:
        return 95;
    case LevelClass::ORDINARY:
        return 70;
    case LevelClass::HARD:
        return 35;
    }
    return 0;
}

std::pair<int, int> FairPercents(LevelClass kind)
{
    switch (kind)
    {
    case LevelClass::EARLY:
    case LevelClass::GENEROUS:
        return {90, 100};
    case LevelClass::ORDINARY:
        return {50, 85};
    case LevelClass::HARD:
        return {25, 55};
    }
    return {0, 100};
}

bool IsFair(const Slot& slot, const Tuning& tuning)
{
    const auto [least, most] = FairPercents(ClassOf(slot));
    return tuning.games >= TUNING_GAMES && tuning.wins * 100 >= least * tuning.games &&
           tuning.wins * 100 <= most * tuning.games;
}

Tuning Tune(const Workshop& workshop, const Slot& slot)
{
    const int firstTake = workshop.TuningOf(slot).take;
    const int takes = workshop.IsDrawn(slot) ? 1 : MOST_TAKES;
    const int games = std::max(TUNING_GAMES, workshop.TuningOf(slot).games);
    for (int take = firstTake; take < firstTake + takes; ++take)
    {
        const Probe probe = PlayWithAmpleShots(workshop, slot, take, games);
        const int leastShots = workshop.SketchOf(slot, take).leastShots;
        const std::optional<int> shots = ShotsFor(slot, probe, leastShots);
        if (!shots)
            continue;

        Tuning tuning{
            .hash = workshop.HashOf(slot, take), .take = take, .shots = std::max(*shots, leastShots), .games = games};
        std::vector<int> left;
        std::vector<int> scores;
        for (std::size_t game = 0; game < probe.needs.size(); ++game)
            if (probe.needs[game] <= tuning.shots)
            {
                left.push_back(tuning.shots - probe.needs[game]);
                scores.push_back(probe.scores[game] + left.back() * GameConfigures().WinBallScore);
            }
        tuning.wins = int(left.size());
        tuning.shotsLeft = Median(left);
        tuning.score = Median(scores);
        tuning.bestScore = BestQuarter(scores);
        if (IsFair(slot, tuning))
            return tuning;
    }
    throw std::runtime_error(slot.name + " plays badly with any number of shots");
}

} // namespace Lumo::Levels
