/*
 * Plays the shipped levels with a perfect bot and with a person's errors, then turns the outcomes
 * into a table and a picture. `PlayAll` lists the trials first and fills them in parallel;
 * `TableOf` and `CurveOf` just read them. Both reduce outcomes through `Tally`, which keeps sums
 * and works out percentages on demand, so the games of several files can be pooled.
 */
#include "levels/Report.h"

#include "cannon/ammo/AmmoCleaner.h"
#include "engine/resources/Json.h"
#include "levels/Playtest.h"
#include "levels/Tuner.h"
#include "shell/Parallel.h"

#include <fmt/core.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <mutex>

namespace Lumo::Levels
{
namespace
{

/// Of the four segments, the two between those who struggle most and least.
constexpr std::array MIDDLE_SEGMENTS = {2, 3};

// A main file may also be played at a middle segment, and a variant shares its mode, so the name
// and the segment are both tested. That leaves one trial for each main level.
bool IsMain(const Trial& trial)
{
    return trial.slot.mode == LevelMode::NORMAL && trial.slot.name == fmt::format("level_{}", trial.slot.number) &&
           trial.segment == Playtest::NO_SEGMENT;
}

/// The shots left at which the game first offers its bag of extra balls.
int BagShots()
{
    // Read at the first call and kept, because `Tally::Add` asks for it at every game.
    static const int shots = Json::Load("Data/Config/MoreMovesConfig")["add_10_bubbles"][0]["remain_bubbles"].Int();
    return shots;
}

// Can be added to repeatedly. When files are pooled each game weighs the same, so a file with more
// games counts for more.
struct Tally
{
    int games = 0;
    int wins = 0;
    /// Of the shots given, in the wins.
    double leftShare = 0;
    /// Games that were lost for want of shots, and games in which the bag came out.
    int outOfShots = 0;
    int bags = 0;
    /// Wins that earned two stars or more, and three.
    int twoStars = 0;
    int threeStars = 0;

