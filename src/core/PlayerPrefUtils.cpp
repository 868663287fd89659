/*
 * Gives the settings store typed getters and setters. Flags are kept as integers and dates as
 * text, so GetBool relies on GetInt, and GetDate on GetString and Date::Parse. Integers are read
 * leniently, whatever form they were stored in, while floats and strings must have the stored
 * type. Setters only change the store; Save asks for the writing.
 */
#include "core/PlayerPrefUtils.h"

#include "core/Text.h"
#include "core/Utils.h"
#include "services/Services.h"
#include "services/settings/SettingsStore.h"

#include <cmath>

namespace Lumo::PlayerPrefUtils
{
namespace
{

// Returns a copy, so the result stays valid when the setting is later changed or deleted.
template <class T>
T Get(std::string_view key, T defaultValue)
{
    const T* value = Services::Settings().Find<T>(key);
    return value ? *value : defaultValue;
}

/// However it was stored, by this game, an earlier one or another program.
std::optional<int> WholeNumber(const SettingValue& value)
{
    if (const int* number = std::get_if<int>(&value))
        return *number;
    const float* real = std::get_if<float>(&value);
    // std::get throws if the value is not a string, so a further type in SettingValue would need
    // its own case before this.
    const std::optional<double> number = real ? *real : Text::ParseDouble(std::get<std::string>(value));
    // "1e3" passes as 1000, while 2.5 is refused and not rounded. NaN is refused too, as it never
    // equals itself.
    if (!number || std::trunc(*number) != *number)
        return std::nullopt;
    return Utils::ClampToInt(*number);
}

} // namespace

int GetInt(std::string_view key, int defaultValue)
{
    // Looks the value up whatever its type, because a search for an `int` alone would miss numbers
    // stored as real or text.
    const SettingValues& values = Services::Settings().All();
    const auto found = values.find(key);
    return found == values.end() ? defaultValue : WholeNumber(found->second).value_or(defaultValue);
}

float GetFloat(std::string_view key, float defaultValue)
{
    return Get(key, defaultValue);
}

std::string GetString(std::string_view key, std::string_view defaultValue)
{
    return Get(key, std::string(defaultValue));
}

bool GetBool(std::string_view key, bool defaultValue)
{
    // Only 1 is true: a stored 2 reads as false even when the default is true. The default counts
    // only if no whole number can be read.
    return GetInt(key, int(defaultValue)) == 1;
}

std::optional<Date> GetDate(std::string_view key)
{
    // A missing key needs no test of its own, as the default text doesn't have the length that
    // Parse demands.
    return Date::Parse(GetString(key));
}

std::optional<Date> GetMoment(std::string_view key)
{
    std::optional<Date> date = GetDate(key);
    // HoldToNow works on the date itself and tells whether it changed it. If so, the new moment is
    // stored at once, so this getter can write.
    if (date && Utils::HoldToNow(date->seconds, Date::Now().seconds, key))
    {
        SetDate(key, *date);
        Save();
    }
    return date;
}

void SetInt(std::string_view key, int value)
{
    Services::Settings().Set(key, value);
}

void SetFloat(std::string_view key, float value)
{
    Services::Settings().Set(key, value);
}

void SetString(std::string_view key, std::string_view value)
{
    Services::Settings().Set(key, std::string(value));
}

void SetBool(std::string_view key, bool value)
{
    SetInt(key, int(value));
}

void SetDate(std::string_view key, Date value)
{
    // The text has whole seconds, so a fraction is lost: 1.5 is read back as 1.
    SetString(key, value.ToString());
}

bool HasKey(std::string_view key)
{
    return Services::Settings().Has(key);
}

void DeleteKey(std::string_view key)
{
    Services::Settings().Delete(key);
}

void DeleteAll()
{
    Services::Settings().DeleteAll();
}

void Save()
{
    Services::Settings().Save();
}

} // namespace Lumo::PlayerPrefUtils
