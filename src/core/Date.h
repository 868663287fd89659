#pragma once

#include <compare>
#include <optional>
#include <string>
#include <string_view>

namespace Lumo
{

inline constexpr int SECONDS_PER_MINUTE = 60;
inline constexpr int SECONDS_PER_HOUR = 60 * SECONDS_PER_MINUTE;
inline constexpr int SECONDS_PER_DAY = 24 * SECONDS_PER_HOUR;

/// A day and a time of day, in no particular zone.
struct Date
{
    /// Since 1970-01-01 00:00.
    double seconds = 0;

    /// On the player's own clock.
    static Date Now();
    static Date UtcNow();
    /// Reads what `ToString` writes, and nothing else.
    static std::optional<Date> Parse(std::string_view text);

    /// "2027-01-04 12:00:00", in every locale.
    std::string ToString() const;
    /// The start of this calendar day.
    Date Midnight() const;
    Date AddDays(double days) const { return {seconds + days * SECONDS_PER_DAY}; }
    /// With the fraction; negative when `earlier` is not.
    double DaysSince(Date earlier) const { return (seconds - earlier.seconds) / SECONDS_PER_DAY; }

    auto operator<=>(const Date&) const = default;
};

} // namespace Lumo
