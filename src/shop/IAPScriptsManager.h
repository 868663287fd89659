#pragma once

#include "core/Singleton.h"
#include "shop/IAPScript.h"

#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace Lumo
{

/// Picks the offer that fits the player best, runs the clocks of timed offers and remembers those that have ended.
class IAPScriptsManager : public PersistentSingleton<IAPScriptsManager>
{
public:
    /// Appends one script for each combination of an entry's trigger values. Safe on any thread. Throws for a broken
    /// document, keeping the scripts before the fault.
    static void ParseRemoteConfigureData(std::string_view text, std::vector<IAPScript>& scripts);
    void SetAvailableScripts(std::vector<IAPScript> scripts) { m_availableScripts = std::move(scripts); }
    /// Matches the saved offers with the available scripts. After each load of the configuration.
    void ConfigureAndSortScripts();

    /// The script of that kind to offer now. Choosing a timed one starts its clock.
    std::optional<IAPScript> HandleScriptsByType(std::string_view kind);
    /// The script has been shown: no other of its kind is offered until the next configuration.
    void ActiveScript(const IAPScript& script);
    /// Ends a running offer for good.
    void EndScript(const IAPScript& script);

    /// The timed offers that run now.
    const std::vector<IAPScript>& ActivingScripts() const { return m_activatingScripts; }
    bool CheckIfIsEndedScript(const IAPScript& script) const;
    bool CheckIfIsActivatingScript(const IAPScript& script) const;
    bool CheckIfActivatingScriptsContainType(std::string_view kind) const;

private:
    std::vector<IAPScript> LoadScripts(std::string_view key, std::string_view errorPrefix) const;
    void HandleJustEndedScripts();
    void SaveActivedScripts() const;
    void SaveEndedScripts() const;

    std::vector<IAPScript> m_availableScripts;
    std::vector<IAPScript> m_activatingScripts;
    std::vector<IAPScript> m_endedScripts;
    std::set<std::string, std::less<>> m_shownKinds;
};

} // namespace Lumo
