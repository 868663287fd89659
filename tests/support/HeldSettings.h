#pragma once

#include <string>

struct sqlite3;

namespace Lumo
{

/// While it lives, another connection holds the write lock of the settings file, as another program might: the game
/// can read it, and none of its writes goes through.
class HeldSettings
{
public:
    explicit HeldSettings(const std::string& path);
    ~HeldSettings();
    HeldSettings(const HeldSettings&) = delete;
    HeldSettings& operator=(const HeldSettings&) = delete;

private:
    sqlite3* m_Connection = nullptr;
};

} // namespace Lumo
