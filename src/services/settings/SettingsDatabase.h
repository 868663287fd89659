#pragma once

#include "services/settings/SettingsBackend.h"
#include "services/settings/SettingsTakenIn.h"
#include "services/settings/Sql.h"

#include <memory>
#include <optional>
#include <set>
#include <string>

namespace Lumo
{

/// Keeps the settings in an SQLite file, one transaction for each write, locked for the game alone while it runs. Each
/// write is folded from the write-ahead log into the file as soon as it commits, so that the log holds at most the one
/// that a kill or a loss of power cuts short, which has answered nobody.
///
/// Of a damaged file, every row that still reads is salvaged (`SettingsSalvage`). The salvaged rows are built into a
/// new file beside it, and only once they are safe there is the damaged file set aside and the new one put in its
/// place; until then they are owed, as unsaved changes are. A salvage that could not read the whole file puts nothing
/// in its place, and this run saves nothing, so that the next start reads it again. A start that finds such a new file
/// finishes putting it in place, if it is sound and names the store beside it as the one that it was made from; any
/// other file of that name is set aside itself. One that finds the store holding fewer rows than the latest set-aside
/// file adds the rows that it lacks. A store records each set-aside file whose every row it holds as taken in, by a
/// digest of what the file holds, with the write that holds them, and marks it beside the file once that write is on
/// the disk; a file that either says is taken in is not read again, and a store rebuilt from a damaged one carries its
/// records over. A file that is sound but cannot be opened is left alone for the whole run: writing to it later would
/// put a beginner's progress over the player's. What is not a regular file among these is opened by no call, and a log
/// or a journal without its store is set aside.
///
/// No call waits for a lock that another program holds: it fails at once, and the changes wait for the next try.
///
/// This is the store's start and its write path; the table in its file is `SettingsTable`'s, the files beside it
/// `SettingsFolder`'s, and the record of what was taken in `SettingsTakenIn`'s.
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
    SettingValues Damaged(const std::runtime_error& error);
    /// Salvages `source`, and tries to put what it holds in the place of the store.
    SettingValues Repair(const std::string& source);
    /// With the rows of the latest set-aside file that the store lacks, if it holds fewer than that file.
    SettingValues WithWhatWasSetAside(SettingValues values);
    /// Copies what the log holds into the file, and empties the log. Throws, with `Full`, if it cannot.
    void Fold(Durability durability);

    std::string m_Path;
    Sql::Connection m_Connection;
    /// The rows salvaged from a damaged file, while no sound file holds them yet.
    std::optional<SettingValues> m_Salvaged;
    /// What was read without writing, while the file is not open.
    std::optional<SettingValues> m_ReadInstead;
    /// Rows that the file lacks, written with the next write.
    SettingChanges m_Owed;
    /// The set-aside file whose rows the store holds, or is to hold with those: recorded as taken in with the next
    /// write.
    std::optional<Settings::SetAside> m_TakingFrom;
    /// The damaged store whose rows `m_Salvaged` holds, and what it is set aside as once they are safe.
    std::optional<Settings::SetAside> m_Damaged;
    /// What the file rebuilt from it records as taken in: that store itself, and all that it had taken in.
    std::set<std::string> m_Records;
    /// A salvage could not read all of a damaged file: nothing of this run is written, so that the next start reads it
    /// again.
    bool m_Unsalvaged = false;
    bool m_Failing = false;
    /// The log holds writes that could not be folded into the file yet.
    bool m_Unfolded = false;
};

} // namespace Lumo
