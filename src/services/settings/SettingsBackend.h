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

/// Where the stored settings are kept between runs. A failure is logged, never thrown.
class SettingsBackend
{
public:
    virtual ~SettingsBackend() = default;

    virtual SettingValues Load() = 0;
    /// Writes all of the changes or, and then it answers false, none.
    virtual bool Write(const SettingChanges& changes) = 0;
};

} // namespace Lumo
