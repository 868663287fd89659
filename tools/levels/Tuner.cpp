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
/// How far from its aim, in points of the share, a level's wins may come and still be where they should be.
constexpr int ON_AIM = 3;
/// The counts that settling a level may try past its first guess, each on all of its games.
constexpr int MOST_STEPS = 3;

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

/// How a person's games of a level went when shots were plentiful: a first guess only, as a person plays otherwise
/// near the last shots.
struct Probe
{
    /// For each game, the shots that its win took; a loss took more than there were.
    std::vector<int> needs;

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
    }
    return probe;
}

ShippedGames PlayAsShipped(const Workshop& workshop, const Slot& slot, int take, int games)
{
    return [&workshop, &slot, take, games](int shots) {
        const Playtest playtest(slot, workshop.Compile(slot, {.take = take, .shots = shots}), PERSON);
        std::vector<Bot::Outcome> outcomes;
        for (int seed = 1; seed <= games; ++seed)
            outcomes.push_back(playtest.Play(seed));
        return outcomes;
    };
}

/// What a person's games of the level with that many shots come to.
Tuning FiguresOf(const Slot& slot, int shots, const std::vector<Bot::Outcome>& outcomes)
{
    const int winBallScore = GameConfigures::Shipped().WinBallScore;
    Tuning tuning{.shots = shots, .games = int(outcomes.size()), .aim = AimPercent(slot)};
    std::vector<int> left;
    std::vector<int> scores;
    for (const Bot::Outcome& outcome : outcomes)
        if (outcome.won)
        {
            left.push_back(outcome.shotsLeft);
            scores.push_back(outcome.score + outcome.shotsLeft * winBallScore);
        }
    tuning.wins = int(left.size());
    tuning.shotsLeft = Median(left);
    tuning.score = Median(scores);
    tuning.bestScore = BestQuarter(scores);
    return tuning;
}

bool IsGenerous(const Slot& slot)
{
    return ClassOf(slot) == LevelClass::EARLY || ClassOf(slot) == LevelClass::GENEROUS;
}

/// How far the wins fall from the aim, in hundredths of a game: below it only, where the aim is a least share.
int Miss(const Slot& slot, const Tuning& tuning)
{
    const int off = tuning.wins * 100 - AimPercent(slot) * tuning.games;
    return IsGenerous(slot) ? std::max(-off, 0) : std::abs(off);
}

bool IsOnAim(const Slot& slot, const Tuning& tuning)
{
    return tuning.games > 0 && Miss(slot, tuning) <= ON_AIM * tuning.games;
}

