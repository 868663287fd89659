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

/// How sure a write must be before it counts as done. `Normal` survives a crash of the game; `Full` also a loss of
/// power, as a purchase must before the store hears that its goods are given.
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
    /// Writes all of the changes or, and then it answers false, none. With `Full`, also what earlier writes left to
    /// the system is on the disk when it answers true.
    virtual bool Write(const SettingChanges& changes, Durability durability) = 0;
    /// Rows that `Load` gave and that are not yet safe in the file, such as those salvaged from a damaged one: they
    /// are owed as unsaved changes are, and go with the next write.
    virtual bool Owes() const { return false; }
};

} // namespace Lumo
