#pragma once

#include "services/settings/SettingsBackend.h"
#include "services/settings/Sql.h"

#include <memory>
#include <optional>

namespace Lumo
{

/// Keeps the settings in an SQLite file, one transaction for each write, locked for the game alone while it runs.
///
/// Of a damaged file, every row that still reads is salvaged (`SettingsSalvage`). The salvaged rows are built into a
/// new file beside it, and only once they are safe there is the damaged file set aside and the new one put in its
/// place; until then they are owed, as unsaved changes are. A salvage that could not read the whole file puts nothing
/// in its place, and this run saves nothing, so that the next start reads it again. A start that finds such a new file
/// finishes putting it in place, and one that finds the store holding fewer rows than the latest set-aside file adds
/// the rows that it lacks. A set-aside file whose every row the store holds is marked taken in, and not read again. A
/// file that is sound but cannot be opened is left alone for the whole run: writing to it later would put a beginner's
/// progress over the player's.
///
/// No call waits for a lock that another program holds: it fails at once, and the changes wait for the next try.
class SettingsDatabase final : public SettingsBackend
{
public:
    explicit SettingsDatabase(std::string path) : m_Path(std::move(path)) {}

    SettingValues Load() override;
    bool Write(const SettingChanges& changes, Durability durability) override;
    bool Owes() const override { return m_Salvaged || m_Unsalvaged || !m_Owed.empty(); }

private:
    SettingValues OpenForWriting();
    /// Throws, leaving it closed, when the file cannot be opened or no longer holds what was read instead.
    void OpenLate();
    /// Throws if the file is damaged.
    SettingValues ReadWithoutWriting() const;
    SettingValues Damaged(const std::runtime_error& error);
    /// Salvages `source`, and tries to put what it holds in the place of the store.
    SettingValues Repair(const std::string& source);
    /// With the rows of the latest set-aside file that the store lacks, if it holds fewer than that file.
    SettingValues WithWhatWasSetAside(SettingValues values);
    /// Writes `state` into a file beside the store, then puts it in place of the store, which is set aside.
    void Rebuild(const SettingValues& state);
    /// The rebuilt file in place of the store.
    void PutInPlace();
    /// The latest file that a damaged store was set aside as, if there is one.
    std::optional<std::string> LatestSetAside() const;

    std::string m_Path;
    Sql::Connection m_Connection;
    /// The rows salvaged from a damaged file, while no sound file holds them yet.
    std::optional<SettingValues> m_Salvaged;
    /// What was read without writing, while the file is not open.
    std::optional<SettingValues> m_ReadInstead;
    /// Rows that the file lacks, written with the next write.
    SettingChanges m_Owed;
    /// The set-aside file that those rows came from, marked taken in once they are written.
    std::optional<std::string> m_TakingFrom;
    /// A salvage could not read all of a damaged file: nothing of this run is written, so that the next start reads it
    /// again.
    bool m_Unsalvaged = false;
    bool m_Failing = false;
};

} // namespace Lumo
