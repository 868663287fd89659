#include "services/settings/SettingsStore.h"

namespace Lumo
{
namespace
{

/// One or two seconds, by the frame rate: soon enough that little waits once there is room again, and seldom enough
/// that a full disk costs the frames nothing. Saves that are asked for meanwhile wait for the same try.
constexpr int FRAMES_BETWEEN_TRIES = 60;

} // namespace

SettingsStore::SettingsStore(std::unique_ptr<SettingsBackend> backend) : m_Backend(std::move(backend))
{
    if (m_Backend)
        m_Values = m_Backend->Load();
}

void SettingsStore::Set(std::string_view key, SettingValue value)
{
    const auto [entry, isNew] = m_Values.try_emplace(std::string(key));
    if (!isNew && entry->second == value)
        return;
    entry->second = value;
    m_Changes[entry->first] = std::move(value);
}

void SettingsStore::Delete(std::string_view key)
{
    const std::string name(key);
    if (m_Values.erase(name) > 0)
        m_Changes[name].reset();
}

void SettingsStore::DeleteAll()
{
    for (const auto& [key, value] : m_Values)
        m_Changes[key].reset();
    m_Values.clear();
}

void SettingsStore::WriteIfSaved()
{
    if (m_Behind ? ++m_FramesBehind >= FRAMES_BETWEEN_TRIES : m_SaveWanted)
        Flush();
}

bool SettingsStore::Flush(Durability durability)
{
    m_SaveWanted = false;
    m_FramesBehind = 0;
    // With nothing to write, a full write still makes sure of what was written before.
    const bool writes = !m_Changes.empty() || durability == Durability::Full;
    m_Behind = m_Backend && writes && !m_Backend->Write(m_Changes, durability);
    if (!m_Behind)
        m_Changes.clear();
    return !m_Behind;
}

} // namespace Lumo