    // Stars mean something only when goals are passed: with the default zeros, a win with any
    // score above 0 counts as three stars.
    void Add(const std::vector<Bot::Outcome>& outcomes, int shots, const std::array<int, 3>& goals = {})
    {
        for (const Bot::Outcome& outcome : outcomes)
        {
            ++games;
            wins += outcome.won;
            // A win with 6 of 30 shots left adds 0.2. The floor of 1 avoids a division by zero
            // when no shots were given.
            leftShare += outcome.won ? double(outcome.shotsLeft) / std::max(shots, 1) : 0;
            // A loss with shots still in hand had another cause and is not counted.
            outOfShots += !outcome.won && outcome.shotsLeft == 0;
            // Judged by the shots left at the end, in wins and losses alike, so a game that was
            // won on its last balls counts too.
            bags += outcome.shotsLeft <= BagShots();
            // As the game counts them at a win, with the bonus of the shots left.
            const int score = outcome.score + Cannon::AmmoCleaner::BonusFor(outcome.shotsLeft);
            // A score must pass a goal, not just reach it: with goals of 100, 200 and 300, a total
            // of 200 earns one star.
            const auto stars = std::ranges::count_if(goals, [score](int goal) { return score > goal; });
            twoStars += outcome.won && stars >= 2;
            threeStars += outcome.won && stars >= 3;
        }
    }
    double WinPercent() const { return games ? 100.0 * wins / games : 0; }
    // The mean over the wins of each win's own share: wins with 20% and 40% of their shots left
    // give 30.
    double LeftPercent() const { return wins ? 100.0 * leftShare / wins : 0; }
};

/// A share of the games that were won, and of the shots that the wins left over.
std::string Figures(const Tally& tally)
{
    // No games give an empty text, so that the table shows a gap and not a false 0%.
    return tally.games ? fmt::format("{:3.0f}% won, {:2.0f}% left", tally.WinPercent(), tally.LeftPercent()) : "";
}

/// The standard error, in points, of a person's share of wins over the seeds. A seed plays the same random stream on
/// every level, so it is more like one player than one game: its wins are averaged over the files first, and the
/// spread is that of those averages.
double SeedError(const std::vector<const Trial*>& trials)
{
    std::vector<double> means;
    // Trials may hold different numbers of seeds, so the loop has no fixed bound: it ends at the
    // first index that no trial reaches.
    for (std::size_t seed = 0;; ++seed)
    {
        int games = 0;
        int wins = 0;
        for (const Trial* trial : trials)
            if (seed < trial->person.size())
            {
                ++games;
                wins += trial->person[seed].won;
            }
        if (games == 0)
            break;
        means.push_back(100.0 * wins / games);
    }
    // The spread divides by the count less one, so it needs two averages.
    if (means.size() < 2)
        return 0;
    const auto count = double(means.size());
    double sum = 0;
    for (const double mean : means)
        sum += mean;
    double squares = 0;
    for (const double mean : means)
        squares += (mean - sum / count) * (mean - sum / count);
    // The sample variance over the count, under a root. Averages of 40, 50 and 60 give squares of
    // 200, then 100, then 33.3, and so an error of 5.8 points.
    return std::sqrt(squares / (count - 1) / count);
}

// A row of the second table. A trial may belong to several rows, as an ordinary level 40 does, so
// the rows do not add up to a total.
struct Segment
{
    std::string name;
    std::function<bool(const Trial&)> holds;
};

std::vector<Segment> Segments()
{
    const auto main = [](LevelClass kind) {
        return [kind](const Trial& trial) { return IsMain(trial) && ClassOf(trial.slot) == kind; };
    };
    // The inner function copies `main` and its bounds, because it is called after `Segments` has
    // returned, when references to them would dangle.
    const auto mainAmong = [&](LevelClass kind, int first, int last) {
        return [=](const Trial& trial) {
            return main(kind)(trial) && trial.slot.number >= first && trial.slot.number <= last;
        };
    };
    // The view is kept in the result, so the prefix must outlive it, as a literal does.
    const auto side = [](std::string_view prefix) {
        return [prefix](const Trial& trial) { return trial.slot.prefix.starts_with(prefix); };
    };
    return {
        {"1-30", main(LevelClass::EARLY)},
        {"ordinary, past 30", main(LevelClass::ORDINARY)},
        {"ordinary, 31-45", mainAmong(LevelClass::ORDINARY, 31, 45)},
        {"ordinary, 46-60", mainAmong(LevelClass::ORDINARY, 46, 60)},
        {"ordinary, after a hard one",
         [=](const Trial& trial) { return main(LevelClass::ORDINARY)(trial) && IsHardLevel(trial.slot.number - 1); }},
        {"hard", main(LevelClass::HARD)},
        {"hard, before 100", mainAmong(LevelClass::HARD, 1, 99)},
        {fmt::format("all {} levels", MAIN_LEVEL_COUNT), IsMain},
        {"segmented, middle groups",
         [](const Trial& trial) {
             // Main files played at a middle segment count here as well as variants. Gentle
             // variants are kept out, as they have the next row to themselves.
             return std::ranges::count(MIDDLE_SEGMENTS, trial.segment) > 0 && !trial.slot.isGentle;
         }},
        {"variants for who struggles",
         [](const Trial& trial) { return trial.slot.isGentle && trial.slot.mode == LevelMode::NORMAL; }},
        {"daily quest", side("level_daily_quest")},
        {"tournaments", side("tourmanent")},
        {"treasure hunt", side("treasure_hunt")},
        {"climb tree", side("climb_tree")},
    };
}

} // namespace

std::vector<Trial> PlayAll(const Workshop& workshop, const Seeds& seeds, const Bot::Person& person, int jobs,
                           const std::vector<std::string>& only)
{
    std::vector<Trial> trials;
    for (const Slot& slot : AllSlots())
    {
        if (!only.empty() && std::ranges::count(only, slot.name) == 0)
            continue;
        // A file of another mode is no variant, whatever its name, and so it also gets a trial
        // without a segment.
        const bool isVariant = slot.mode == LevelMode::NORMAL && slot.name != fmt::format("level_{}", slot.number);
        std::array<int, 3> goals{};
        const Json shipped = Json::Load("Data/Levels/" + slot.name)["data"]["goals"];
        // If the file gives fewer than three goals the rest stay zero, and any beyond three are
        // ignored.
        for (int i = 0; i < int(goals.size()) && i < shipped.Size(); ++i)
            goals[i] = shipped[i].Int();
        if (!isVariant)
            trials.push_back({.slot = slot, .shots = workshop.TuningOf(slot).shots, .goals = goals});
        // A main file that lists segments 1, 2 and 3 makes three trials in all: one without a
        // segment, then 2 and 3. A variant with the same list makes one for each of the three.
        for (const auto& [segment, shots] : slot.segmentShots)
            if (isVariant || std::ranges::count(MIDDLE_SEGMENTS, segment) > 0)
                trials.push_back({.slot = slot, .segment = segment, .shots = shots, .goals = goals});
    }

    std::mutex printing;
    std::atomic<int> done = 0;
    // The list is complete by now and must not grow while the jobs run, since each holds a
    // reference into it. A job writes to its own trial alone, so just the counter and the printing
    // are shared.
    InParallel(int(trials.size()), jobs, [&](int i) {
        Trial& trial = trials[i];
        const Playtest bot(trial.slot, trial.segment);
        const Playtest people(trial.slot, trial.segment, person);
        // Both players start from the same seed, so by default the bot's 101 to 105 are also the
        // person's first five.
        for (int seed = seeds.first; seed < seeds.first + seeds.bot; ++seed)
            trial.bot.push_back(bot.Play(seed));
        for (int seed = seeds.first; seed < seeds.first + seeds.person; ++seed)
            trial.person.push_back(people.Play(seed));
        // The count is taken from the increment itself. Reading `done` again could give a number
        // that another job has already raised, and a report could be skipped or doubled.
        if (const int count = ++done; count % 50 == 0)
        {
            const std::scoped_lock lock(printing);
            fmt::print(stderr, "{} of {} played\n", count, trials.size());
        }
    });
    return trials;
}

std::string TableOf(const std::vector<Trial>& trials)
{
    std::string table =
        fmt::format("{:<22} {:>7} {:>5}  {:<20} {}\n", "level", "segment", "shots", "perfect bot", "person");
    for (const Trial& trial : trials)
    {
        Tally bot;
        Tally person;
        // The goals are left out because this part of the table shows no stars.
        bot.Add(trial.bot, trial.shots);
        person.Add(trial.person, trial.shots);
        table += fmt::format("{:<22} {:>7} {:>5}  {:<20} {}\n", trial.slot.name,
                             trial.segment == Playtest::NO_SEGMENT ? "" : std::to_string(trial.segment), trial.shots,
                             Figures(bot), Figures(person));
    }

    table += fmt::format("\n{:<27} {:>6}  {:<20} {:<20} {:>6}  {:<14} {:<32} {}\n", "levels", "files", "perfect bot",
                         "person", "seeds", "least, most", "person: bag shown, out of shots",
                         "person's wins: two stars, three");
    for (const Segment& segment : Segments())
    {
        Tally bot;
        Tally person;
        std::vector<const Trial*> held;
        // The limits start at the wrong ends, so that the first file replaces both. They are
        // printed only if the segment holds a file.
        double least = 100;
        double most = 0;
        for (const Trial& trial : trials)
            if (segment.holds(trial))
            {
                held.push_back(&trial);
                bot.Add(trial.bot, trial.shots);
                person.Add(trial.person, trial.shots, trial.goals);
                // A tally for this file alone gives its own share of wins; the pooled one could
                // not tell the easiest file from the hardest.
                Tally one;
                one.Add(trial.person, trial.shots);
                least = std::min(least, one.WinPercent());
                most = std::max(most, one.WinPercent());
            }
        const std::size_t files = held.size();
        // Bags and lost shots are shares of all games, but stars are shares of the wins. The
        // floors of 1 make an empty segment show 0% there.
        table += fmt::format("{:<27} {:>6}  {:<20} {:<20} {:>6}  {:<14} {:<32} {:.0f}%, {:.0f}%\n", segment.name, files,
                             Figures(bot), Figures(person), files ? fmt::format("±{:.1f}", SeedError(held)) : "",
                             files ? fmt::format("{:.0f}%, {:.0f}%", least, most) : "",
                             fmt::format("{:.0f}%, {:.0f}%", 100.0 * person.bags / std::max(person.games, 1),
                                         100.0 * person.outOfShots / std::max(person.games, 1)),
                             100.0 * person.twoStars / std::max(person.wins, 1),
                             100.0 * person.threeStars / std::max(person.wins, 1));
    }
    return table;
}

std::string CurveOf(const std::vector<Trial>& trials, const Bot::Person& person)
{
    constexpr int WIDTH = 1240;
    constexpr int HEIGHT = 420;
    constexpr int LEFT = 60;
    constexpr int TOP = 40;
    constexpr int PLOT_WIDTH = WIDTH - LEFT - 20;
    constexpr int PLOT_HEIGHT = HEIGHT - TOP - 50;
    // Level 1 falls on the left edge and the last level on the right. Heights in SVG grow
    // downwards, so percentages are turned over: 100% is at 40, 50% at 205 and 0% at 370.
    const auto x = [&](double level) { return LEFT + PLOT_WIDTH * (level - 1) / (MAIN_LEVEL_COUNT - 1); };
    const auto y = [&](double percent) { return TOP + PLOT_HEIGHT * (100 - percent) / 100; };

    std::string svg = fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{}" height="{}" )"
                                  R"(font-family="sans-serif" font-size="13">)"
                                  R"(<rect width="100%" height="100%" fill="white"/>)",
                                  WIDTH, HEIGHT);
    for (int percent = 0; percent <= 100; percent += 20)
        svg += fmt::format(R"(<line x1="{}" x2="{}" y1="{:.1f}" y2="{:.1f}" stroke="#ccc"/>)"
                           R"(<text x="{}" y="{:.1f}" text-anchor="end">{}%</text>)",
                           LEFT, LEFT + PLOT_WIDTH, y(percent), y(percent), LEFT - 6, y(percent) + 4, percent);
    for (int level = 100; level <= 600; level += 100)
        svg += fmt::format(R"(<text x="{:.1f}" y="{}" text-anchor="middle">{}</text>)", x(level),
                           TOP + PLOT_HEIGHT + 18, level);