/// The shots with which the person wins about as often as the level should be won. None if no count will do.
std::optional<int> ShotsFor(const Slot& slot, const Probe& probe, int leastShots)
{
    const int games = int(probe.needs.size());
    const int target = (AimPercent(slot) * games + 50) / 100;
    if (probe.WinsWith(AMPLE_SHOTS) < target)
        return std::nullopt;
    if (IsGenerous(slot))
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
    const auto [least, most] = FairPercents(slot);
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

int AimPercent(const Slot& slot)
{
    // Past the first levels, which are won nearly always, the aim comes down evenly over thirty levels toward the
    // usual two games in three, but no lower than the middle of the 70 to 85 in 100 that levels 46 to 60 keep to:
    // aimed lower, they were won on games that did not tune them at the lower edge of that band, or under it. The hard
    // levels are hard by half before the hundredth.
    constexpr int EASED_FROM = 31;
    constexpr int EASED_TO = 60;
    constexpr int EASED_AIM = 90;
    constexpr int HELD_AIM = 78;
    constexpr int USUAL_AIM = 70;
    constexpr int FIRST_FULLY_HARD = 100;
    // The level after a hard one lets the player breathe.
    constexpr int BREATHER_AIM = 80;

    const bool isMain = slot.mode == LevelMode::NORMAL;
    switch (ClassOf(slot))
    {
    case LevelClass::EARLY:
    case LevelClass::GENEROUS:
        return 95;
    case LevelClass::HARD:
        return isMain && slot.number < FIRST_FULLY_HARD ? 50 : 35;
    case LevelClass::ORDINARY:
        break;
    }
    if (!isMain)
        return USUAL_AIM;
    int aim = USUAL_AIM;
    if (slot.number >= EASED_FROM && slot.number <= EASED_TO)
    {
        const int span = EASED_TO - EASED_FROM;
        aim = std::max(EASED_AIM - ((EASED_AIM - USUAL_AIM) * (slot.number - EASED_FROM) + span / 2) / span, HELD_AIM);
    }
    return IsHardLevel(slot.number - 1) ? std::max(aim, BREATHER_AIM) : aim;
}

std::pair<int, int> FairPercents(const Slot& slot)
{
    const int aim = AimPercent(slot);
    switch (ClassOf(slot))
    {
    case LevelClass::EARLY:
    case LevelClass::GENEROUS:
        return {aim - 5, 100};
    case LevelClass::ORDINARY:
        return {aim - 20, std::min(aim + 15, 100)};
    case LevelClass::HARD:
        return {aim - 10, aim + 20};
    }
    return {0, 100};
}

bool IsFair(const Slot& slot, const Tuning& tuning)
{
    const auto [least, most] = FairPercents(slot);
    return tuning.games >= TUNING_GAMES && tuning.wins * 100 >= least * tuning.games &&
           tuning.wins * 100 <= most * tuning.games;
}

bool IsUpToDate(const Workshop& workshop, const Slot& slot)
{
    return workshop.IsTuned(slot) && workshop.TuningOf(slot).aim == AimPercent(slot);
}

Tuning Settle(const Slot& slot, int guess, int leastShots, const ShippedGames& play)
{
    const auto figures = [&](int shots) { return FiguresOf(slot, shots, play(shots)); };

    Tuning best = figures(std::clamp(guess, leastShots, AMPLE_SHOTS));
    std::vector<int> tried{best.shots};
    for (Tuning last = best; tried.size() <= MOST_STEPS && !IsOnAim(slot, best);)
    {
        // Toward the aim; a count tried already means that the aim lies between two counts.
        const int shots = last.shots + (last.wins * 100 < AimPercent(slot) * last.games ? 1 : -1);
        if (shots < leastShots || shots > AMPLE_SHOTS || std::ranges::count(tried, shots) > 0)
            break;
        tried.push_back(shots);
        last = figures(shots);
        if (Miss(slot, last) < Miss(slot, best))
            best = last;
    }
    return best;
}

Tuning Tune(const Workshop& workshop, const Slot& slot)
{
    const Tuning before = workshop.TuningOf(slot);
    const int games = std::max(TUNING_GAMES, before.games);
    const auto tuned = [&](int take, Tuning tuning) {
        tuning.hash = workshop.HashOf(slot, take);
        tuning.take = take;
        return tuning;
    };

    // A count whose games came near the aim before is played again as it ships, and stays only if it still comes as
    // near as a new count must: where the game or the person has changed since, a count that plays merely fair would
    // keep a level at its old difficulty.
    if (before.games > 0 && before.hash == workshop.HashOf(slot, before.take) &&
        Miss(slot, before) <= 2 * ON_AIM * before.games)
    {
        const Tuning tuning =
            FiguresOf(slot, before.shots, PlayAsShipped(workshop, slot, before.take, games)(before.shots));
        if (IsOnAim(slot, tuning) && IsFair(slot, tuning))
            return tuned(before.take, tuning);
    }

    const int takes = workshop.IsDrawn(slot) ? 1 : MOST_TAKES;
    for (int take = before.take; take < before.take + takes; ++take)
    {
        const int leastShots = workshop.SketchOf(slot, take).leastShots;
        const std::optional<int> guess = ShotsFor(slot, PlayWithAmpleShots(workshop, slot, take, games), leastShots);
        if (!guess)
            continue;
        const Tuning tuning = Settle(slot, *guess, leastShots, PlayAsShipped(workshop, slot, take, games));
        if (IsFair(slot, tuning))
            return tuned(take, tuning);
    }
    throw std::runtime_error(slot.name + " plays badly with any number of shots");
}

} // namespace Lumo::Levels
