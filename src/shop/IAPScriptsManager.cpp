/*
 * Decides which offer a player sees and for how long. Each entry of the document is spread into
 * one script per combination of trigger values. `ConfigureAndSortScripts` then restores the
 * running and the ended scripts from the player's saved data; the available scripts must be in
 * place by then, because a saved entry is kept only if it matches one of them.
 * `HandleScriptsByType` first ends what has run out, then answers with the running script of a
 * kind or picks the best available one. A timed script moves from available to running to ended,
 * and those two lists are saved as they change.
 */
#include "shop/IAPScriptsManager.h"

#include "config/DocumentReader.h"
#include "config/Lookup.h"
#include "core/Logger.h"
#include "core/PlayerPrefUtils.h"
#include "core/Text.h"
#include "core/Utils.h"
#include "events/ActionTriggerManager.h"

#include <algorithm>
#include <stdexcept>

namespace Lumo
{

namespace
{

/// A number, a boolean, or a comma list of them.
std::vector<int> ReadValues(const Json& node)
{
    // Lower case first, so that "True" counts as well. The list "3,True,x" gives 3 and 1: a piece
    // that is neither a number nor a boolean is dropped.
    const std::string list = Text::ToLower(node.Text());
    std::vector<int> values;
    for (const std::string& piece : Text::Split(Text::Trim(list, "\"* '"), ','))
    {
        if (const auto number = Text::ParseInt(piece))
            values.push_back(*number);
        else if (const std::string_view word = Text::Trim(piece); word == "true" || word == "false")
            values.push_back(word == "true");
    }
    return values;
}

/// Every way to give each trigger one of its values; the later a trigger, the slower it varies. Value lists multiply,
/// so the combinations are held, with those of the scripts before, to what a document may spread into.
std::vector<ActionTriggers> ExpandTriggers(const Json& nodes, std::size_t scriptsBefore)
{
    // Starts with one empty combination, since with none there would be nothing to extend. Trigger
    // a with the values 1 and 2, then b with 5 and 6, gives a1 b5, a2 b5, a1 b6, a2 b6.
    std::vector<ActionTriggers> combinations(1);
    for (const Json& node : nodes.Items())
    {
        ActionTrigger trigger = ActionTrigger::FromJson(node);
        const std::vector<int> values = ReadValues(node["value"]);
        // A trigger without values sets no condition. Going on with it would multiply by zero and
        // lose the combinations so far.
        if (values.empty())
            continue;
        // Checked before the longer list is built, so an oversized document costs no memory. With
        // 10 scripts before, 4 combinations and 3 values, the count is 22.
        DocumentReader::RequireSpread(scriptsBefore + combinations.size() * values.size(), "the offer scripts");

        std::vector<ActionTriggers> longer;
        for (const int value : values)
        {
            trigger.value = value;
            for (const ActionTriggers& combination : combinations)
                longer.emplace_back(combination).push_back(trigger);
        }
        combinations = std::move(longer);
    }
    // Still the empty start: no trigger had a value, so the entry yields no script at all, not one
    // without conditions.
    if (combinations.front().empty())
        combinations.clear();
    return combinations;
}

// Holds a reference, so the script must outlive the predicate and must not be moved while a list
// is being searched or erased with it.
auto SameAs(const IAPScript& script)
{
    return [&script](const IAPScript& other) { return script.Compare(other); };
}

/// How far the script's numbers are from this player's: the sum of the squared differences.
double DistanceFromPlayer(const IAPScript& script)
{
    // For a script with the values 10 and 4 and a player at 12 and 3, the distance is 4 + 1 = 5. A
    // trigger whose current value is unknown adds nothing.
    double distance = 0;
    for (const ActionTrigger& trigger : script.actionTriggers)
        if (const auto current = ActionTriggerManager::Instance().GetValueByActionKey(trigger.key))
        {
            const double difference = double(*current) - trigger.value;
            distance += difference * difference;
        }
    return distance;
}

bool Holds(const IAPScript& script)
{
    return ActionTriggerManager::Instance().CheckIfScriptMeetConditions(script.actionTriggers);
}

enum class StartTime
{
    Omitted,
    Saved
};

// Only what identifies a script is written, its triggers under "id". Duration, priority and pack
// number come from the current document on loading, so a change there also reaches an offer that
// is already running.
void SaveScripts(std::string_view key, const std::vector<IAPScript>& scripts, StartTime startTime)
{
    Json entries = Json::NewArray();
    for (const IAPScript& script : scripts)
    {
        Json entry;
        entry.Set("name", script.name);
        if (startTime == StartTime::Saved)
            entry.Set("startTime", script.startTime);
        entries.Add(entry.Set("id", SaveTriggers(script.actionTriggers)));
    }
    PlayerPrefUtils::SetString(key, Json().Set("scripts", entries).Dump());
    PlayerPrefUtils::Save();
}

} // namespace

void IAPScriptsManager::ParseRemoteConfigureData(std::string_view text, std::vector<IAPScript>& scripts)
{
    Logger::d("IAP Script Data : {}", text);
    for (const Json& entry : DocumentReader::Root(text)["iap_event_config"].Items())
    {
        // Only entries with state 1 are in use.
        if (DocumentReader::RequireObject(entry)["state"].Int() != 1)
            continue;
        // The scripts already in the list count towards the limit, so it holds for the whole
        // document and not per entry. The start time stays 0 until a script is chosen.
        for (const ActionTriggers& triggers : ExpandTriggers(entry["action_trigger"], scripts.size()))
            scripts.push_back({
                .name = entry["name"].Text(),
                .duration = entry["duration"].Double(),
                .priority = entry["priority"].Int(),
                .refId = entry["ref_id"].Int(),
                .actionTriggers = triggers,
            });
    }
}

void IAPScriptsManager::ConfigureAndSortScripts()
{
    // Lets each kind be offered again after `ActiveScript` had silenced it.
    m_shownKinds.clear();
    m_endedScripts = LoadScripts(IAPScriptConst::SAVE_ENDED_IAP_SCRIPT_IDS, "Parse Ended Scripts Error: ");
    m_activatingScripts = LoadScripts(IAPScriptConst::SAVE_ACTIVED_IAP_SCRIPT_IDS, "Parse Actived Scripts Error: ");
    // A script saved in both lists counts as ended, which is why the ended ones are loaded first.
    std::erase_if(m_activatingScripts, [this](const IAPScript& script) { return CheckIfIsEndedScript(script); });
    // `|=` does not short-circuit, so every script's start time is passed to `HoldToNow`, even
    // after one call has answered true.
    bool held = false;
    for (IAPScript& script : m_activatingScripts)
        held |=
            Utils::HoldToNow(script.startTime, Utils::GetTimeUTCInSecond(), fmt::format("The offer {}", script.name));
    if (held)
        SaveActivedScripts();
    // Ends the offers whose time ran out while the game was closed.
    HandleJustEndedScripts();
}

std::optional<IAPScript> IAPScriptsManager::HandleScriptsByType(std::string_view kind)
{
    // Comes first, so that an offer whose time is up is neither returned nor blocks a new one of
    // its kind.
    HandleJustEndedScripts();
    if (m_shownKinds.contains(kind))
        return std::nullopt;
    // A running script keeps its kind to itself: while its conditions do not hold, the kind offers
    // nothing, and no other script takes its place.
    if (const IAPScript* running = FindBy(m_activatingScripts, &IAPScript::name, kind))
        return Holds(*running) ? std::optional(*running) : std::nullopt;

    // Pairs compare by priority first and by distance only on a tie: priority 1 at distance 9
    // beats priority 2 at distance 0. On a full tie the strict comparison keeps the earlier
    // script.
    const auto rank = [](const IAPScript& script) { return std::pair(script.priority, DistanceFromPlayer(script)); };
    std::optional<IAPScript> best;
    for (const IAPScript& script : m_availableScripts)
        if (script.name == kind && !CheckIfIsEndedScript(script) && Holds(script) &&
            (!best || rank(script) < rank(*best)))
            best = script;

    // Only a timed offer starts a clock and is remembered. One with duration 0 never enters the
    // running list, so `EndScript` ignores it and it can be chosen again.
    if (best && best->duration > 0)
    {
        best->startTime = Utils::GetTimeUTCInSecond();
        m_activatingScripts.push_back(*best);
        SaveActivedScripts();
    }
    return best;
}

void IAPScriptsManager::ActiveScript(const IAPScript& script)
{
    // Silences the whole kind, not just this script, until the next `ConfigureAndSortScripts`.
    m_shownKinds.insert(script.name);
}

void IAPScriptsManager::EndScript(const IAPScript& script)
{
    // Also keeps a script from entering the ended list twice when it is ended again.
    if (!CheckIfIsActivatingScript(script))
        return;
    // Copied first: `script` may be an entry of the list that is about to shrink.
    m_endedScripts.push_back(script);
    std::erase_if(m_activatingScripts, SameAs(m_endedScripts.back()));
    SaveActivedScripts();
    SaveEndedScripts();
}

void IAPScriptsManager::HandleJustEndedScripts()
{
    const double now = Utils::GetTimeUTCInSecond();
    // Walks a copy, since `EndScript` shrinks the list. An offer of 3600 seconds that started at
    // 1000 still runs at 4600 and ends after that; a negative duration does not run out.
    for (const IAPScript& script : std::vector(m_activatingScripts.rbegin(), m_activatingScripts.rend()))
        if (script.duration >= 0 && now - script.startTime > script.duration)
            EndScript(script);
}

bool IAPScriptsManager::CheckIfIsEndedScript(const IAPScript& script) const
{
    return std::ranges::any_of(m_endedScripts, SameAs(script));
}

bool IAPScriptsManager::CheckIfIsActivatingScript(const IAPScript& script) const
{
    return std::ranges::any_of(m_activatingScripts, SameAs(script));
}

bool IAPScriptsManager::CheckIfActivatingScriptsContainType(std::string_view kind) const
{
    // Looks at the list alone: an offer whose time is up still counts until
    // `HandleJustEndedScripts` has run.
    return FindBy(m_activatingScripts, &IAPScript::name, kind) != nullptr;
}

/// The available scripts that a saved list names. An entry that the document no longer has is dropped.
std::vector<IAPScript> IAPScriptsManager::LoadScripts(std::string_view key, std::string_view errorPrefix) const
{
    std::vector<IAPScript> scripts;
    const std::string text = PlayerPrefUtils::GetString(key);
    if (text.empty())
        return scripts;
    // If the text breaks off or an entry is unreadable, the scripts matched before that point are
    // still returned.
    try
    {
        for (const Json& entry : Json::Parse(text)["scripts"].Items())
        {
            // Only the kind and triggers are filled in, because `Compare` looks at nothing else.
            // The result is a copy of the available script with the saved start time.
            const IAPScript saved{.name = entry["name"].Text(), .actionTriggers = LoadTriggers(entry["id"])};
            if (const auto found = std::ranges::find_if(m_availableScripts, SameAs(saved));
                found != m_availableScripts.end())
                scripts.emplace_back(*found).startTime = entry["startTime"].Double();
        }
    }
    catch (const std::exception& error)
    {
        Logger::e("{}{}", errorPrefix, error.what());
    }
    return scripts;
}

void IAPScriptsManager::SaveActivedScripts() const
{
    // The start time goes along, so that a restart of the game does not restart the offer's clock.
    SaveScripts(IAPScriptConst::SAVE_ACTIVED_IAP_SCRIPT_IDS, m_activatingScripts, StartTime::Saved);
}

void IAPScriptsManager::SaveEndedScripts() const
{
    // An ended script is only ever matched by kind and triggers, so its start time is left out.
    SaveScripts(IAPScriptConst::SAVE_ENDED_IAP_SCRIPT_IDS, m_endedScripts, StartTime::Omitted);
}

} // namespace Lumo