    // Each level's aim as the tuner has it, under the wins.
    for (const Slot& slot : AllSlots())
        if (slot.mode == LevelMode::NORMAL && slot.name == fmt::format("level_{}", slot.number))
            svg +=
                fmt::format(R"(<line x1="{:.1f}" x2="{:.1f}" y1="{:.1f}" y2="{:.1f}" stroke="{}" stroke-width="4"/>)",
                            x(slot.number - 0.5), x(slot.number + 0.5), y(AimPercent(slot)), y(AimPercent(slot)),
                            slot.isHard ? "#eda68f" : "#a9c3ea");

    // The mean of ten levels shows the waves. A level that was not played is left out.
    std::vector<std::optional<double>> percents(MAIN_LEVEL_COUNT + 1);
    // Both lists are indexed by level number, hence the extra entry; entry 0 stays unused.
    std::vector<bool> isHard(MAIN_LEVEL_COUNT + 1, false);
    for (const Trial& trial : trials)
        if (IsMain(trial))
        {
            Tally tally;
            tally.Add(trial.person, trial.shots);
            percents[trial.slot.number] = tally.WinPercent();
            isHard[trial.slot.number] = trial.slot.isHard;
        }
    std::string wave;
    // Levels at the end that do not fill a group of ten get no point.
    for (int level = 1; level + 9 <= MAIN_LEVEL_COUNT; level += 10)
    {
        double sum = 0;
        int played = 0;
        for (int i = level; i < level + 10; ++i)
            if (percents[i])
            {
                sum += *percents[i];
                ++played;
            }
        // The point sits in the middle of its ten: for levels 1 to 10, at 5.5. The mean is over
        // the levels played, and a group with none is skipped, so the line runs straight across
        // it.
        if (played > 0)
            wave += fmt::format("{:.1f},{:.1f} ", x(level + 4.5), y(sum / played));
    }
    svg += fmt::format(R"(<polyline points="{}" fill="none" stroke="#555" stroke-width="1.5"/>)", wave);
    // SVG paints in the order written, so the dots come last to lie over the dashes and the line.
    for (int level = 1; level <= MAIN_LEVEL_COUNT; ++level)
        if (percents[level])
            svg += fmt::format(R"(<circle cx="{:.1f}" cy="{:.1f}" r="{}" fill="{}"/>)", x(level), y(*percents[level]),
                               isHard[level] ? 3.2 : 2, isHard[level] ? "#c8442a" : "#3a6fb5");

    // `secondBest` is a share of the turns: 0.15 reads as 15 turns in 100.
    svg +=
        fmt::format(R"(<text x="{}" y="24" font-size="15">A person's first tries by level, with the aim off by {}°, )"
                    R"(and another of the {} best moves on {:.0f} turns in 100</text>)",
                    LEFT, person.aimError, Bot::Person::CHOICES, person.secondBest * 100);
    svg += fmt::format(R"(<text x="{}" y="{}">blue: ordinary, red: hard, grey: mean of ten levels; )"
                       R"(pale dashes: the share that each level is tuned to be won</text>)",
                       LEFT, HEIGHT - 10);
    return svg + "</svg>\n";
}

} // namespace Lumo::Levels
