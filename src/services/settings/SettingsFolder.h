#pragma once

#include "services/settings/SettingsBackend.h"
#include "services/settings/SettingsTakenIn.h"

#include <optional>
#include <set>
#include <string>
#include <string_view>

/// The files beside the store at `store`: a damaged store set aside as `corrupt-N`, the file rebuilt from it, put in
/// its place, and `stray-N`, what no store owns. Each step is on the disk before the next, so that a kill at any moment
/// leaves one of them to the next start. A failure throws `Sql::Error`.
namespace Lumo::Settings
{

/// The first name beside the store, of the store's own followed by `kind`, a number and `suffix`, that no file has.
std::string FreeName(const std::string& store, std::string_view kind, std::string_view suffix = {});
/// The latest file that a damaged store was set aside as, if there is one.
std::optional<std::string> LatestSetAside(const std::string& store);
/// A log or a journal beside no store, set aside as a stray file.
void SetAsideWhatNoStoreOwns(const std::string& store);

/// Writes `state` into a file beside the store, which names the store as `damaged` and records what it had taken in,
/// `records`, then puts it in place of the store, which is set aside.
void Rebuild(const std::string& store, const SettingValues& state, const SetAside& damaged,
             const std::set<std::string>& records);
/// The rebuilt file that a kill left, if any, in place of the store that it was made from; any other is set aside.
void PutRebuiltInPlace(const std::string& store);

} // namespace Lumo::Settings
