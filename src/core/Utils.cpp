/*
 * Gathers free functions for time, texts, level modes, the device and numbers. Moments are doubles
 * in seconds, and they reach int through ClampToInt, which saturates instead of overflowing. One
 * table of special modes serves both directions between mode and name, so the two cannot drift
 * apart.
 */
#include "core/Utils.h"

#include "core/Const.h"
#include "core/Logger.h"
#include "core/Text.h"
#include "engine/platform/Application.h"
#include "services/Reachability.h"
#include "services/Services.h"

#include <fmt/core.h>

#include <cstdint>
#include <limits>
#include <utility>

namespace Lumo::Utils
{
namespace
{

// A mode missing here is named "normal", and its name is read back as NORMAL.
constexpr std::pair<LevelMode, std::string_view> SPECIAL_MODES[] = {
    {LevelMode::DAILY_QUEST, Const::KEY_DAILY_QUEST_MODE},
    {LevelMode::TREASURE_HUNT, Const::KEY_TREASURE_HUNT_MODE},
    {LevelMode::CLIMB_TREE, Const::KEY_CLIMB_TREE_MODE},
    {LevelMode::TOURNAMENT, Const::KEY_TOURNAMENT_MODE},
};

} // namespace

double GetTimeUTCInSecond()
{
    return Date::UtcNow().seconds;
}

double GetTimeInSecond()
{
    return Date::Now().seconds;
}

double GetTimeInSecond(Date date)
{
    return date.seconds;
}

Date GetDateFromTimeInSecond(double seconds)
{
    return {seconds};
}

int GetDifferenceDayBetween(Date from, Date to)
{
    // Both moments are taken back to midnight first, so that calendar days are counted and not
    // spans of 24 hours.
    return ClampToInt(to.Midnight().DaysSince(from.Midnight()));
}

bool HoldToNow(double& saved, double now, std::string_view what)
{
    if (!(saved > now + SECONDS_PER_DAY))
        return false;
    // Logged before the assignment below, while `saved` still holds the old moment.
    Logger::e("{} was saved at {}, more than a day after now ({}): it is taken as now", what, Date{saved}.ToString(),
              Date{now}.ToString());
    saved = now;
    return true;
}

std::string FormatRemainingTime(double startTime, double duration)
{
    // With 90,061 seconds left, days is 1 and the rest is 3,661, which gives "1D 01h:01m:01s".
    // Less than a second left still gives "00h:00m:00s".
    const double remaining = duration - (GetTimeUTCInSecond() - startTime);
    if (remaining < 0)
        return "0s";
    const int days = ClampToInt(remaining / SECONDS_PER_DAY);
    const int seconds = ClampToInt(std::fmod(remaining, SECONDS_PER_DAY));
    const std::string time = fmt::format("{}h:{}m:{}s", FormatDateNumber(seconds / SECONDS_PER_HOUR),
                                         FormatDateNumber(seconds % SECONDS_PER_HOUR / SECONDS_PER_MINUTE),
                                         FormatDateNumber(seconds % SECONDS_PER_MINUTE));
    return days > 0 ? fmt::format("{}D {}", days, time) : time;
}

std::string FormatDateNumber(int number)
{
    return FormatNumberInString(number, 2);
}

std::string FormatNumberInString(int number, int charCount)
{
    // The inner braces take the width from the second argument. fmt throws on a negative width, so
    // the count is held to at least 1. A minus sign counts toward the width: -5 at width 3 is
    // "-05".
    return fmt::format("{:0{}}", number, std::max(charCount, 1));
}

std::string FormatScore(int score)
{
    constexpr int GROUP = 3;
    std::string text = std::to_string(score);
    const int firstDigit = score < 0 ? 1 : 0;
    // Works from the right, so an inserted comma does not shift the places still to come: 1234567
    // becomes 1234,567 and then 1,234,567. Stopping at the first digit keeps -123 from becoming
    // "-,123".
    for (int at = int(text.size()) - GROUP; at > firstDigit; at -= GROUP)
        text.insert(at, ",");
    return text;
}

std::string GetLevelModeName(LevelMode mode)
{
    for (const auto& [special, name] : SPECIAL_MODES)
        if (special == mode)
            return std::string(name);
    return "normal";
}

LevelMode GetLevelModeByName(std::string_view name)
{
    for (const auto& [mode, special] : SPECIAL_MODES)
        if (special == name)
            return mode;
    return LevelMode::NORMAL;
}

bool IsSpecialQuestEvent(std::string_view eventName)
{
    // An unknown name is read as NORMAL too, and so is not special.
    return GetLevelModeByName(eventName) != LevelMode::NORMAL;
}

std::string GetOSVersion()
{
    return GetOSVersion(Application::OperatingSystem());
}

std::string GetOSVersion(std::string_view description)
{
    constexpr std::string_view MARK = "OS";
    std::string_view version;
    if (const auto mark = description.find(MARK); mark != std::string_view::npos)
    {
        // Takes what stands between the first "OS" and a second one, or the end of the text:
        // "iPhone OS 12.1" gives "12.1".
        version = description.substr(mark + MARK.size());
        version = Text::Trim(version.substr(0, version.find(MARK)));
    }
    // Reports are compared by this tag, so its form stays: the first four characters go, and "9 / API-28" is "API-28".
    constexpr std::size_t ANDROID_SKIP = 4;
    // substr throws if it starts past the end, so the skip is held to the length; a description
    // without "OS" gives "android_".
    if (description.starts_with("Android"))
        return fmt::format("android_{}", version.substr(std::min(ANDROID_SKIP, version.size())));
    if (description.starts_with("iOS") || description.starts_with("iPhone") || description.starts_with("iPad"))
        return fmt::format("ios_{}", version);
    return {};
}

bool CheckIfWasIOS12()
{
    const std::string version = GetOSVersion();
    return version.starts_with("ios") && version.find("12") != std::string::npos;
}

bool CheckIfHasInternet()
{
    return Services::Network().IsOnline();
}

int ClampToInt(double value)
{
    using Limits = std::numeric_limits<int>;
    // Casting NaN or a double outside the range of int is undefined, so both are dealt with before
    // the cast. The cast drops the fraction: 2.9 gives 2.
    return std::isnan(value) ? 0 : int(std::clamp<double>(value, Limits::min(), Limits::max()));
}

int SaturatingAdd(int a, int b)
{
    // A double holds the sum of any two ints exactly, so nothing is lost before the clamp.
    return ClampToInt(double(a) + b);
}

float ModulusFloat(float a, float b)
{
    // Rounding the quotient down makes -1 over 3 give 2, where fmod would give -1. `b` must not be
    // 0.
    return a - std::floor(a / b) * b;
}

Vec2 PerpendicularClockwise(Vec2 v)
{
    return {-v.y, v.x};
}

Vec2 PerpendicularCounterClockwise(Vec2 v)
{
    return {v.y, -v.x};
}

Vec2 QuadraticCurve(Vec2 a, Vec2 b, Vec2 c, float t)
{
    // Blends a to b and b to c, then blends the two results. At t = 0.5 this weighs a, b and c by
    // 1/4, 1/2 and 1/4.
    return Lerp(Lerp(a, b, t), Lerp(b, c, t), t);
}

} // namespace Lumo::Utils
