#include "engine/platform/Application.h"

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"

#include <SDL.h>
#include <pwd.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <utility>
#include <vector>

namespace Lumo::Application
{
namespace
{

bool g_Quitting = false;
std::string g_ProfileFolder;
AccountLookup g_AccountLookup = getpwuid_r;

/// Takes over a folder name that SDL has allocated.
std::filesystem::path TakeFolder(char* folder)
{
    const std::filesystem::path path = folder ? folder : "./";
    SDL_free(folder);
    return path.parent_path();
}

/// Beside the executable in a build tree; under `share` once installed.
std::filesystem::path ResourceRoot()
{
    const auto programs = TakeFolder(SDL_GetBasePath());
    const auto beside = programs / "resources";
    return std::filesystem::exists(beside) ? beside : programs.parent_path() / "share/lumo";
}

bool IsWebAddress(std::string_view url)
{
    return (url.starts_with("https://") || url.starts_with("http://")) &&
           std::ranges::none_of(url, [](unsigned char c) { return c <= ' '; });
}

} // namespace

void MountResources()
{
    static bool mounted = false;
    if (std::exchange(mounted, true))
        return;

    constexpr std::pair<const char*, const char*> FOLDERS[] = {
        {"Data/", "data"},           {"Rigs/", "characters"}, {"Effects/", "effects"}, {"Sounds/", "sound/Sounds"},
        {"Musics/", "sound/Musics"}, {"Atlas/", "atlas"},     {"Fonts/", "fonts"}};
    const auto root = ResourceRoot();
    for (const auto& [prefix, folder] : FOLDERS)
        Resources::Mount(prefix, root / folder);
}

std::string Version()
{
    return LUMO_VERSION;
}

std::string Platform()
{
    return SDL_GetPlatform();
}

std::string OperatingSystem()
{
    utsname system{};
    return uname(&system) == 0 ? fmt::format("{} {}", system.sysname, system.release) : Platform();
}

namespace
{

/// Under the data folder of the user's desktop. A program started by a service may have neither of the variables
/// that say where that is, and then the home folder comes from the user's account, as for any desktop program. The
/// folder is made, or found to be impossible, when the game starts.
std::string DefaultProfileFolder()
{
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && data[0] != '\0')
        return (std::filesystem::path(data) / "Lumo").string();
    if (const char* home = std::getenv("HOME"); home && home[0] != '\0')
        return (std::filesystem::path(home) / ".local/share/Lumo").string();
    passwd entry{};
    passwd* found = nullptr;
    std::vector<char> text(std::size_t(std::max(sysconf(_SC_GETPW_R_SIZE_MAX), 16384L)));
    if (g_AccountLookup(geteuid(), &entry, text.data(), text.size(), &found) == 0 && found && found->pw_dir &&
        found->pw_dir[0] == '/')
        return (std::filesystem::path(found->pw_dir) / ".local/share/Lumo").string();
    Log::Error("Neither HOME nor XDG_DATA_HOME is set, and the user's account names no home folder: there is "
               "nowhere to keep the progress");
    return {};
}

} // namespace

const std::string& ProfileFolder()
{
    if (g_ProfileFolder.empty())
        g_ProfileFolder = DefaultProfileFolder();
    return g_ProfileFolder;
}

void SetProfileFolder(std::string folder)
{
    g_ProfileFolder = std::move(folder);
}

void SetAccountLookup(AccountLookup lookup)
{
    g_AccountLookup = lookup ? lookup : getpwuid_r;
}

bool OpenUrl(std::string_view url)
{
    const std::string address(url);
    if (!IsWebAddress(address))
    {
        Log::Warning("Not a web address: \"{}\"", address);
        return false;
    }
    const char* video = SDL_GetCurrentVideoDriver();
    if (video && video != std::string_view("offscreen") && SDL_OpenURL(address.c_str()) != 0)
    {
        Log::Warning("Cannot open {}: {}", address, SDL_GetError());
        return false;
    }
    OnUrlOpened().Raise(address);
    return true;
}

Event<const std::string&>& OnUrlOpened()
{
    static Event<const std::string&> event;
    return event;
}

void Quit()
{
    g_Quitting = true;
}

bool IsQuitting()
{
    return g_Quitting;
}

void CancelQuit()
{
    g_Quitting = false;
}

} // namespace Lumo::Application
