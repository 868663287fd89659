#pragma once

#include "core/Date.h"

#include <optional>
#include <string>
#include <string_view>

/// The stored settings. A value that is missing, or stored as another type, reads as the default.
namespace Lumo::PlayerPrefUtils
{

/// A whole number reads as that number in any form: integer, real, or decimal or exponent text. Beyond the range of an
/// `int` it reads as the nearest limit.
int GetInt(std::string_view key, int defaultValue = 0);
float GetFloat(std::string_view key, float defaultValue = 0);
std::string GetString(std::string_view key, std::string_view defaultValue = {});
bool GetBool(std::string_view key, bool defaultValue = false);
/// An unreadable date counts as missing.
std::optional<Date> GetDate(std::string_view key);
/// A moment that has passed, read as `GetDate`: one saved more than a day after now is taken as now, here and in
/// storage (`Utils::HoldToNow`).
std::optional<Date> GetMoment(std::string_view key);

void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string_view value);
/// As the integer 1 or 0.
void SetBool(std::string_view key, bool value);
/// As text.
void SetDate(std::string_view key, Date value);

bool HasKey(std::string_view key);
void DeleteKey(std::string_view key);
void DeleteAll();

/// Has every pending change written when this frame ends, all or none: paying and receiving stand or fall together.
void Save();

} // namespace Lumo::PlayerPrefUtils
