/*
 * Opens a second connection to the settings file and keeps an exclusive transaction open on it
 * until the destructor rolls it back.
 */
#include "support/HeldSettings.h"

#include <sqlite3.h>

#include <stdexcept>

namespace Lumo
{

HeldSettings::HeldSettings(const std::string& path)
{
    if (sqlite3_open_v2(path.c_str(), &m_Connection, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK ||
        sqlite3_exec(m_Connection, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr) != SQLITE_OK)
    {
        // SQLite may give a handle even when the open fails, and no destructor runs after a
        // constructor throws.
        sqlite3_close(m_Connection);
        throw std::runtime_error("cannot hold the settings file " + path);
    }
}

HeldSettings::~HeldSettings()
{
    sqlite3_exec(m_Connection, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(m_Connection);
}

} // namespace Lumo
