/*
 * Keeps the values in memory and gathers changes by key until Flush hands them to the backend. A
 * failed write leaves them pending, and WriteIfSaved then tries again by counting its calls
 * instead of waiting for Save.
 */
#include "services/settings/SettingsStore.h"

namespace Lumo
{

SettingsStore::SettingsStore(std::unique_ptr<SettingsBackend> backend) : m_Backend(std::move(backend))
{
    if (m_Backend)
        m_Values = m_Backend->Load();
    m_Behind = m_Backend && m_Backend->Owes();
}

void SettingsStore::Set(std::string_view key, SettingValue value)
{
    // A new key holds a default value at first, so it is recorded even if the given value equals
    // that.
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
    // A full flush reaches the backend even without changes, since earlier normal writes may not
    // be on the disk yet.
    const bool pending = !m_Changes.empty() || durability == Durability::Full || (m_Backend && m_Backend->Owes());
    m_Behind = m_Backend && pending && !m_Backend->Write(m_Changes, durability);
    if (!m_Behind)
        m_Changes.clear();
    return !m_Behind;
}

} // namespace Lumo
