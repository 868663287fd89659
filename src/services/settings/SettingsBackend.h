#pragma once

#include <map>
#include <optional>
#include <string>
#include <variant>

namespace Lumo
{

using SettingValue = std::variant<int, float, std::string>;
using SettingValues = std::map<std::string, SettingValue, std::less<>>;
/// A key without a value has been deleted.
using SettingChanges = std::map<std::string, std::optional<SettingValue>>;

/// How hard a write makes sure of itself. `Full` comes back only once the transaction is on the disk itself, so that
/// not even a power cut undoes it; `Normal` once no kill of the game can.
enum class Durability
{
    Normal,
    Full
};

/// Where the stored settings are kept between runs. A failure is logged, never thrown.
class SettingsBackend
{
public:
    virtual ~SettingsBackend() = default;

    virtual SettingValues Load() = 0;
    /// Writes all of the changes or, and then it answers false, none.
    virtual bool Write(const SettingChanges& changes, Durability durability) = 0;
};

} // namespace Lumo
