#pragma once

#include "engine/core/Event.h"

#include <pwd.h>

#include <cstddef>
#include <string>
#include <string_view>

/// The running program, and the machine around it.
namespace Lumo::Application
{

/// Mounts what ships with the game, found from the executable's own place: "Data/" (`data`), "Rigs/", "Effects/",
/// "Sounds/", "Musics/", "Atlas/" and "Fonts/". Only the first call does anything.
void MountResources();

/// Like "1.0.0".
std::string Version();
/// Like "Linux".
std::string Platform();
/// The system and its release, like "Linux 6.1.0".
std::string OperatingSystem();

/// Where the settings and the logs are kept, with no slash at the end. The user's own folder for the game, unless set;
/// empty where the user has no home folder at all.
const std::string& ProfileFolder();
void SetProfileFolder(std::string folder);
/// How the running user's account is looked up, as `getpwuid_r` does; none for the system's own.
using AccountLookup = int (*)(uid_t user, passwd* entry, char* text, std::size_t size, passwd** found);
void SetAccountLookup(AccountLookup lookup);

/// Opens an http or https address in the browser, if there is a window. Anything else is logged and refused.
bool OpenUrl(std::string_view url);
Event<const std::string&>& OnUrlOpened();

/// Ends the game after this frame.
void Quit();
bool IsQuitting();
/// For a program that plays again once a game has quit and shut down, as tests do.
void CancelQuit();

} // namespace Lumo::Application
