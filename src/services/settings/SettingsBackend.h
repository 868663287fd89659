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
/// power, as a purchase must before the store hears that its goods are given. Either way a write is folded into the
/// file at once, and synced there, so a write that answers true is on the disk too unless that fold failed; only
/// `Full` answers false then.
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
    /// Writes all of the changes or, and then it answers false, none of them for sure: a `Full` write that could not
    /// be folded into the file has them in the log. They are written again with the next write, which folds in all
    /// that earlier writes left in the log too.
    virtual bool Write(const SettingChanges& changes, Durability durability) = 0;
    /// Rows that `Load` gave and that are not yet safe in the file, such as those salvaged from a damaged one: they
    /// are owed as unsaved changes are, and go with the next write.
    virtual bool Owes() const { return false; }
};

} // namespace Lumo
