/*
 * Converts conditions on player statistics between three forms: the JSON objects of documents, the
 * short texts of saved state, and the struct that is tested against a current value. Two tables
 * drive the conversions, one pairing full and short keys, the other listing operators by their
 * enum number. Reading a document is lenient about an unknown operator, which is only logged,
 * while a malformed saved text throws.
 */
#include "events/ActionTrigger.h"

#include "core/Logger.h"
#include "core/Text.h"
#include "engine/resources/Json.h"

#include <algorithm>
#include <stdexcept>

namespace Lumo
{

namespace
{

using namespace ActionTriggerConst;

struct KeyNames
{
    // The key as documents write it and as a trigger holds it in memory.
    std::string_view full;
    // The key in saved texts. Changing one makes texts saved with it unreadable. It must not
    // contain '_', which separates the parts there.
    std::string_view shortened;
};

// Looked up by content, so the order is free, but both columns must stay without duplicates, since
// the first match is taken.
constexpr KeyNames KEYS[] = {
    {ACTION_KEY_LEVEL_START, "lt"},
    {ACTION_KEY_TOTAL_COIN, "tc"},
    {ACTION_KEY_TOTAL_PURCHASE, "tp"},
    {ACTION_KEY_AVERAGE_PURCHASE, "ap"},
    {ACTION_KEY_CONTINUOUS_WIN, "cw"},
    {ACTION_KEY_TOTAL_WIN, "tw"},
    {ACTION_KEY_TOTAL_LOSE, "tl"},
    {ACTION_KEY_OUT_OF_MOVE_TIME_COUNT, "ofmc"},
    {ACTION_KEY_ANY_BOOSTER_TOTAL, "tab"},
    {ACTION_KEY_DAY_BACK, "db"},
    {ACTION_KEY_TIME_SLEEP, "ts"},
    {ACTION_KEY_PIGGY_BANK_FULL, "pbf"},
    {ACTION_KEY_MONEY_TREE_COMPLETED, "mtc"},
};

/// In the order of `ActionTriggerOperation`.
constexpr std::string_view OPERATORS[] = {"=", ">", ">=", "<", "<="};

} // namespace

ActionTrigger ActionTrigger::FromJson(const Json& node)
{
    ActionTrigger trigger{.key = node["key"].Text(), .value = node["value"].Int()};
    // With an unknown operator the trigger keeps its default, EQUAL.
    trigger.UpdateOperationByString(node["operator"].Text());
    return trigger;
}

ActionTrigger ActionTrigger::FromString(std::string_view text)
{
    // "tc_3_100" splits into "tc", "3" and "100": total_coin, LESS_THAN, 100. A full key would not
    // do here, as "total_coin" itself splits in two.
    const std::vector<std::string> parts = Text::Split(text, '_');
    const auto operation = parts.size() == 3 ? Text::ParseInt(parts[1]) : std::nullopt;
    const auto value = Text::ParseInt(parts.back());
    if (!operation || !value)
        throw std::invalid_argument(fmt::format("\"{}\" is not a trigger", text));

    ActionTrigger trigger{.key = {}, .value = *value, .operation = ActionTriggerOperation(*operation)};
    trigger.UpdateKeyByShortenKey(parts[0]);
    return trigger;
}

std::string ActionTrigger::ToString() const
{
    // The operator is written as its enum number, so renumbering the enum would change the meaning
    // of saved triggers.
    return fmt::format("{}_{}_{}", GetShortenKey(), int(operation), value);
}

std::string_view ActionTrigger::GetShortenKey() const
{
    const auto found = std::ranges::find(KEYS, key, &KeyNames::full);
    // The view points into the static table, so it stays valid after the trigger is gone.
    return found == std::end(KEYS) ? std::string_view() : found->shortened;
}

void ActionTrigger::UpdateKeyByShortenKey(std::string_view shortenKey)
{
    if (const auto found = std::ranges::find(KEYS, shortenKey, &KeyNames::shortened); found != std::end(KEYS))
        key = found->full;
}

void ActionTrigger::UpdateOperationByString(std::string_view operationKey)
{
    if (const auto found = std::ranges::find(OPERATORS, operationKey); found != std::end(OPERATORS))
        operation = ActionTriggerOperation(found - std::begin(OPERATORS));
    else
        Logger::e("Operation Key wrong: {}", operationKey);
}

bool ActionTrigger::ValidateValue(int current) const
{
    // The statistic stands on the left: with LESS_THAN and 100, a current value of 99 passes and
    // 100 does not.
    switch (operation)
    {
    case ActionTriggerOperation::EQUAL:
        return current == value;
    case ActionTriggerOperation::MORE_THAN:
        return current > value;
    case ActionTriggerOperation::MORE_THAN_OR_EQUAL:
        return current >= value;
    case ActionTriggerOperation::LESS_THAN:
        return current < value;
    case ActionTriggerOperation::LESS_THAN_OR_EQUAL:
        return current <= value;
    }
    // Reached only when the operation holds a number outside the enum; such a condition never
    // holds.
    return false;
}

ActionTriggers ReadTriggers(const Json& documentArray)
{
    ActionTriggers triggers;
    for (const Json& node : documentArray.Items())
        triggers.push_back(ActionTrigger::FromJson(node));
    return triggers;
}

Json SaveTriggers(const ActionTriggers& triggers)
{
    Json texts = Json::NewArray();
    // The order is kept, and it matters: two lists compare equal only if their triggers match one
    // by one.
    for (const ActionTrigger& trigger : triggers)
        texts.Add(trigger.ToString());
    return texts;
}

ActionTriggers LoadTriggers(const Json& savedArray)
{
    // A missing list is an error, unlike an empty one, which loads as no conditions.
    if (!savedArray.IsArray())
        throw std::invalid_argument("the list of triggers is missing");

    ActionTriggers triggers;
    for (const Json& text : savedArray.Items())
        triggers.push_back(ActionTrigger::FromString(text.Text()));
    return triggers;
}

} // namespace Lumo
