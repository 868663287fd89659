#include "levels/Tuner.h"

#include "levels/Playtest.h"

#include <algorithm>
#include <stdexcept>

namespace Lumo::Levels
{
namespace
{

constexpr int GAMES = 10;
/// Enough to tell a take that is far too short or too long.
constexpr int FIRST_GAMES = 3;
constexpr int MOST_TAKES = 40;
constexpr int AMPLE_SHOTS = 55;
constexpr int LAST_BEGINNER_LEVEL = 20;
constexpr int LAST_LAVISH_LEVEL = 30;
/// What the players of a segmented level get, give or take a few.
constexpr int SEGMENTED_SHOTS = 30;

bool IsLavish(const Slot& slot)
{
    return slot.stage <= LAST_LAVISH_LEVEL || slot.isGentle;
}

bool HasFixedShots(const Slot& slot)
{
    return !slot.segmentShots.empty() && !slot.isGentle;
}

/// The upper one of an even number.
int Median(std::vector<int> values)
{
    std::ranges::sort(values);
    return values.empty() ? 0 : values[values.size() / 2];
}

/// The shots that a game should take the bot: no level is over at once, and none drags on.
bool IsGoodLength(const Slot& slot, int needed)
{
    constexpr int LEVELS_PER_SHOT = 150;
    if (HasFixedShots(slot))
        return needed >= 21 && needed <= 27;
    if (slot.isGentle)
        return needed >= 10 && needed <= 24;
    const int growth = slot.stage / LEVELS_PER_SHOT;
    return slot.isHard ? needed >= 18 + growth && needed <= 42 : needed >= 13 + growth && needed <= 30 + 2 * growth;
}

/// The shots that each game needs when there are plenty; a loss needs more than there were. None for a bad length.
std::vector<int> Probe(const Workshop& workshop, const Slot& slot, int take)
{
    const Playtest playtest(slot, workshop.Compile(slot, {.take = take, .shots = AMPLE_SHOTS}));
    std::vector<int> needs;
    for (int seed = 1; seed <= GAMES; ++seed)
    {
        const Bot::Outcome outcome = playtest.Play(seed);
        needs.push_back(outcome.won ? AMPLE_SHOTS - outcome.shotsLeft : AMPLE_SHOTS + 1);
        if (seed == FIRST_GAMES && !workshop.IsDrawn(slot) && !IsGoodLength(slot, Median(needs)))
            return {};
    }
    return needs;
}

/// People need more shots than the bot, so this is the most that is still fair.
int ShotsFor(const Slot& slot, const std::vector<int>& needs)
{
    constexpr int BEGINNER_LEAST = 20;
    constexpr int SPARE = 6;
    if (HasFixedShots(slot))
        return SEGMENTED_SHOTS;
    if (IsLavish(slot))
        return std::max(
            {BEGINNER_LEAST, Median(needs) * 3 / 2 + SPARE, std::min(std::ranges::max(needs), AMPLE_SHOTS)});

    const int spareShare = slot.isHard ? 6 : 4;
    for (int shots = AMPLE_SHOTS;; --shots)
    {
        std::vector<int> left;
        for (const int needed : needs)
            if (needed <= shots)
                left.push_back(shots - needed);
        if (Median(left) * spareShare <= shots)
            return shots;
    }
}

Tuning Measure(const Workshop& workshop, const Slot& slot, int take, int shots)
{
    shots = std::max(shots, workshop.SketchOf(slot, take).leastShots);
    Tuning tuning{.hash = workshop.HashOf(slot, take), .take = take, .shots = shots, .games = GAMES};
    const Playtest playtest(slot, workshop.Compile(slot, tuning));
    std::vector<int> left;
    std::vector<int> scores;
    for (int seed = 1; seed <= GAMES; ++seed)
        if (const Bot::Outcome outcome = playtest.Play(seed); outcome.won)
        {
            left.push_back(outcome.shotsLeft);
            scores.push_back(outcome.score);
        }
    tuning.wins = int(left.size());
    tuning.shotsLeft = Median(left);
    tuning.score = Median(scores);
    return tuning;
}

bool SuitsEverySegment(const Slot& slot, const std::vector<int>& needs)
{
    return std::ranges::all_of(slot.segmentShots, [&](const auto& segment) {
        return 2 * std::ranges::count_if(needs, [&](int needed) { return needed <= segment.second; }) >= GAMES;
    });
}

} // namespace

bool IsFair(const Slot& slot, const Tuning& tuning)
{
    const int leastPercent = slot.stage <= LAST_BEGINNER_LEVEL || slot.isGentle ? 90 : slot.isHard ? 40 : 60;
    return tuning.games >= GAMES && tuning.wins * 100 >= tuning.games * leastPercent &&
           (IsLavish(slot) || tuning.shotsLeft * 4 <= tuning.shots);
}

Tuning Tune(const Workshop& workshop, const Slot& slot)
{
    constexpr int CORRECTIONS = 3;
    for (int take = 0; take < (workshop.IsDrawn(slot) ? 1 : MOST_TAKES); ++take)
    {
        const std::vector<int> needs = Probe(workshop, slot, take);
        if (needs.empty() || !SuitsEverySegment(slot, needs))
            continue;

        Tuning tuning = Measure(workshop, slot, take, ShotsFor(slot, needs));
        // The bot plays a little differently when shots are scarce, so the forecast can be off by one or two.
        const auto hasTooMany = [&] { return !IsLavish(slot) && tuning.shotsLeft * 4 > tuning.shots; };
        for (int i = 0; i < CORRECTIONS && hasTooMany() && !HasFixedShots(slot); ++i)
            tuning = Measure(workshop, slot, take, tuning.shots - 1);
        if (IsFair(slot, tuning))
            return tuning;
    }
    throw std::runtime_error(slot.name + " plays badly with any number of shots");
}

} // namespace Lumo::Levels
