#pragma once

#include "core/Date.h"
#include "core/LevelMode.h"
#include "engine/core/Math.h"

#include <string>
#include <string_view>

namespace Lumo::Utils
{

// Time, in seconds since 1970.

double GetTimeUTCInSecond();
/// On the player's own clock.
double GetTimeInSecond();
double GetTimeInSecond(Date date);
Date GetDateFromTimeInSecond(double seconds);
/// Calendar days from the first to the second: 23:59 to 00:01 is one.
int GetDifferenceDayBetween(Date from, Date to);
/// A saved moment more than a day after `now` was written under a clock set far ahead, and would hold what it times
/// for as long: it becomes `now`, with a line in the log that names `what`. Gives whether it did. A moment less far
/// ahead stays, so that setting the clock back an hour gives nothing twice.
bool HoldToNow(double& saved, double now, std::string_view what);

// Texts

/// "1D 01h:01m:01s", "01h:02m:05s", or "0s" once it is over. `startTime` is UTC.
std::string FormatRemainingTime(double startTime, double duration);
/// At least two digits.
std::string FormatDateNumber(int number);
/// At least that many digits.
std::string FormatNumberInString(int number, int charCount);
/// "12,340"
std::string FormatScore(int score);

// Level modes, as documents and analytics name them.

std::string GetLevelModeName(LevelMode mode);
LevelMode GetLevelModeByName(std::string_view name);
/// True for the events whose levels are played in a mode of their own.
bool IsSpecialQuestEvent(std::string_view eventName);

// The device

/// "android_API-28", "ios_12.1", and empty on anything but a phone.
std::string GetOSVersion();
/// The same from the system's own description, such as "Android OS 9 / API-28".
std::string GetOSVersion(std::string_view description);
bool CheckIfWasIOS12();
bool CheckIfHasInternet();

// Numbers and geometry

/// Held within the range of `int`, for totals that come from documents and saved values.
int SaturatingAdd(int a, int b);
/// The nearest `int`; 0 for what is not a number.
int ClampToInt(double value);
/// The result has the sign of `b`.
float ModulusFloat(float a, float b);
/// (-y, x): clockwise as seen with y down.
Vec2 PerpendicularClockwise(Vec2 v);
/// (y, -x)
Vec2 PerpendicularCounterClockwise(Vec2 v);
/// The point at `t` of the curve from `a` to `c` that bends toward `b`.
Vec2 QuadraticCurve(Vec2 a, Vec2 b, Vec2 c, float t);

} // namespace Lumo::Utils
