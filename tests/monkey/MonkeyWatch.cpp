/*
 * Runs the monkey in bouts and turns what goes wrong into test failures. A log observer collects
 * error lines from the moment the watch is built; each bout then checks stock, screen and those
 * errors in turn, and charges the time it took to a budget. Callers loop on Bout until IsOver,
 * which a failed check also brings about.
 */
#include "monkey/MonkeyWatch.h"

#include "driver/Driver.h"
#include "driver/Monkey.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "inventory/Inventory.h"

#include <fmt/ranges.h>
#include <gtest/gtest.h>

#include <cstdlib>

namespace Lumo
{
namespace
{

constexpr int USUAL_MINUTES = 5;
constexpr double BOUT_SECONDS = 2;
/// Several hundred tries.
constexpr double SECONDS_TO_LEAVE_A_SCREEN = 300;

/// Ordinary news that the game logs as errors, so that it stands out in a crash report.
constexpr std::string_view NEWS[] = {"Active Script: ", "Purchase: ",   "Ended Event: ",  "Completed Event: ",
                                     "Reward Popup: ",  "currentDay: ", "startShowDay: ", "Requesting "};

bool IsNews(std::string_view line)
{
    return std::ranges::any_of(NEWS, [&](std::string_view start) { return line.starts_with(start); });
}

// A variable that is set but holds no number reads as 0, not as the usual value; for the minutes
// that means no bout at all.
int FromEnvironment(const char* name, int usual)
{
    const char* text = std::getenv(name);
    return text ? std::atoi(text) : usual;
}

void ExpectNoNegativeStock()
{
    using enum InventoryItemType;
    for (const InventoryItemType item : {Coin, ExtendAim, Rainbow, TripleSwap, Giraffe})
        EXPECT_GE(Inventory::Instance().GetAmount(item), 0) << Inventory::GetItemId(item);
}

} // namespace

int MonkeyWatch::Seed()
{
    return FromEnvironment("LUMO_MONKEY_SEED", 1);
}

MonkeyWatch::MonkeyWatch(Driver& driver)
    : m_Driver(driver), m_SecondsLeft(60 * FromEnvironment("LUMO_MONKEY_MINUTES", USUAL_MINUTES))
{
    Log::SetObserver([this](Log::Level level, std::string_view line) {
        // Bout reads the list under the same mutex, so a line logged on another thread cannot
        // change it during the comparison.
        const std::lock_guard lock(m_ErrorsMutex);
        if (level == Log::Level::Error && !IsNews(line))
            m_Errors.emplace_back(line);
    });
}

MonkeyWatch::~MonkeyWatch()
{
    // The observer holds `this`, so it must go before the members it writes to.
    Log::SetObserver({});
    fmt::print("Bouts ended in {}\n", m_BoutsByPlace);
}

void MonkeyWatch::Bout()
{
    const double start = Time::RealNow();
    RunMonkey(m_Driver, BOUT_SECONDS);
    // The measured time is charged rather than BOUT_SECONDS, so a bout that runs over costs more.
    m_SecondsLeft -= Time::RealNow() - start;
    m_Driver.TakeEvents();
    ExpectNoNegativeStock();
    ExpectScreenToChange();

    const std::lock_guard lock(m_ErrorsMutex);
    // The list is never emptied. This comes after ExpectScreenToChange so that m_Screen names the
    // screen on which the bout ended.
    EXPECT_EQ(m_Errors, std::vector<std::string>()) << "on " << m_Screen << " at " << Time::RealNow() << " s";
}

bool MonkeyWatch::IsOver() const
{
    return m_SecondsLeft <= 0 || testing::Test::HasFailure();
}

void MonkeyWatch::ExpectScreenToChange()
{
    const Json state = m_Driver.Execute("state");
    const int shots = state["level"]["shots"].Int();
    EXPECT_GE(shots, 0);
    ++m_BoutsByPlace[state["popup"].Text(state["scene"].Text())];

    const std::string screen = fmt::format("{}, {}, {} shots", state["scene"].Text(), state["popup"].Text(), shots);
    // The shots are part of the text, so a single shot fired restarts the clock even if scene and
    // popup stay the same.
    if (std::exchange(m_Screen, screen) != screen)
        m_ScreenSince = Time::RealNow();
    EXPECT_LT(Time::RealNow() - m_ScreenSince, SECONDS_TO_LEAVE_A_SCREEN) << "stuck on " << state.Dump();
}

} // namespace Lumo
