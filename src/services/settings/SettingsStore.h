#pragma once

#include "services/settings/SettingsBackend.h"

#include <memory>
#include <string_view>

namespace Lumo
{

/// Typed values by key. They are read from memory, and what has changed is written in one piece. Main thread only.
class SettingsStore
{
public:
    /// One or two seconds, by the frame rate: soon enough that little waits once there is room again, and seldom
    /// enough that a full disk costs the frames nothing. Saves that are asked for meanwhile wait for the same try.
    static constexpr int FRAMES_BETWEEN_TRIES = 60;

    /// Without a backend nothing outlives the store.
    explicit SettingsStore(std::unique_ptr<SettingsBackend> backend = nullptr);

    /// None if the key is missing or holds another type.
    template <class T>
    const T* Find(std::string_view key) const
    {
        const auto found = m_Values.find(key);
        return found == m_Values.end() ? nullptr : std::get_if<T>(&found->second);
    }
    bool Has(std::string_view key) const { return m_Values.contains(key); }
    const SettingValues& All() const { return m_Values; }

    void Set(std::string_view key, SettingValue value);
    void Delete(std::string_view key);
    void DeleteAll();

    /// Asks for the changes to be written by the next `WriteIfSaved`, which comes when the frame ends.
    void Save() { m_SaveWanted = true; }
    /// Also tries again, every so often, to write what could not be written.
    void WriteIfSaved();
    /// Writes the changes now. Those that cannot be written stay pending, and go with the next write. True once
    /// nothing is pending; with `Full`, once that is on the disk itself.
    bool Flush(Durability durability = Durability::Normal);
    /// A write has failed, and none has succeeded since: what the player did since then is kept in memory alone.
    bool IsBehind() const { return m_Behind; }

private:
    std::unique_ptr<SettingsBackend> m_Backend;
    SettingValues m_Values;
    SettingChanges m_Changes;
    bool m_SaveWanted = false;
    bool m_Behind = false;
    int m_FramesBehind = 0;
};

} // namespace Lumo
