/*
 * Keeps a moment as one count of seconds and turns it into fixed-width text and back. Parse cuts
 * the fields out by position, builds a Date and lets ToString judge it, so the two must change
 * together, along with SHAPE.
 */
#include "core/Date.h"

#include "core/Text.h"
#include "engine/core/Clock.h"

#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <cmath>

namespace Lumo
{
namespace
{

namespace chrono = std::chrono;

// The years 1 to 9999, which are all that the text has room for.
constexpr double EARLIEST = -62135596800;
constexpr double LATEST = 253402300799;
constexpr std::string_view SHAPE = "yyyy-MM-dd hh:mm:ss";

} // namespace

Date Date::Now()
{
    return {Clock::LocalSeconds()};
}

Date Date::UtcNow()
{
    return {Clock::UtcSeconds()};
}

std::optional<Date> Date::Parse(std::string_view text)
{
    if (text.size() != SHAPE.size())
        return std::nullopt;
    // SHAPE serves as a map of positions: "MM" is found at 5, so "2027-01-04 12:00:00" gives 1.
    // The search minds case, which keeps months apart from the minutes at 14.
    const auto field = [text](std::string_view name) {
        return Text::ParseInt(text.substr(SHAPE.find(name), name.size())).value_or(0);
    };
    const chrono::sys_days day = chrono::year(field("yyyy")) / field("MM") / field("dd");
    // "1970-01-02 01:01:01" becomes 86400 + 3600 + 60 + 1 = 90061.
    const Date date{double(day.time_since_epoch().count()) * SECONDS_PER_DAY + field("hh") * SECONDS_PER_HOUR +
                    field("mm") * SECONDS_PER_MINUTE + field("ss")};
    // Whatever is not a real date, such as the 30th of February, comes back differently.
    return date.ToString() == text ? std::optional(date) : std::nullopt;
}

std::string Date::ToString() const
{
    // NaN would pass through the clamp, and its conversion to an integer is undefined. Flooring
    // sends -0.5 to -1, the last second of 1969.
    const double whole = std::isnan(seconds) ? 0 : std::floor(std::clamp(seconds, EARLIEST, LATEST));
    const chrono::sys_seconds moment{chrono::seconds(std::int64_t(whole))};
    // Rounds down, not towards zero, so the time of day is never negative: -1 gives the day before
    // 1970 and 23:59:59.
    const chrono::sys_days midnight = chrono::floor<chrono::days>(moment);
    const chrono::year_month_day day(midnight);
    const chrono::hh_mm_ss time(moment - midnight);
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", int(day.year()), unsigned(day.month()),
                       unsigned(day.day()), time.hours().count(), time.minutes().count(), time.seconds().count());
}

Date Date::Midnight() const
{
    // The floor keeps this right before 1970 too: -1 goes to -86400, not to 0.
    return {std::floor(seconds / SECONDS_PER_DAY) * SECONDS_PER_DAY};
}

} // namespace Lumo
