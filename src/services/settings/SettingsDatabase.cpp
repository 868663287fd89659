#include "services/settings/SettingsDatabase.h"

#include "engine/core/Log.h"
#include "services/settings/SettingsFiles.h"
#include "services/settings/SettingsFolder.h"
#include "services/settings/SettingsSalvage.h"
#include "services/settings/SettingsTable.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace Lumo
{

using namespace Settings;
using DatabaseError = Sql::Error;

SettingValues SettingsDatabase::Load()
{
    SettingValues values;
    try
    {
        PutRebuiltInPlace(m_Path);
        if (!Exists(m_Path))
            SetAsideWhatNoStoreOwns(m_Path);
        values = OpenForWriting();
    }
    catch (const DatabaseError& error)
    {
        if (error.MeansDamage())
            return Damaged(error);
        Log::Error("Failed to open the stored settings at {}, so they are only read for now: {}", m_Path, error.what());
        m_Connection.reset();
        try
        {
            m_ReadInstead = ReadWithoutWriting(m_Path);
            return *m_ReadInstead;
        }
        catch (const DatabaseError& damage)
        {
            return Damaged(damage);
        }
    }
    return WithWhatWasSetAside(std::move(values));
}

SettingValues SettingsDatabase::Damaged(const std::runtime_error& error)
{
    Log::Error("The stored settings are damaged: {}", error.what());
    return Repair(m_Path);
}

SettingValues SettingsDatabase::WithWhatWasSetAside(SettingValues values)
{
    // As a salvage of an earlier version of the game left it, which a read error or a kill cut short.
    std::optional<std::string> aside;
    try
    {
        aside = LatestSetAside(m_Path);
    }
    catch (const DatabaseError& error)
    {
        Log::Error("Cannot look for the files that damaged stores were set aside as: {}", error.what());
    }
    std::optional<SetAside> file;
    try
    {
        if (!aside)
            return values;
        if (IsNoFile(*aside) || IsNoFile(*aside + "-wal"))
        {
            Log::Error("{} is not a file, so it is not read", *aside);
            return values;
        }
        if (!(file = Describe(*aside)))
            return values;
        const bool recorded = IsRecorded(m_Connection.get(), *file);
        const bool marked = IsMarked(m_Connection.get(), *aside, *file);
        // A kill or a failure came between the write that took it in and its mark.
        if (recorded && !marked)
            MarkTaken(*aside);
        // As an earlier version of the game took it in: its digest is recorded with the next write.
        if (marked && !recorded)
            m_TakingFrom = file;
        if (recorded || marked)
            return values;
    }
    catch (const DatabaseError& error)
    {
        Log::Error("Cannot tell whether {} is taken in already, so it is left alone: {}", *aside, error.what());
        return values;
    }
    SettingsSalvage::Found found = SettingsSalvage::Salvage(*aside);
    if (found.values.size() <= values.size())
    {
        // Taken in with the next write, before anything that it holds can be deleted.
        if (found.whole &&
            std::ranges::all_of(found.values, [&](const auto& row) { return values.contains(row.first); }))
            m_TakingFrom = file;
        return values;
    }
    std::size_t added = 0;
    for (auto& [key, value] : found.values)
        if (!values.contains(key))
        {
            m_Owed[key] = value;
            values.emplace(key, std::move(value));
            ++added;
        }
    Log::Error("The stored settings hold less than {}, so {} of its rows are added to them", *aside, added);
    if (found.whole)
        m_TakingFrom = file;
    return values;
}

SettingValues SettingsDatabase::Repair(const std::string& source)
{
    m_Connection.reset();
    // As it is now, before anything reads it: a start that finds the rebuilt file knows it by this.
    const std::optional<std::string> fingerprint = Fingerprint(source);
    const std::optional<std::string> digest = DigestOf(source);
    std::set<std::string> records = RecordsOf(source);
    SettingsSalvage::Found found = SettingsSalvage::Salvage(source);
    if (!found.whole)
    {
        // What could not be read is still there, and is read again at the next start: until then nothing may be put
        // in the place of the file.
        Log::Error("Not all of {} could be read, so this run will not be saved", source);
        m_Unsalvaged = true;
        return std::move(found.values);
    }
    m_Salvaged = std::move(found.values);
    m_Damaged = SetAside{FreeName(m_Path, "corrupt"), fingerprint.value_or(""), digest.value_or("")};
    if (digest)
        records.insert(*digest);
    m_Records = std::move(records);
    SettingValues salvaged = *m_Salvaged;
    if (Write({}, Durability::Full) && !salvaged.empty())
        Log::Info("{} of the stored settings have been recovered", salvaged.size());
    return salvaged;
}

bool SettingsDatabase::Write(const SettingChanges& changes, Durability durability)
{
    if (m_Unsalvaged)
        return false;
    try
    {
        if (m_Salvaged)
        {
            SettingValues state = *m_Salvaged;
            for (const auto& [key, value] : changes)
                value ? void(state[key] = *value) : void(state.erase(key));
            Rebuild(m_Path, state, *m_Damaged, m_Records);
            m_Salvaged.reset();
            // The rows are safe now, whether or not the file opens at once: if not, the next write opens it.
            m_ReadInstead = std::move(state);
            try
            {
                OpenLate();
            }
            catch (const std::runtime_error& error)
            {
                Log::Info("The rebuilt stored settings open with the next write: {}", error.what());
            }
        }
        else
        {
            if (!m_Connection)
                OpenLate();
            sqlite3* connection = m_Connection.get();
            Sql::Execute(connection, "BEGIN IMMEDIATE");
            SettingChanges all = m_Owed;
            for (const auto& [key, value] : changes)
                all[key] = value;
            WriteAll(connection, all);
            if (m_TakingFrom)
                RecordTakenIn(connection, m_TakingFrom->digest);
            Sql::Execute(connection, "COMMIT");
            m_Owed.clear();
            // The rows of a set-aside file are on the disk before its mark says that it is taken in.
            Fold(m_TakingFrom ? Durability::Full : durability);
            if (m_TakingFrom)
                MarkTaken(Beside(m_Path, std::exchange(m_TakingFrom, std::nullopt)->name));
        }
        if (std::exchange(m_Failing, false))
            Log::Info("The stored settings are saved again");
        return true;
    }
    catch (const std::runtime_error& error)
    {
        // A full disk fails every try until there is room, and once is enough to say so.
        if (!std::exchange(m_Failing, true))
            Log::Error("Failed to save the stored settings: {}", error.what());
        if (m_Connection && !sqlite3_get_autocommit(m_Connection.get()))
            sqlite3_exec(m_Connection.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        return false;
    }
}

void SettingsDatabase::Fold(Durability durability)
{
    // A kill or a loss of power then leaves in the log at most the write that it cut short, which has answered nobody:
    // a log of many writes is one that a single flipped bit can cost those that answered long ago.
    try
    {
        FoldJournal(m_Connection.get());
        if (std::exchange(m_Unfolded, false))
            Log::Info("The log of the stored settings is folded into them again");
    }
    catch (const DatabaseError& error)
    {
        // The write is whole in the log, where no crash of the game undoes it, and the next write folds it in. Not so a
        // loss of power, which a store must not hear of a purchase before.
        if (durability == Durability::Full)
            throw;
        if (!std::exchange(m_Unfolded, true))
            Log::Error("The stored settings stay in their log for now, which cannot be folded into them: {}",
                       error.what());
    }
}

void SettingsDatabase::OpenLate()
{
    if (!m_ReadInstead)
        throw DatabaseError(SQLITE_CANTOPEN, "they could not be opened");
    try
    {
        if (OpenForWriting() == *m_ReadInstead)
            return m_ReadInstead.reset();
    }
    catch (const std::runtime_error& error)
    {
        m_Connection.reset();
        throw DatabaseError(SQLITE_CANTOPEN, error.what());
    }
    // The changes were made to other values than these, and would mix the two.
    m_Connection.reset();
    m_ReadInstead.reset();
    Log::Error("The stored settings at {} are not what was read from them, so this run will not be saved", m_Path);
    throw DatabaseError(SQLITE_CANTOPEN, "they could not be opened");
}

SettingValues SettingsDatabase::OpenForWriting()
{
    Opened opened = Settings::OpenForWriting(m_Path);
    m_Connection = std::move(opened.connection);
    return std::move(opened.values);
}

} // namespace Lumo
