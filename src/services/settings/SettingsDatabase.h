#pragma once

#include "services/settings/SettingsBackend.h"

#include <memory>
#include <optional>

struct sqlite3;

namespace Lumo
{

/// Keeps the settings in an SQLite file, one transaction for each write.
///
/// A damaged file is renamed, and a new one begun with every row of it that still reads. A file that is sound but
/// cannot be opened is left alone for the whole run: writing to it later would put a beginner's progress over the
/// player's.
class SettingsDatabase final : public SettingsBackend
{
public:
    explicit SettingsDatabase(std::string path) : m_Path(std::move(path)) {}

    SettingValues Load() override;
    bool Write(const SettingChanges& changes, Durability durability) override;

private:
    struct Closer
    {
        void operator()(sqlite3* connection) const;
    };
    using Connection = std::unique_ptr<sqlite3, Closer>;

    static Connection Connect(const std::string& name, int flags);
    SettingValues OpenForWriting();
    /// Throws, leaving it closed, when the file cannot be opened or no longer holds what was read instead.
    void OpenLate();
    SettingValues ReadWithoutWriting() const;
    /// The rows of a damaged file, as far as they read.
    SettingValues ReadWhatReads() const;
    void SetAside() const;

    std::string m_Path;
    Connection m_Connection;
    /// Rows that belong in the file and could not be written yet: they go with the next write.
    SettingChanges m_Owed;
    /// What was read without writing, while the file is not open.
    std::optional<SettingValues> m_ReadInstead;
    bool m_Failing = false;
};

} // namespace Lumo
