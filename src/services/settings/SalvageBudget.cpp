/*
 * Holds one salvage to a limit of bytes and of time; reaching either one spends the budget for
 * good.
 */
#include "services/settings/SalvageBudget.h"

#include "engine/core/Log.h"
#include "services/settings/SettingsSalvage.h"

#include <algorithm>

namespace Lumo::Salvage
{

bool Budget::Allows(std::uint64_t bytes)
{
    // Spend() never lets m_Bytes pass the limit, so the subtraction cannot wrap.
    return !Spent() && bytes <= SettingsSalvage::MOST_BYTES_DECODED - m_Bytes;
}

bool Budget::Spend(std::uint64_t bytes)
{
    // The inner min keeps a huge count from wrapping the sum.
    m_Bytes =
        std::min(m_Bytes + std::min(bytes, SettingsSalvage::MOST_BYTES_DECODED), SettingsSalvage::MOST_BYTES_DECODED);
    return !Spent();
}

bool Budget::Spent()
{
    if (!m_Spent &&
        (m_Bytes >= SettingsSalvage::MOST_BYTES_DECODED || Clock::now() >= m_Start + SettingsSalvage::LONGEST))
    {
        // Latched, so the log gets one line.
        m_Spent = true;
        Log::Error("The salvage of {} stops after {} MB, in {} s: what it has not decoded by then is given up", m_Path,
                   m_Bytes >> 20, std::chrono::round<std::chrono::seconds>(Clock::now() - m_Start).count());
    }
    return m_Spent;
}

} // namespace Lumo::Salvage
